/*
 * Writes the player's name once when the scene starts, and the money whenever a caller hands over
 * an amount.
 */
#include "screens/home/header.hpp"

#include "engine/ui/text.hpp"
#include "foundation/player/user_data.hpp"

namespace morvex {

void HomeUIHeaderController::start() {
    playerName_->setText(UserDate::Instance()->UserName);
}

void GameMoneyView::SetGameMoney(int gameMoneyValue) {
    gameMoney_->setText(std::to_string(gameMoneyValue));
}

} // namespace morvex
