#pragma once

#include "engine/core/signal.hpp"
#include "engine/draw/graphic.hpp"

namespace morvex {

class TouchBlocker;

struct ScreenWipeStyle {
    /// Slanted bands that sweep across one behind the other. The last one is what covers the screen.
    std::vector<Color> colors{Color::grey(0)};
    float seconds = 0.4f;
};

/// Covers its object's rectangle and uncovers it again, on real time: put it on a canvas's own object. From the start
/// of covering to the end of uncovering it blocks touches.
class ScreenWipe : public Graphic, public ScreenWipeStyle {
public:
    using Setup = ScreenWipeStyle;
    explicit ScreenWipe(Setup style = {}) : ScreenWipeStyle(std::move(style)) {}

    Signal<> onCovered;
    Signal<> onUncovered;

    /// Goes on from what is covered now, so a second call never lets the scene flash through.
    void cover();
    void uncover();

    void draw(const Painter& painter) override;

private:
    void onAttach() override;
    void update() override;

    /// 0 before it, 1 when all is covered, 2 when the bands have left on the other side.
    float progress_ = 0;
    float goal_ = 0;
    bool playing_ = false;
    Ref<TouchBlocker> blocker_;
};

} // namespace morvex
