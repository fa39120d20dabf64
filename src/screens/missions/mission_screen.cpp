/*
 * Runs the mission scene, from the list of missions to the payment of a reward. A row's button
 * hands its mission id to the list controller, which checks the goal, grants the reward, marks the
 * mission and sends the save. The save's callback opens the pop-up, and closing that rebuilds the
 * rows. Mission records are changed in place, and their status decides what a row shows.
 */
#include "screens/missions/mission_screen.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/sound_system.hpp"
#include "foundation/common.hpp"
#include "foundation/master/queries.hpp"
#include "foundation/player/user_model.hpp"
#include "foundation/state/resources.hpp"
#include "foundation/transitions/fade_controller.hpp"
#include "screens/home/header.hpp"
#include "screens/missions/mission_model.hpp"

namespace morvex {
namespace {

constexpr const char* kJingle = "missionclear";
constexpr const char* kTune = "home";

/// Null for a reward of money.
const MasterCharacterDto* rewardedCharacter(const MasterMissionDto& mission) {
    if (mission.givingItemTypeId != Common::MISSION_GIVING_ITEM_TYPE_CHARACTER) return nullptr;
    return MasterCharacterDao::GetMasterCharacterDtoById(mission.givingItemId);
}

void showMoney() {
    GameMoneyView::Instance()->SetGameMoney(userDto().gameMoney);
}

} // namespace

void MissionSystemManager::start() {
    MissionListController::Instance()->BeginMissionList();
    SoundSystemManager::LoadSe(kJingle, "Se/JingleMission");
    showMoney();
}

void MissionSystemManager::OnBackHome() {
    changeScene("Home", TYPE_WIPE);
}

void MissionListController::start() {
    // The home tune goes on without a break if it is already playing.
    if (SoundSystemManager::GetActiveBgmKey() == kTune) return;
    SoundSystemManager::LoadBgm(kTune, "Bgm/pop2");
    SoundSystemManager::PlayBgm(kTune);
}

void MissionListController::BeginMissionList() {
    // The old rows go first, since this also runs after a pop-up is closed and would otherwise add
    // a second set.
    missionList_->destroyChildren();
    for (MasterMissionDto* mission : MasterMissionDao::GetAllMasterMissionDtoListByMissionGroup()) {
        Object& row = instantiate(Common::MISSION_NODE_PREFAB_PATH, {}, missionList_);
        row.get<MissionNodeController>()->Initialize(*mission);
    }
}

void MissionListController::OnMissionGivingItemReceved(int missionId) {
    OnButtonSound();
    MasterMissionDto* mission = MasterMissionDao::GetMasterMissionDtoById(missionId);
    // The goal is checked again here rather than taken from the button's presence, and an unknown
    // id ends the claim too.
    if (!mission || !MissionModel::CheckMissionCondition(*mission)) return;
    // Nothing below may run after a refusal, or the mission would be marked as received without
    // its reward.
    if (UserModel::SetMissionReceived(*mission) != Common::RECEIVED_RESULT_TYPE_SUCCESS) return;

    // The row keeps its button until the list is rebuilt, and must not pay again meanwhile.
    mission->status = Common::MISSION_STATUS_ALREADY_RECEIVED;
    MissionModel::SetUserMissionDto(missionId);
    // The claim and its reward go up in one call, and the player hears of them once the service has them.
    userData().UpdateModifiedSaveData(tied(*this, [this, &mission = *mission] { showReceived(mission); }));
}

// The mission comes by reference through the save's callback, so its record must outlive the wait.
// Reading the money again here brings the header in line with the player record.
void MissionListController::showReceived(const MasterMissionDto& mission) {
    const MasterCharacterDto* character = rewardedCharacter(mission);
    const auto popup = MissionPopupWindowView::Instance();
    popup->InitializeSet(mission.givingItemDescription, character ? character->middleSizeFilePath : "");
    popup->FadeIn();
    showMoney();
    SoundSystemManager::PlaySe(kJingle);
}

void MissionListController::OnClose() {
    MissionPopupWindowView::Instance()->FadeOut();
    BeginMissionList();
}

void MissionListController::OnButtonSound() {
    SoundSystemManager::PlaySe("button");
}

void MissionNodeController::Initialize(MasterMissionDto& mission) {
    missionId_ = mission.id;
    // A received mission still meets its goal, so without the first test its button would come
    // back. The status must be settled before showReward, which picks the row's controls by it.
    if (mission.status != Common::MISSION_STATUS_ALREADY_RECEIVED && MissionModel::CheckMissionCondition(mission)) {
        mission.status = Common::MISSION_STATUS_ACHIEVEMENT;
    }
    parts_.missionName->setText(mission.missionName);
    parts_._description->setText(mission.description);
    SetMissionValue(mission);
    showReward(mission);
}

void MissionNodeController::SetMissionValue(const MasterMissionDto& mission) {
    const auto progress = MissionModel::progressOf(mission);
    if (!progress) return;
    parts_._activeValue->setText(std::to_string(progress->counter));
    parts_._maxValue->setText(std::to_string(progress->target));
    // A counter of 30 against a target of 120 fills 0.25 of the gauge. A met goal gives 1, which
    // caps a counter beyond its target and keeps 0 of 0 from being divided. Without the cast,
    // integer division would give 0 until the goal is met.
    parts_.gauge->fillAmount = progress->isMet() ? 1 : static_cast<float>(progress->counter) / progress->target;
}

void MissionNodeController::showReward(const MasterMissionDto& mission) {
    const MasterCharacterDto* character = rewardedCharacter(mission);
    parts_._givingItem->setText(character ? character->name
                                          : std::string(Common::MISSION_GIVING_ITEM_GAME_MONEY_STRING));
    parts_.amount->setText(character ? "" : std::to_string(mission.amount));
    // At most one of the three shows, because each asks for a different status.
    parts_._givingItemLabel->setActive(mission.status == Common::MISSION_STATUS_NOT_ACHIEVED);
    parts_._givingButton->setActive(mission.status == Common::MISSION_STATUS_ACHIEVEMENT);
    parts_._givingFinishButton->setActive(mission.status == Common::MISSION_STATUS_ALREADY_RECEIVED);
}

void MissionNodeController::OnReceive() {
    MissionListController::Instance()->OnMissionGivingItemReceved(missionId_);
}

void MissionPopupWindowView::InitializeSet(const std::string& description, const std::string& imagePath) {
    parts_._description->setText(description);
    // The money picture and the character picture stand in for each other, so exactly one is
    // active.
    parts_._image->setActive(imagePath.empty());
    parts_._characterImage->object().setActive(!imagePath.empty());
    if (!imagePath.empty()) parts_._characterImage->picture = resources().GetResource(imagePath);
}

void MissionPopupWindowView::FadeOut() {
    parts_._popUpWindow->get<Animator>()->setTrigger("IsFadeOut");
}

} // namespace morvex
