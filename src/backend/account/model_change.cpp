#include "backend/account/model_change.hpp"

#include "backend/account/login.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "foundation/player/user_data.hpp"
#include "screens/home/home_select_controller.hpp"

namespace morvex {

void ModelChange::OnView(ModelChangeType type) {
    for (int index = 0; const Ref<Object>& form : parts_.objs) form->setActive(index++ == static_cast<int>(type));
    OnFadeIn();
}

void ModelChange::OnRegistration(const std::string& email, const std::string& password) {
    // What is registered is to be found on the other device, even if this one is never touched again.
    userData().UpdateModifiedSaveData();
    CommContoller::Instance()->AddUsernamePassword(email, password, tied(*this, [this] { OnResult("登録完了"); }),
                                                   tied(*this, [this] { OnResult("登録失敗"); }));
}

void ModelChange::OnReturn(const std::string& email, const std::string& password) {
    // This is the last upload of the account that is left: one queued behind the login would overwrite the other.
    userData().UpdateModifiedSaveData();
    userData().holdUploads(true);
    const auto success = [this] {
        returned_ = true;
        OnResult("復帰完了");
    };
    const auto failure = [this] {
        userData().holdUploads(false);
        OnResult("復帰失敗");
    };
    CommContoller::Instance()->LoginWithEmailAddress(email, password, tied(*this, success), tied(*this, failure));
}

void ModelChange::OnResult(std::string text) {
    parts_.resultText->setText(std::move(text));
    parts_.resultPanel->setActive(true);
}

void ModelChange::OnResultClosed() {
    if (!returned_) return parts_.resultPanel->setActive(false);
    forgetChoices();
    HomeSelectController::Instance()->OnClickTitle();
}

void ModelChangeUI::OnClick() {
    const auto send = parts_.type == ModelChangeType::Return ? &ModelChange::OnReturn : &ModelChange::OnRegistration;
    std::invoke(send, *parts_.modelChange, parts_.email_InputField->text(), parts_.password_InputField->text());
    parts_.password_InputField->setText("");
}

void ModelChangeUI::onDisable() {
    parts_.password_InputField->setText("");
}

} // namespace morvex
