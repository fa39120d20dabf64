/*
 * Runs requests one at a time from a queue and shows the overlay for the front one. `AddRequest`
 * starts a request at once only if the queue was empty. After a failure the request stays in front
 * until `OnRetry` sends it again or `OnCancel` ends it, unless its `endsAtOnce` code ends it
 * directly.
 */
#include "backend/queue/comm_contoller.hpp"

#include "backend/queue/comm_advice.hpp"

namespace morvex {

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
    // The request stays in front while its callback runs, so a request added there finds the queue
    // occupied and does not start early.
    guarded([&] { requests_.front().callback(code); });
    PopRequestAndDoNext();
}

void CommContoller::PopRequestAndDoNext() {
    requests_.pop_front();
    if (!requests_.empty()) return DoRequest();
    HideUI();
    SetBlack(scenes().activeName() != "Home");
}

} // namespace morvex
