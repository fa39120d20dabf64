#include "screens/home/home_select_controller.hpp"

#include "backend/adverts/adverts.hpp"
#include "backend/coins/coin_views.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "backend/stamina/stamina_controller.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/transitions/fade_controller.hpp"
#include "foundation/transitions/load_controller.hpp"
#include "screens/skills/skill_choice.hpp"

namespace morvex {
namespace {

constexpr int kHomeMusic = 3;
constexpr int kEventHomeMusic = 9;

void leaveThroughLoad() {
    CommContoller::Instance()->SetStressImage();
    changeScene("Load", TYPE_WIPE);
}

} // namespace

// The requests that these steps queue are answered in this order.
void HomeSelectController::start() {
    // OPEN events: EventStageMove

    loadRoute() = "Home";

    playMusic(gameState().EventMode ? kEventHomeMusic : kHomeMusic);

    StaminaController::Instance()->StaminaGameOver();

    if (std::exchange(StaminaController::Instance()->SkillUsedFlag, false)) consumeArmedSkill();

    // OPEN home: SetSoundHome

    SkillSelectController::Instance()->StartItemChack();

    // OPEN collection: OnSetCollectionItem

    // OPEN home: OnChangeEventChara, StageScroll

    // OPEN events: EventBackChange, EventNum

    VideoAdController::Instance()->HomeChack = true;
    refreshCoinView();

    // OPEN collection: Wait, then ListUpdate and CollectionPanelAct
}

void HomeSelectController::OnClickStage_All() {
    leaveThroughLoad();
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
    loadRoute() = "Home_Title";
    leaveThroughLoad();
}

void HomeSelectController::OnMorvexTouch() {
    playVoice(25, 39);
}

} // namespace morvex
