#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

class Button;
class Text;

/// The label that a balance is written into: the first text on this object or below it.
class VirtualCurrencyText : public Component {
public:
    Ref<Text> vcText() const;
    void OnUpdateText(std::string text);
};

/// The pop-up that shows how a purchase, a registration or a name entry ended. Its text is the first one in it and its
/// close button the first button.
class ResultPanel : public VirtualCurrencyText {
public:
    Ref<Button> closeButton() const;
    /// Shows the panel and adds `action` to its close button, for good. Hiding the panel is the action's job.
    void OnClick(std::function<void()> action);
};

/// Writes a balance into `label` or, without one, into the scene's first currency text.
void showBalance(Ref<Text> label, int balance);

/// The player's coins, paid and free together, as the scene shows them.
class GameMcoinView : public BaseView<GameMcoinView> {
public:
    struct Setup {
        Ref<Text> gameMcoin;
        /// A second label, which repeats the first after each read.
        Ref<Text> gameWMcoin;
    };
    explicit GameMcoinView(Setup labels) : labels_(std::move(labels)) {}

    /// After each read, with the count. The life window and the continue offer reset their prompts on it.
    Signal<int> onRefreshed;

    /// Reads the balances from the service and shows their sum.
    void MCoinSet();
    /// Shows a count until the next read answers.
    void SetGameMcoin(int count);
    /// For the developer's button: empties the coin count of the player record. The service hears nothing of it.
    void OnResetMcoin();

private:
    void start() override { SetGameMcoin(gameMcoinValue_); }
    void show(int count);

    Setup labels_;
    int gameMcoinValue_ = 0;
};

/// `GameMcoinView::MCoinSet`, if the scene has such a view.
void refreshCoinView();

/// Grants free coins: one for each clear bonus, and one for the developer's button.
class MCoinFreeController : public BaseSingletonEventControllerComponent<MCoinFreeController> {
public:
    struct Setup {
        Ref<Text> MCoinFreeText;
    };
    explicit MCoinFreeController(Setup parts) : parts_(std::move(parts)) {}

    /// Needs no instance, since it shows nothing.
    static void ClearBounusMCoinFree();
    void OnMCoinFreeButton();
    void OnMCoinFreeButtonNumChack();

private:
    void show(int balance) { showBalance(parts_.MCoinFreeText, balance); }

    Setup parts_;
};

} // namespace morvex
