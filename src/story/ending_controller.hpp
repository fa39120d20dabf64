#pragma once

#include "engine/core/object.hpp"

#include <array>

namespace morvex {

class Image;
class Text;

/// Plays the ending: the staff roll scrolls while the heroine's fifteen ranks fade into one another and at last into
/// the title logo. It leaves for the title when the music is over, or when it is skipped.
class EndingController : public Component {
public:
    /// The speeds are per physics step. They are spread over the frames, so that the roll does not judder.
    struct Setup {
        Ref<Text> EndingText;
        float EndingScrollSpeed = 0;
        /// The layers that take the pictures in turn.
        std::array<Ref<Image>, 3> EndImage;
        Ref<Image> TitleLogo;
        /// How long each picture is held, in seconds.
        float SetChangeImageTime = 3;
        float ImageChangeSpeed = 0;
    };
    explicit EndingController(Setup parts) : parts_(std::move(parts)) {}

    void OnSkipButton();

private:
    void start() override;
    void update() override;
    Routine UpdateEndImageChange();
    /// Puts that rank's picture on its layer.
    Image& slide(int rank);
    void leave();

    Setup parts_;
    bool hasMusic_ = false;
};

} // namespace morvex
