/*
 * Prepares the home scene on entry and takes the player out of it again. On entry it settles what
 * the last play left behind, then sets up sound, skills, map, carousel and event display in a
 * fixed order. Both ways into the play pass through choosePlay, which selects the stage and
 * records the character; the regular one then checks the skill rule and leaves through the loading
 * scene. The carousel switches the start button on and off to match its focus.
 */
#include "screens/home/home_select_controller.hpp"

#include "backend/adverts/adverts.hpp"
#include "backend/coins/coin_views.hpp"
#include "backend/events/event_banner.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "backend/stamina/stamina_controller.hpp"
#include "collection/album/collection_controller.hpp"
#include "engine/ui/controls.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/common.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/transitions/fade_controller.hpp"
#include "foundation/transitions/load_controller.hpp"
#include "foundation/util/log_util.hpp"
#include "puzzle/photo_effects.hpp"
#include "screens/home/carousel.hpp"
#include "screens/home/options.hpp"
#include "screens/home/stage_map.hpp"
#include "screens/home/stage_select_panel.hpp"
#include "screens/skills/skill_arming.hpp"
#include "screens/skills/skill_choice.hpp"

namespace morvex {
namespace {

constexpr int kSkillCountRule = 5;

void leaveThroughLoad() {
    // The loading scene goes by loadRoute(), so a caller that wants another route than the one set
    // on entry has to set it before this.
    CommContoller::Instance()->SetStressImage();
    changeScene("Load", TYPE_WIPE);
}

/// Hands the stage and the character in focus on to the play. False if there is no such character to play with.
bool choosePlay() {
    // The cursors move even if the choice fails below. lacksRequiredSkill reads the stage record
    // through them, so it has to run after this.
    MasterStageMaster::select(Common::StageID());
    MasterClearBonus::select(Common::StageID());
    const auto carousel = CharacterHomeUIController::Instance();
    // During a step the kept number is already the new one while the focus is still the old
    // character, so neither may go into a play.
    if (!carousel->isIdle()) return false;
    const int character = carousel->FocusMasterCharacterDto().id;
    gameState().SelectCharacterId = character;
    if (!carousel->ownsFocus()) return false;
    LogUtil::Log("characterId :" + std::to_string(character));
    return true;
}

bool lacksRequiredSkill() {
    const GameSystemManager& state = gameState();
    // Outside event mode the rule holds for any stage that asks for skills; in event mode it takes
    // rule 5 as well. With a clear_Skill_Count of 3 and no skill chosen, an event under rule 2
    // lets the player start, and rule 5 does not.
    const bool ruleApplies = !state.EventMode || state.EventRuleNum == kSkillCountRule;
    return ruleApplies && MasterStageMaster::record().clear_Skill_Count > 0 && state.SkillNo == kNoSkill;
}

} // namespace

// The requests that these steps queue are answered in this order.
void HomeSelectController::start() {
    if (gameState().EventMode) EventBannerController::Instance()->EventStageMove();
    loadRoute() = "Home";
    playMusic(homeMusic());
    StaminaController::Instance()->StaminaGameOver();
    // The exchange clears the flag as it reads it, so entering the scene again does not use up a
    // second skill.
    if (std::exchange(StaminaController::Instance()->SkillUsedFlag, false)) consumeArmedSkill();
    SoundSliderController::Instance()->SetSoundHome();
    SkillSelectController::Instance()->StartItemChack();
    CollectionController::Instance()->OnChackEnventory();

    // The map goes first: after an area's last stage it moves the kept character on.
    StageSelectContoroller::Instance()->StageScroll();
    CharacterHomeUIController::Instance()->OnChangeEventChara();

    EventRuleNumChangeController::Instance()->EventBackChange();
    EventRuleNumChangeController::EventNum();

    VideoAdController::Instance()->HomeChack = true;
    refreshCoinView();
}

void HomeSelectController::OnClickStage_All() {
    if (!choosePlay()) return;
    // With the skill missing, the panel shows its notice and the scene stays. The stage and
    // character chosen above remain set.
    if (lacksRequiredSkill()) return StageSelectPanelContoroller::Instance()->showSkillAttention(true);
    leaveThroughLoad();
}

void HomeSelectController::OnChnageGameStar() {
    if (!choosePlay()) return;
    CommContoller::Instance()->SetBlack(true);
    CommContoller::Instance()->SetStressImage();
    changeScene("Main", TYPE_WIPE);
}

void HomeSelectController::OnStartButtonEnable() {
    gameStartButton_->setInteractable(true);
}

void HomeSelectController::OnStartButtonDisable() {
    gameStartButton_->setInteractable(false);
}

void HomeSelectController::OnChangeMissionStart() {
    changeScene("Mission", TYPE_WIPE);
}

void HomeSelectController::OnChangeGachaStart() {
    changeScene("Gacha", TYPE_WIPE);
}

void HomeSelectController::OnClickShop() {
    changeScene("Shop", TYPE_WIPE);
}

void HomeSelectController::OnOpening() {
    changeScene("Opening", TYPE_BLACK);
}

void HomeSelectController::OnEnding() {
    changeScene("Ending", TYPE_BLACK);
}

void HomeSelectController::OnClickTitle() {
    CommContoller::Instance()->SetBlack(true);
    // Replaces the "Home" route from start(), and has to come before the scene change.
    loadRoute() = "Home_Title";
    leaveThroughLoad();
}

void HomeSelectController::OnMorvexTouch() {
    playVoice(25, 39);
}

} // namespace morvex
