#include "puzzle/decor/backdrop.hpp"

#include "backend/events/event_data.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/random.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/text.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "puzzle/play_manager.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

// The first stage of each office but the first.
constexpr std::array BackOficeStageNum{21, 41, 61, 81, 101, 121, 141, 151};

} // namespace

void BackOficeController::DelBackOfice() {
    for (const Ref<Object>& office : parts_.BackOfice) office->setActive(false);
    EventBackChange();
}

void BackOficeController::EventBackChange() {
    if (!gameState().EventMode) return SetBackOfice();
    parts_.EventBackOfice->picture = currentEvent().MainOfficeImage;
}

void BackOficeController::SetBackOfice() {
    const auto office =
        std::ranges::upper_bound(BackOficeStageNum, MasterStageMaster::record().id) - BackOficeStageNum.begin();
    Object& shown = *parts_.BackOfice.at(office);
    // Each office is a picture of the whole screen; only the one shown is given its picture, so that the scene's load
    // does not decode the other eight (23 MB).
    shown.get<Sprite>()->picture = Picture(fmt::format("Offices/Office_{}", office + 1));
    shown.setActive(true);
}

void BG_scroll::update() {
    const auto wrapped = [now = clocks().now()](float rate) { return static_cast<float>(std::fmod(now * rate, 1)); };
    object().get<ScrollingTexture>()->offset = {wrapped(speed.x), wrapped(speed.y)};
}

void AnimtionCharacter::start() {
    characterOne->setActive(false);
    after(10, &AnimtionCharacter::show);
}

void AnimtionCharacter::show() {
    characterOne->setActive(true);
    after(randomFloat(10, 15), &AnimtionCharacter::show);
}

void UfoController::wait() {
    after(randomFloat(setup_.maxMinVal, setup_.maxMaxVal), &UfoController::play);
}

void UfoController::play() {
    object().get<Animator>()->setTrigger("IsPlay");
    wait();
}

void GameMainPostNameController::start() {
    PostName->setText(currentPlay().SelectMasterCharacterDto().name);
}

} // namespace morvex
