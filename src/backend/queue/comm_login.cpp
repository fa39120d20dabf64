// A login that the service has forgotten: renewed before the next call, or the account lost.

#include "backend/queue/backend_manager.hpp"
#include "backend/queue/comm_contoller.hpp"

namespace morvex {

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

} // namespace morvex
