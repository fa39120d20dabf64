/*
 * Switches home between its normal and event modes; the mode lives in the shared game state, and
 * the event stage slides in or out to match it. A banner press locks input, flips the mode and
 * starts the slide, and the end of the slide unlocks input. When a scene awakes, event mode is
 * kept only if there is still a current event.
 */
#include "backend/events/event_banner.hpp"

#include "backend/events/event_data.hpp"
#include "engine/animation/tween.hpp"
#include "engine/ui/input_system.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "screens/home/carousel.hpp"

namespace morvex {
namespace {

constexpr int kHomeMusic = 3;
constexpr int kEventHomeMusic = 9;

} // namespace

int homeMusic() {
    return gameState().EventMode ? kEventHomeMusic : kHomeMusic;
}

// Before any first run, so that the whole scene starts in one mode even if the event has gone meanwhile.
void EventBannerController::awake() {
    if (CheckInstance()) setEventMode(gameState().EventMode && currentEvent().ID != 0);
}

void EventBannerController::OnBanner() {
    CharacterHomeUIController& carousel = *CharacterHomeUIController::Instance();
    if (is_move_ || !carousel.isIdle()) return;
    is_move_ = true;
    inputSystem().setEnabled(false);
    setEventMode(!gameState().EventMode);
    // Must follow setEventMode, since homeMusic reads the mode just set.
    playMusic(homeMusic());
    carousel.OnChangeEventChara();
    if (gameState().EventMode) {
        EventStageMove();
        playVoice(58, 60);
    } else {
        slideTo(outOfViewX_);
    }
}

void EventBannerController::setEventMode(bool on) {
    gameState().EventMode = on;
    parts_.EventBanner->setActive(!on && currentEvent().ID != 0);
    parts_.ReturnButtoon->setActive(on);
    on ? gameState().WindowOpen(*this) : gameState().WindowClose(*this);
}

void EventBannerController::EventStageMove() {
    parts_.EventStage->setActive(true);
    slideTo(0);
}

void EventBannerController::slideTo(float x) {
    Object& stage = *parts_.EventStage;
    tween::moveTo(stage, {x, stage.position.y},
                  {.time = 1, .ease = Ease::OutExpo, .onComplete = tied(*this, &EventBannerController::EndMove)});
}

void EventBannerController::EndMove() {
    // Hides the stage only once it has slid out; hidden earlier, it would vanish instead of
    // moving.
    parts_.EventStage->setActive(gameState().EventMode);
    // EventStageMove can also be called without OnBanner; is_move_ is then false, and input that
    // this class didn't lock is left alone.
    if (std::exchange(is_move_, false)) inputSystem().setEnabled(true);
}

} // namespace morvex
