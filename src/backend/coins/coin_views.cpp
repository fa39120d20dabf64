/*
 * Finds the labels that balances belong in and writes them there. Reads and grants go out through
 * CommContoller, and their answers come back to a show method tied to the view. Everything shown
 * ends in showBalance, which picks the label.
 */
#include "backend/coins/coin_views.hpp"

#include "backend/queue/comm_contoller.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "foundation/player/user_model.hpp"

namespace morvex {
namespace {

// Searches depth first: the object itself, then each child with all below it, so a text deep in
// the first child wins over one directly on the second. Empty if there is none.
template <class T>
Ref<T> firstIn(const Object& object) {
    if (Ref<T> own = object.get<T>()) return own;
    for (const auto& child : object.children()) {
        if (Ref<T> found = firstIn<T>(*child)) return found;
    }
    return {};
}

} // namespace

Ref<Text> VirtualCurrencyText::vcText() const {
    return firstIn<Text>(object());
}

void VirtualCurrencyText::OnUpdateText(std::string text) {
    vcText()->setText(std::move(text));
}

Ref<Button> ResultPanel::closeButton() const {
    return firstIn<Button>(object());
}

void ResultPanel::OnClick(std::function<void()> action) {
    object().setActive(true);
    closeButton()->onClick(*this, std::move(action));
}

void showBalance(Ref<Text> label, int balance) {
    if (label) return label->setText(std::to_string(balance));
    const auto holdsOne = [](Object& object) { return static_cast<bool>(object.get<VirtualCurrencyText>()); };
    // A scene without a currency text shows nothing, and that is no error.
    if (const Ref<Object> holder = scenes().findIf(holdsOne)) {
        holder->get<VirtualCurrencyText>()->OnUpdateText(std::to_string(balance));
    }
}

void GameMcoinView::MCoinSet() {
    CommContoller::Instance()->GetVirtualCurrency(
        tied(*this, [this](const Balances& balances) { show(coinTotal(balances)); }));
}

void GameMcoinView::show(int count) {
    showBalance(labels_.gameMcoin, count);
    // Without a first label the count has gone to the scene's currency text, and neither the
    // second label nor onRefreshed follows.
    if (!labels_.gameMcoin) return;
    // The check matters: an empty label would make showBalance write into the scene's currency
    // text instead.
    if (labels_.gameWMcoin) showBalance(labels_.gameWMcoin, count);
    onRefreshed.emit(count);
}

void GameMcoinView::SetGameMcoin(int count) {
    // Kept even without a label, because start() writes this value again; counts read from the
    // service aren't kept here.
    gameMcoinValue_ = count;
    if (labels_.gameMcoin) showBalance(labels_.gameMcoin, count);
}

void GameMcoinView::OnResetMcoin() {
    UserModel::UpdateGameMcoinReset(0);
    userDto().totalGameMcoin = 0;
    SetGameMcoin(userDto().gameMcoin);
}

void refreshCoinView() {
    if (const auto view = GameMcoinView::Instance()) view->MCoinSet();
}

void MCoinFreeController::ClearBounusMCoinFree() {
    CommContoller::Instance()->AddUserVirtualCurrency(1, kFreeCoins);
}

void MCoinFreeController::OnMCoinFreeButton() {
    CommContoller::Instance()->AddUserVirtualCurrency(1, kFreeCoins, tied(*this, &MCoinFreeController::show));
}

void MCoinFreeController::OnMCoinFreeButtonNumChack() {
    CommContoller::Instance()->GetUserVirtualCurrency(kFreeCoins, tied(*this, &MCoinFreeController::show));
}

} // namespace morvex
