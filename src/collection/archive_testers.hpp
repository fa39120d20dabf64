#pragma once

#include "engine/core/component.hpp"

namespace morvex {

class Image;
class Text;

/// Lets a developer step through the ways of getting a picture out of the photo archive, one for each press. After the
/// last one it opens "TestScene2".
class TestAsset : public Component {
public:
    struct Setup {
        Ref<Text> text;
        Ref<Image> img;
        Ref<Text> btn_text;
    };
    explicit TestAsset(Setup parts) : parts_(std::move(parts)) {}

    void OnNext();

private:
    void start() override;

    Setup parts_;
    int btn_flag = 0;
};

/// Shows the archive's test picture in the image on its object, as soon as it runs.
class TestAsset2 : public Component {
    void start() override;
};

} // namespace morvex
