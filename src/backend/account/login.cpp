#include "backend/account/login.hpp"

#include "backend/coins/coin_views.hpp"
#include "backend/coins/ledger.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "backend/stamina/stamina_controller.hpp"
#include "engine/ui/input_field.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/common.hpp"
#include "foundation/player/user_data.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/state/resources.hpp"
#include "foundation/transitions/load_controller.hpp"
#include "service/core/names.hpp"
#include "service/protocol.hpp"

namespace morvex {

void Login::start() {
    syncHideObjects();
    requestQueue().ShowUI_Indicator();
    // A failure has been reported; the indicator stays, and the long-load panel follows it.
    if (!resources().readArchive(kPhotoArchive)) return;
    requestQueue().Load_IOS_Complete();
    requestQueue().Login(tied(*this, &Login::OnSuccess));
}

void Login::OnSuccess() {
    settleUnfinishedDeals();
    if (!requestQueue().NewlyCreated())
        return userData().DownloadSaveData(true, true, true, tied(*this, &Login::becomeReady));
    // A new account has no save to overwrite. If it follows a lost one, it inherits the progress still in memory.
    userData().holdUploads(false);
    becomeReady();
}

void Login::becomeReady() {
    StaminaController::Instance()->Init();
    syncHideObjects();
    onReady.emit();
}

bool Login::hasName() {
    return !UserDate::Instance()->UserName.empty();
}

void Login::syncHideObjects() {
    for (const Ref<Object>& object : parts_.hideObjects) object->setActive(hasName());
}

void Login::OnNameSuccess() {
    parts_.inputNameObject->setActive(true);
    inputSystem().focus(parts_.inputNameField);
}

void Login::SetName() {
    if (!requestQueue().isIdle() || hasName()) return;
    // Spaces at the ends would not show in a ranking, so the service takes no name with them.
    const std::string name(service::withoutSpacesAtEnds(parts_.inputNameField->text()));
    if (!service::hasNameLength(name)) return onNameError.emit();

    requestQueue().SetBlack(false);
    requestQueue().UpdateDisplayName(
        name, [done = tied(*this, &Login::onRegistered)] { userData().UploadSaveData(true, true, true, done); });
}

void Login::onRegistered() {
    parts_.responseObject->OnClick(tied(*this, &Login::OnResponse));
    parts_.responseObject->OnUpdateText("登録完了");
    Sound::PlaySE_Register();
    syncHideObjects();
}

void Login::OnResponse() {
    parts_.inputNameObject->setActive(false);
    parts_.responseObject->object().setActive(false);
}

void forgetChoices() {
    Common::StageID() = 1;
    GameSystemManager& state = gameState();
    state.CharacterID_Keep = 1;
    state.EventMode = false;
    state.PhotoEffectNum = 0;
    state.PhotoEffectNum_ = {};
    state.SetPhotoImage_ = {};
    state.SetPhotoID_ = {};
}

void startOverAtTitle() {
    userData().holdUploads(true);
    forgetChoices();
    clocks().timeScale = 1;
    loadRoute() = "Title_v3";
    // With no transition: the old scene must not get another frame in which to ask for more.
    scenes().load("Title_v3");
}

void InitBackend::awake() {
    std::erase_if(deactivateObjects_,
                  [](const Ref<Object>& object) { return requestQueue().IsLogin() || !object->active(); });
    for (const Ref<Object>& object : deactivateObjects_) object->setActive(false);
}

void InitBackend::start() {
    if (!requestQueue().IsLogin()) requestQueue().Login(tied(*this, &InitBackend::OnSuccess));
}

void InitBackend::OnSuccess() {
    for (const Ref<Object>& object : std::exchange(deactivateObjects_, {})) object->setActive(true);
}

} // namespace morvex
