/*
 * Shows the stages as buttons on a strip of areas and moves that strip together with the carousel.
 * Arrows and vertical swipes both end in step(), which lets the carousel accept the move and
 * change the kept character before the strip follows. The kept character's number decides which
 * area is in view, so the map holds no position of its own. A stage button hands its stage on
 * through Common::StageID().
 */
#include "screens/home/stage_map.hpp"

#include "engine/animation/tween.hpp"
#include "engine/input/pointer.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/common.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/player/user_model.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "screens/home/areas.hpp"
#include "screens/home/carousel.hpp"
#include "screens/home/home_system_manager.hpp"
#include "screens/skills/skill_choice.hpp"

namespace morvex {
namespace {

constexpr float kLockedAlpha = 0.25f;
// Longer than a touch can travel on a screen, so no swipe passes while this is the limit.
constexpr float kOutOfReach = 100000;

void StageChangePlayVoice() {
    playVoice(76, 78);
}

} // namespace

bool StageView::IsStageUnlocked() const {
    return UserModel::GetUserStageDtoByStageId(parts_.stageID) != nullptr;
}

void StageView::UpdateView() {
    const bool unlocked = IsStageUnlocked();
    parts_.button->setInteractable(unlocked);
    object().tint.a = unlocked ? 1 : kLockedAlpha;
    int coins = unlocked ? UserModel::GetUserStageDtoByStageId(parts_.stageID)->MCoinCount : 0;
    // The count falls with each icon: for 2 coins the icons see 2, 1 and 0, so two show and the
    // third is off.
    for (const Ref<Object>& icon : parts_.mCoinIcons) icon->setActive(coins-- > 0);

    // A name is a number and a title, as in "1-2 満員電車". The title waits for the stage panel, which has room for it.
    const std::string& name = masterRecord<StageMasterRecord>(parts_.stageID).name;
    // A name without a space is shown whole, since substr then takes everything to the end.
    parts_.stageName->setText(name.substr(0, name.find(' ')));
}

void StageView::OnClickButton() {
    // The stage has to be set first, because the panel opened below goes by it.
    Common::StageID() = parts_.stageID;
    SkillSelectController::Instance()->SetSkillText();
    HomeSystemManager::Instance()->OnStageSelect();
}

void StageSelectContoroller::StageScroll() {
    int& kept = gameState().CharacterID_Keep;
    // The flag is cleared even in event mode, so an old clear cannot move the map on a later
    // visit.
    const bool cleared = std::exchange(userData().nextStageScrollFlag, false);
    if (cleared && !gameState().EventMode && kept < playerArea()) {
        const auto& stage = masterRecord<StageMasterRecord>(Common::StageID());
        // With character 2 kept and stage 20 cleared, areaOf gives 2 and the next stage has to be
        // 21, the first of area 3; then 3 is kept. Replaying stage 14 moves nothing.
        if (areaOf(stage.id) == kept && stage.NextStageID == stageIdOf(kept + 1, 1)) ++kept;
    }
    object().position = prepareArea();
}

void StageSelectContoroller::OnButtonTop2() {
    if (step(1)) StageChangePlayVoice();
}

void StageSelectContoroller::OnButtonBotom2() {
    if (step(-1)) StageChangePlayVoice();
}

void StageSelectContoroller::update() {
    Flick();
    SetArrow();
}

// A window puts swipes out of reach until a second after the next touch has ended, so that a finger which is still
// busy with the window does not move the map.
void StageSelectContoroller::Flick() {
    if (gameState().OpenWindowNum() > 0) {
        TouchMoveNum = kOutOfReach;
    } else if (pointer().wentUp()) {
        GetDirection(pointer().position() - pointer().touch().start);
        after(1, &StageSelectContoroller::TouchMoveNumReset);
    }
}

void StageSelectContoroller::GetDirection(Vec2 travel) {
    // A swipe has to be more vertical than horizontal and longer than the limit; an exact diagonal
    // counts as neither.
    if (std::abs(travel.y) <= std::max(std::abs(travel.x), TouchMoveNum)) return;
    if (step(travel.y < 0 ? 1 : -1)) Sound::PlaySE_Swipe();
}

void StageSelectContoroller::SetArrow() {
    const auto carousel = CharacterHomeUIController::Instance();
    parts_.topArrow->setActive(carousel->hasNeighbour(1));
    parts_.botomArrow->setActive(carousel->hasNeighbour(-1));
}

bool StageSelectContoroller::step(int direction) {
    const auto carousel = CharacterHomeUIController::Instance();
    // Asked first, so that a refused step moves neither the strip nor the carousel.
    if (!carousel->canStep(direction)) return false;
    if (direction > 0) {
        carousel->OnButtonRight();
    } else {
        carousel->OnButtonLeft();
    }
    // The carousel has already changed the kept number, so prepareArea gives the new area's place.
    tween::moveTo(object(), prepareArea(), {.time = 0.35f, .ease = Ease::OutCubic});
    return true;
}

Vec2 StageSelectContoroller::prepareArea() {
    const int shown = gameState().CharacterID_Keep - 1;
    // Both neighbours stay on, so the area being left is still visible while the strip slides. For
    // character 3, shown is 2 and the indices 1 to 3 are active.
    for (int i = 0; i < std::ssize(parts_.areas); ++i) parts_.areas[i]->setActive(std::abs(i - shown) <= 1);
    return -parts_.areas[shown]->position;
}

} // namespace morvex
