#include "backend/account/login.hpp"

#include "backend/coins/coin_views.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "backend/stamina/stamina_controller.hpp"
#include "engine/core/utf8.hpp"
#include "engine/ui/input_field.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/player/user_data.hpp"
#include "foundation/state/resources.hpp"

namespace morvex {
namespace {

constexpr int kShortestName = 3;
constexpr int kLongestName = 10;

CommContoller& queue() {
    return *CommContoller::Instance();
}

/// The service counts in UTF-16 code units.
bool hasNameLength(std::string_view name) {
    int units = 0;
    for (const char32_t code : utf8::decode(name)) units += code > 0xffff ? 2 : 1;
    return units >= kShortestName && units <= kLongestName;
}

} // namespace

void Login::start() {
    syncHideObjects();
    queue().ShowUI_Indicator();
    // A failure has been reported; the indicator stays, and the long-load panel follows it.
    if (!resources().readArchive(kPhotoArchive)) return;
    queue().Load_IOS_Complete();
    queue().Login(tied(*this, &Login::OnSuccess));
}

void Login::OnSuccess() {
    if (queue().NewlyCreated()) return becomeReady();
    userData().DownloadSaveData(true, true, true, tied(*this, &Login::becomeReady));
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
    if (!queue().isIdle() || hasName()) return;
    const std::string& name = parts_.inputNameField->text();
    if (!hasNameLength(name)) return onNameError.emit();

    queue().SetBlack(false);
    queue().UpdateDisplayName(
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

void InitBackend::awake() {
    std::erase_if(deactivateObjects_, [](const Ref<Object>& object) { return queue().IsLogin() || !object->active(); });
    for (const Ref<Object>& object : deactivateObjects_) object->setActive(false);
}

void InitBackend::start() {
    if (!queue().IsLogin()) queue().Login(tied(*this, &InitBackend::OnSuccess));
}

void InitBackend::OnSuccess() {
    for (const Ref<Object>& object : std::exchange(deactivateObjects_, {})) object->setActive(true);
}

} // namespace morvex
