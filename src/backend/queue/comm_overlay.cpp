// The overlay's look: its panels, the indicator and its picture, the long-load panel and the black backdrop.

#include "backend/queue/comm_advice.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/text/text.hpp"

namespace morvex {
namespace {

/// What the panel says of a failure. A code that has no words of its own is told in general words, with its name
/// beneath for whoever the player asks for help: a bare English name alone reads as a fault of the game.
std::string errorMessage(ErrorCode code, bool aboutName) {
    if (code == ErrorCode::Success) return {};
    const std::string name = service::nameOf(code);
    std::string text = GameSystemManager::ErrorCodeCheck(name, aboutName);
    return text == name ? textOf("Request/Error/Other", name) : text;
}

} // namespace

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
    parts_.messageText->setText(errorMessage(code, aboutName));
    parts_.advice->setText(textOf(adviceKeyFor(type, code)));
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
