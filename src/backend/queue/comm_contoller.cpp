#include "backend/queue/comm_contoller.hpp"

#include "backend/queue/backend_manager.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/text/text.hpp"

namespace morvex {
namespace {

/// The service has understood the call and said no, so it will say no again. The player gets a way out.
bool isBeyondRetry(ErrorCode code) {
    return code == ErrorCode::ScriptError || code == ErrorCode::WrongPrice || code == ErrorCode::ItemNotFound;
}

} // namespace

void CommContoller::awake() {
    if (!CheckInstance()) return;
    SetStressImage();
    HideUI();
}

void CommContoller::AddRequest(Request request) {
    requests_.push_back(std::move(request));
    if (requests_.size() == 1) DoRequest();
}

void CommContoller::DoRequest() {
    failed_ = false;
    ShowUI(requests_.front().uITypes);
    // A copy: a request that needs no call has left the queue before it returns.
    const Request head = requests_.front();
    tokenRefused_&& head.uITypes != UITypes::Wait ? logInAgainFor(head) : head.request();
}

void CommContoller::logInAgainFor(const Request& head) {
    const auto goOn = [this, head] {
        tokenRefused_ = false;
        head.request();
    };
    BackendManager::Instance()->renewLogin(
        goOn, [this, head](ErrorCode code) { code == ErrorCode::AccountNotFound ? dropAll() : head.fail(code); });
}

// Sent under another login, they would spend that account's coins and overwrite its save.
void CommContoller::dropAll() {
    tokenRefused_ = false;
    requests_.clear();
    HideUI();
    onAccountLost.emit();
}

void CommContoller::onFailure(ErrorCode code, const Manner& manner) {
    if (code == manner.endsAtOnce) return CancelRequest(code);
    failed_ = true;
    if (code == ErrorCode::NotAuthenticated) tokenRefused_ = true;
    const bool offersCancel = manner.failed == UITypes::Retry && manner.mayGiveUp && isBeyondRetry(code);
    ShowUI(offersCancel ? UITypes::RetryOrCancel : manner.failed, code, manner.aboutName);
}

void CommContoller::OnRetry() {
    if (failed_) DoRequest();
}

void CommContoller::OnCancel() {
    if (failed_) CancelRequest(currErrorCode_);
}

void CommContoller::CancelRequest(ErrorCode code) {
    failed_ = false;
    HideUI();
    endRequest(code);
}

void CommContoller::endRequest(ErrorCode code) {
    guarded([&] { requests_.front().callback(code); });
    PopRequestAndDoNext();
}

void CommContoller::PopRequestAndDoNext() {
    requests_.pop_front();
    if (!requests_.empty()) return DoRequest();
    HideUI();
    SetBlack(scenes().activeName() != "Home");
}

void CommContoller::ShowUI(UITypes type, ErrorCode code, bool aboutName) {
    using enum UITypes;
    object().setActive(true);
    if (type != Gacha && type != Wait) {
        parts_.Panels->setActive(type != Indicator);
        parts_.indicator->object().setActive(type == Indicator);
        parts_.WordSet->setActive(type == Indicator);
        parts_.retryButton->setActive(type == Retry || type == RetryOrCancel);
        parts_.cencelButton->setActive(type == Cancel || type == RetryOrCancel);
        parts_.LoadPanael_IOS->setActive(false);
    }
    currErrorCode_ = code;
    parts_.messageText->setText(GameSystemManager::ErrorCodeCheck(service::nameOf(code), aboutName));
    parts_.advice->setText(textOf(adviceKeyFor(type, code)));
}

const char* CommContoller::adviceKeyFor(UITypes type, ErrorCode code) {
    using enum ErrorCode;
    if (type == UITypes::Cancel) return "Request/Advice/StartAgain";
    switch (code) {
    case Success: return "Request/Busy"; // a draw is retried with the panel still up
    case NotAuthenticated: return "Request/Advice/LoggedOut";
    case StorageFailure: return "Request/Advice/Storage";
    case InvalidEmailAddress: return "Request/Advice/BadAddress";
    case InvalidPassword: return "Request/Advice/BadPassword";
    case InvalidEmailOrPassword: return "Request/Advice/NoMatch";
    case EmailAddressNotAvailable: return "Request/Advice/AddressInUse";
    case AccountAlreadyRegistered: return "Request/Advice/Registered";
    // The refusal's advice is to cancel, so it needs the cancel button; a login has none and is only retried.
    default:
        return isBeyondRetry(code) && type == UITypes::RetryOrCancel ? "Request/Advice/Refused"
                                                                     : "Request/Advice/Later";
    }
}

void CommContoller::ShowUI_Indicator() {
    ShowUI_Indicator_Second();
    after(parts_.LoadTime, &CommContoller::Load_IOS);
}

void CommContoller::ShowUI_Indicator_Second() {
    // The error panel stays: without its buttons the failed request could never end.
    if (!failed_) ShowUI(UITypes::Indicator);
}

void CommContoller::Load_IOS_Complete() {
    cancelTimers();
    parts_.LoadPanael_IOS->setActive(false);
}

void CommContoller::SetBlack(bool shown) {
    parts_.Black->setActive(shown);
}

void CommContoller::SetStressImage() {
    gameState().pickIndicatorPicture();
    parts_.indicator->picture = gameState().indicatorPicture();
}

} // namespace morvex
