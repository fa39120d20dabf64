/*
 * Lays out a window of coin tools in two columns and wires its buttons to three controllers. Free
 * coins and conversions get controllers of their own on the window's root, while the reset goes to
 * the view that the caller passes in. Figures are text fields that the controllers receive; the
 * two selectors also keep their chosen amount in that text.
 */
#include "scenes/backend/coin_tools.hpp"

#include "backend/coins/coin_views.hpp"
#include "backend/coins/conversion.hpp"
#include "scenes/kit/kit.hpp"

#include <span>

namespace morvex {
namespace {

constexpr float kLeft = -132, kRight = 132;
constexpr Vec2 kButtonSize{250, 68};

Button& tool(Object& body, const std::string& name, Vec2 at, Color color = kit::kSun) {
    return kit::button(body, name + "Button",
                       {.label = "CoinTools/" + name, .at = at, .size = kButtonSize, .color = color, .font = 22});
}

/// A row that names a number and shows it.
Text& figure(Object& body, const std::string& name, float y) {
    Object& row = kit::well(body, name, {0, y}, {514, 56});
    kit::label(row, "Label", {.key = "CoinTools/" + name, .at = {-76, 0}, .size = {330, 0}, .align = side::left});
    Text& count = kit::counter(row, "Count", {.icon = "Icons/mcoin", .at = {174, 0}});
    // A dash stands for a number that has not been read yet.
    count.setText("-");
    return count;
}

/// A figure and a button that steps it through 0 and the amounts.
Text& selector(Object& body, const std::string& name, float y, std::span<const int> amounts) {
    Text& shown = figure(body, name, y);
    // Replaces the dash, because the step below parses this text with std::stoi, which throws on
    // "-".
    shown.setText("0");
    // Copies the span but not the numbers behind it, so the amounts must live as long as the
    // button.
    const auto step = [&shown, amounts] {
        // Takes the first amount above the one shown, so the amounts must be in ascending order.
        // With 10 and 50 the taps give 10, 50, 0 and then 10 again.
        const auto next = std::ranges::upper_bound(amounts, std::stoi(shown.text()));
        shown.setText(std::to_string(next == amounts.end() ? 0 : *next));
    };
    // Sits 70 below its figure. The selectors at 216 and 66 thus have their buttons at 146 and -4,
    // level with the convert buttons in the right column.
    kit::button(body, name + "StepButton",
                {.label = "CoinTools/Step", .at = {kLeft, y - 70}, .size = kButtonSize, .color = kit::kSky, .font = 22})
        .onClick(shown, step);
    return shown;
}

void addFreeCoins(Object& root, Object& body) {
    auto& coins = root.add<MCoinFreeController>({.MCoinFreeText = figure(body, "Free", 366)});
    tool(body, "AddFree", {kLeft, 296}).onClick(coins, &MCoinFreeController::OnMCoinFreeButton);
    tool(body, "ReadFree", {kRight, 296}, kit::kSky).onClick(coins, &MCoinFreeController::OnMCoinFreeButtonNumChack);
}

void addConversion(Object& root, Object& body) {
    // The two selectors' texts are handed over as they are, so the amounts to convert are whatever
    // the player sees there.
    auto& conversion = root.add<MCoinWController>({
        .MCoinWText = figure(body, "Working", -82),
        .MCText = selector(body, "FromPaid", 216, MCoinWController::kPaidAmounts),
        .MFText = selector(body, "FromFree", 66, MCoinWController::kFreeAmounts),
    });
    tool(body, "ConvertPaid", {kRight, 146}).onClick(conversion, &MCoinWController::MCChangeWM);
    tool(body, "ConvertFree", {kRight, -4}).onClick(conversion, &MCoinWController::OnMCoinWButtonNumChack);
    tool(body, "ReadWorking", {kLeft, -152}, kit::kSky).onClick(conversion, &MCoinWController::OnMCoinWButton);
    tool(body, "Convert18", {kRight, -152}).onClick(conversion, &MCoinWController::MCoinChangeWM);
    tool(body, "Refresh", {kLeft, -250}, kit::kSky).onClick(conversion, &MCoinWController::WMNum);
}

} // namespace

Window& addCoinTools(Object& canvas, GameMcoinView& coins) {
    const auto frame = kit::window(canvas, "CoinTools", {.title = "CoinTools/Title", .height = 760});
    auto& window = frame.root.add<Window>(frame.parts());
    frame.close.onClick(window, &Window::OnFadeOut);

    // Shifts all the tools down together; the heights used for figures and buttons count from this
    // point.
    Object& body = frame.body.child("Tools", {.at = {0, -62}});
    addFreeCoins(frame.root, body);
    addConversion(frame.root, body);
    tool(body, "Reset", {kRight, -250}, kit::kCoral).onClick(coins, &GameMcoinView::OnResetMcoin);
    return window;
}

} // namespace morvex
