/*
 * Converts coins by buying a catalog item with them and then crediting working coins. The amount
 * on a label names the item, the item gives the price, and the credit is queued only when the
 * purchase has succeeded. The window's methods differ in which label they read and in whether they
 * keep the balance for WMNum().
 */
#include "backend/coins/conversion.hpp"

#include "backend/coins/coin_views.hpp"
#include "backend/queue/comm_contoller.hpp"
#include "engine/ui/text.hpp"

#include <fmt/format.h>

#include <optional>
#include <span>

namespace morvex {
namespace {

// Compares whole texts, so "18" gives 18, while "018" or "18 " gives nothing.
std::optional<int> amountSelected(const Text& selector, std::span<const int> amounts) {
    for (const int amount : amounts) {
        if (selector.text() == std::to_string(amount)) return amount;
    }
    return std::nullopt;
}

/// With too few coins nothing happens. Once they are paid, the credit follows even if the window is gone.
void convert(int amount, const char* currency, Action<int> showCredited) {
    const auto credit = [=](int) {
        refreshCoinView();
        CommContoller::Instance()->AddUserVirtualCurrency(amount, kWorkingCoins, showCredited);
    };
    CommContoller::Instance()->GetCatalogItems("MCoinW", [=](const Catalog& catalog) {
        // The number is padded to three digits: 3 asks for "mcoinW003" and 240 for "mcoinW240".
        const CatalogItemDate* item = findItem(catalog, fmt::format("mcoinW{:03}", amount));
        if (!item) return;
        CommContoller::Instance()->BuyItem(item->CatalogVersion, item->ItemId, item->priceIn(currency), currency,
                                           credit);
    });
}

} // namespace

void MCoinWController::OnMCoinWButton() {
    CommContoller::Instance()->GetUserVirtualCurrency(kWorkingCoins, tied(*this, &MCoinWController::show));
}

void MCoinWController::OnMCoinWButtonNumChack() {
    MFChangeWM();
    OnMCoinWButton();
}

void MCoinWController::MCChangeWM() {
    // Runs on the credit's answer. With "18" and "2" on the labels, 18 is credited first, then the
    // free conversion of 2 begins. If the paid amount isn't listed or its purchase fails, the free
    // one doesn't start.
    const auto goOnWithFreeCoins = [this](int balance) {
        showAndKeep(balance);
        MFChangeWM();
    };
    if (const auto amount = amountSelected(*labels_.MCText, kPaidAmounts)) {
        convert(*amount, kPaidCoins, tied(*this, goOnWithFreeCoins));
    }
}

void MCoinWController::MFChangeWM() {
    const auto keep = tied(*this, &MCoinWController::showAndKeep);
    if (const auto amount = amountSelected(*labels_.MFText, kFreeAmounts)) {
        convert(*amount, kFreeCoins, keep);
    } else if (labels_.MFText->text() == "0") {
        CommContoller::Instance()->GetUserVirtualCurrency(kWorkingCoins, keep);
    }
}

void MCoinWController::MCoinChangeWM() {
    // Shown but not kept, so WMNum() goes on showing the earlier balance.
    convert(18, kPaidCoins, tied(*this, &MCoinWController::show));
}

void MCoinWController::WMNum() {
    show(WMCoinNum_);
    refreshCoinView();
}

void MCoinWController::show(int balance) {
    showBalance(labels_.MCoinWText, balance);
}

void MCoinWController::showAndKeep(int balance) {
    show(balance);
    // Without a label of its own the window keeps the old number, though the balance was shown
    // elsewhere.
    if (labels_.MCoinWText) WMCoinNum_ = balance;
}

} // namespace morvex
