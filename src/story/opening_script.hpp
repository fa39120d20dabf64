#pragma once

#include "engine/core/math.hpp"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// What the opening comic does at each tap. Two players run this one script, each with its own camera values: the
/// revised one counts from the middle of the page, the first layout from the corner of one large canvas.
namespace morvex::opening {

/// A change of the camera. What is left out stays as it is.
struct View {
    /// Half the height of what is seen. It changes at once, while the position glides.
    std::optional<float> size;
    std::optional<float> x;
    std::optional<float> y;
    /// Looks at the middle of the page, wherever that stands.
    bool centred = false;
};

inline constexpr View kWholePage{.size = 600, .centred = true};

/// Where a slow drift to the left ends.
struct Pan {
    Vec2 end;
    Vec2 firstEnd;
};

struct Delay {
    float seconds = 0;
    /// Whether the length of the last voice line is added.
    bool plusVoice = true;
};

/// What happens at one moment.
struct Beat {
    std::optional<int> voice;
    View view;
    View firstView;
    std::optional<Pan> pan;
    /// Until the next beat or, after the last one, until the tap hint.
    Delay then;
};

/// One tap. Its first beat comes at once; the others are its follow-ups, which the next tap cuts off.
struct Step {
    /// The text key, after "Opening/".
    std::string_view caption;
    std::vector<Beat> beats;
    /// The page to turn to, from 1.
    std::optional<int> page;
    /// The overlay panel to show on the last page, from 1; 0 for none.
    std::optional<int> overlay;
    bool stopsPan = false;
};

/// The captioned steps, in order. The tap after the last one leaves the comic.
std::span<const Step> script();

} // namespace morvex::opening
