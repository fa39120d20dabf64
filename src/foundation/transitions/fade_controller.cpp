#include "foundation/transitions/fade_controller.hpp"

#include "engine/time/clock.hpp"
#include "engine/ui/screen_wipe.hpp"

namespace morvex {
namespace {

// Waiting for the scene's name would not do: a retry loads the scene that is already there.
Routine load(std::string scene) {
    scenes().load(std::move(scene));
    while (scenes().isLoading()) co_await nextFrame();
}

} // namespace

void FadeController::awake() {
    if (!persist(Duplicate::DestroysComponent)) return;
    parts_.wipe->onCovered(*this, &FadeController::OnTransitionComplete);
    parts_.wipe->onUncovered(*this, &FadeController::OnFinishTransitionComplete);
}

void FadeController::LoadLevel(std::string scene, TransitionType type, float interval) {
    if (type != TYPE_BLACK) {
        WipeLoadLevel(std::move(scene));
    } else if (!parts_.blackCanvas->active()) {
        run(TransScene(std::move(scene), interval));
    }
}

bool FadeController::isChanging() const {
    return parts_.blackCanvas->active() || parts_.wipe->object().active();
}

void FadeController::WipeLoadLevel(std::string scene) {
    sceneName_ = std::move(scene);
    parts_.wipe->object().setActive(true);
    parts_.wipe->cover();
}

Routine FadeController::loadBehindWipe() {
    if (!sceneName_) co_return;
    Routine loading = load(*std::exchange(sceneName_, std::nullopt));
    co_await loading;
    // The new scene may already have asked for the next.
    if (!sceneName_) parts_.wipe->uncover();
}

void FadeController::OnFinishTransitionComplete() {
    parts_.wipe->object().setActive(false);
}

Routine FadeController::TransScene(std::string scene, float interval) {
    parts_.blackCanvas->setActive(true);
    co_await fadeBlack(0, 1, interval);
    co_await load(scene);
    co_await fadeBlack(1, 0, interval);
    parts_.blackCanvas->setActive(false);
}

Routine FadeController::fadeBlack(float from, float to, float interval) {
    for (float elapsed = 0; elapsed < interval;) {
        parts_.blackCanvas->tint.a = std::lerp(from, to, elapsed / interval);
        // The cover takes the touches, so nobody could end a pause that stopped it.
        elapsed += clocks().timeScale > 0 ? clocks().delta() : clocks().realDelta();
        co_await nextFrame();
    }
    parts_.blackCanvas->tint.a = to;
}

} // namespace morvex
