#pragma once

#include "backend/queue/values.hpp"
#include "foundation/base/singleton.hpp"

#include <array>

namespace morvex {

class Text;

/// The developer's conversion window. It turns paid or free coins into as many of the working currency and shows that
/// balance. The texts of two labels say how many.
class MCoinWController : public BaseSingletonEventControllerComponent<MCoinWController> {
public:
    static constexpr std::array kPaidAmounts{3, 18, 24, 90, 240};
    static constexpr std::array kFreeAmounts{1, 2};

    struct Setup {
        Ref<Text> MCoinWText;
        /// One of `kPaidAmounts`; anything else converts nothing.
        Ref<Text> MCText;
        /// One of `kFreeAmounts`, or "0" to only read the balance.
        Ref<Text> MFText;
    };
    explicit MCoinWController(Setup labels) : labels_(std::move(labels)) {}

    /// Reads the balance.
    void OnMCoinWButton();
    /// Converts the free coins, then reads the balance.
    void OnMCoinWButtonNumChack();
    /// Converts the paid coins and, if that succeeds, the free ones.
    void MCChangeWM();
    void MFChangeWM();
    /// Converts 18 paid coins.
    void MCoinChangeWM();
    /// Shows the balance that was last kept, and refreshes the coin view.
    void WMNum();

private:
    void show(int balance);
    void showAndKeep(int balance);

    Setup labels_;
    int WMCoinNum_ = 0;
};

} // namespace morvex
