#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

class Text;

/// Shows the player's name at the top of the home screen.
class HomeUIHeaderController : public BaseSingletonEventControllerComponent<HomeUIHeaderController> {
public:
    explicit HomeUIHeaderController(Ref<Text> playerName) : playerName_(std::move(playerName)) {}

private:
    void start() override;

    Ref<Text> playerName_;
};

/// The in-game money, as the scene shows it.
class GameMoneyView : public BaseView<GameMoneyView> {
public:
    explicit GameMoneyView(Ref<Text> gameMoney) : gameMoney_(std::move(gameMoney)) {}

    void SetGameMoney(int gameMoneyValue);

private:
    Ref<Text> gameMoney_;
};

} // namespace morvex
