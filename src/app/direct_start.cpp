/*
 * Takes a run past the screens a player would tap through, first to a logged-in account and then
 * into a chosen stage. logInDirectly chains its steps as callbacks, so it may return before they
 * are done, and `next` is the sign that they are. openStageDirectly works on the user's data, so
 * it belongs in or after `next`. It fills the shared game state before it loads the scene.
 */
#include "app/direct_start.hpp"

#include "backend/coins/ledger.hpp"
#include "backend/events/event_data.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "backend/stamina/stamina_controller.hpp"
#include "foundation/common.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/player/user_model.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/transitions/load_controller.hpp"
#include "screens/home/areas.hpp"
#include "screens/skills/skill_arming.hpp"

namespace morvex {
namespace {

using Common::kEventCharacter;
using Common::kEventStage;

// The event's character leaves CharacterID_Keep alone, so the last ordinary choice outlives an
// event.
void chooseCharacter(int character) {
    MastercharacterMaster::select(character);
    UserModel::SetUserCharacterHomeSelectCharacter(character);
    gameState().SelectCharacterId = character;
    if (character != kEventCharacter) gameState().CharacterID_Keep = character;
}

// StageClearMaxID only rises here: from 10, stage 40 sets it to 40 and saves, while stage 5 leaves
// it at 10. The event stage gets its row but does not count as progress.
void unlock(int stage) {
    if (!UserModel::GetUserStageDtoByStageId(stage)) UserModel::InsertUserStageDto(stage);
    if (stage == kEventStage || userDto().StageClearMaxID >= stage) return;
    userDto().StageClearMaxID = stage;
    userData().SaveUserDto();
}

} // namespace

void logInDirectly(std::string name, std::function<void()> next) {
    const Ref<CommContoller> queue = CommContoller::Instance();
    queue->Login([=] {
        settleUnfinishedDeals();
        if (UserDate::Instance()->UserName.empty() && !name.empty()) queue->UpdateDisplayName(name, {});
        // The callbacks capture by value because they may run after logInDirectly has returned,
        // when its parameters are gone.
        const auto fetchEvents = [=] {
            StaminaController::Instance()->Init();
            LoadDataController::Instance()->fetchEvents([] {});
            // `next` is handed over here, after the fetch has been asked for, which is why the
            // fetch itself gets an empty callback.
            queue->Wait(next);
        };
        if (queue->NewlyCreated()) {
            userData().UploadSaveData(true, true, true, fetchEvents);
        } else {
            userData().DownloadSaveData(true, true, true, fetchEvents);
        }
    });
}

void openStageDirectly(int stage, int skillSlot) {
    GameSystemManager& state = gameState();
    state.EventMode = stage == kEventStage;
    state.EventRuleNum = currentEvent().GameRule;
    state.FadeFlag = false;
    Common::StageID() = stage;
    MasterStageMaster::select(stage);
    MasterSelectTextMaster::select(stage);
    MasterClearBonus::select(stage);
    unlock(stage);
    // For an ordinary stage the number of its area serves as the character's id. EventMode must be
    // set by now.
    chooseCharacter(state.EventMode ? kEventCharacter : areaOf(stage));
    armSkill(skillSlot);
    scenes().load("Main");
}

} // namespace morvex
