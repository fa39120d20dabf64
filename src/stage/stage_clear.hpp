#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

class Button;

/// The sequence from the moment that the stage's targets are met: the play stops under the fireworks, the clear stamp
/// comes, and then the result.
class StageClearController : public SingletonComponentFast<StageClearController> {
public:
    /// From the moment of the clear.
    static constexpr float kStampSeconds = 3;
    static constexpr float kResultSeconds = 6;

    struct Setup {
        Ref<Object> stageClearHanabi;
        std::vector<Ref<Button>> skillButton;
    };
    explicit StageClearController(Setup parts) : parts_(std::move(parts)) {}

    /// The drag controller's clear test has passed.
    void Play();

private:
    void start() override;

    void ClearStamp();
    void ResultMenu();

    Setup parts_;
};

} // namespace morvex
