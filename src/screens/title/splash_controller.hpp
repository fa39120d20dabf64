#pragma once

#include "engine/core/object.hpp"

namespace morvex {

/// The launch logos: the service's, then the maker's with a spoken greeting, then the title. A tap during a logo's fade
/// skips the rest of that logo.
class SplashController : public Component {
public:
    struct Setup {
        Ref<Object> ServiceLogo;
        Ref<Object> PlayCompanyLogo;
    };
    explicit SplashController(Setup logos) : logos_(std::move(logos)) {}

private:
    void awake() override;
    void start() override { run(showLogos()); }

    Routine showLogos();
    Routine showServiceLogo();
    Routine showMakerLogo();
    Routine fade(Object& logo, float from, float to);

    Setup logos_;
    /// A tap has cut the last fade short.
    bool skipped_ = false;
};

} // namespace morvex
