/*
 * Plays the two logos as a chain of coroutines, each awaited by the one before, and then changes
 * to the title scene. The fade reports a tap through skipped_, which the logo routines test before
 * they hold.
 */
#include "screens/title/splash_controller.hpp"

#include "engine/animation/ease.hpp"
#include "engine/input/pointer.hpp"
#include "engine/time/clock.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/transitions/fade_controller.hpp"

namespace morvex {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kHoldSeconds = 0.5f;

} // namespace

void SplashController::awake() {
    logos_.ServiceLogo->tint.a = 0;
    logos_.PlayCompanyLogo->tint.a = 0;
}

Routine SplashController::showLogos() {
    co_await showServiceLogo();
    co_await showMakerLogo();
    changeScene("Title_v3", TYPE_BLACK);
}

Routine SplashController::showServiceLogo() {
    co_await fade(*logos_.ServiceLogo, 0, 1);
    if (skipped_) co_return;
    co_await waitSeconds(kHoldSeconds);
    co_await fade(*logos_.ServiceLogo, 1, 0);
}

Routine SplashController::showMakerLogo() {
    co_await fade(*logos_.PlayCompanyLogo, 0, 1);
    if (skipped_) co_return;
    // The logo is gone just as the greeting ends, unless that is too short for the hold.
    const float greeting = playVoice(1, 7);
    // A greeting of 3 seconds holds for 2 and fades for 1; one of 1.2 seconds holds for 0.5.
    co_await waitRealSeconds(std::max(kHoldSeconds, greeting - kFadeSeconds));
    co_await fade(*logos_.PlayCompanyLogo, 1, 0);
}

Routine SplashController::fade(Object& logo, float from, float to) {
    // Cleared for each fade, so a tap on the first logo doesn't skip the second.
    skipped_ = false;
    for (float progress = 0; !skipped_ && progress < 1;) {
        co_await nextFrame();
        progress = std::min(progress + clocks().delta() / kFadeSeconds, 1.f);
        skipped_ = pointer().wentUp();
        // A skipped logo vanishes at once, so its routine can return without fading it out.
        logo.tint.a = skipped_ ? 0 : std::lerp(from, to, eased(Ease::OutExpo, progress));
    }
}

} // namespace morvex
