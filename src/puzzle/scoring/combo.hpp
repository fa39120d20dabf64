#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

class Animator;
class Text;
class TextPop;

namespace ComboModel {
/// The seconds for which that combo waits for the next erase.
float GetActiveMaxInterVal(int combo);
} // namespace ComboModel

/// Keeps the combo. Each erase raises it and opens a window of time; when a window runs out it falls back to 0. The
/// window stands still during a skill and after a block has fallen into the bin.
class ScoreController : public BaseSingletonEventControllerComponent<ScoreController> {
public:
    enum class State { IDLE, COMBO };

    struct Setup {
        Ref<Animator> anm;
        /// Shows the seconds that are left, for developers.
        Ref<Text> test;
    };
    explicit ScoreController(Setup parts) : parts_(std::move(parts)) {}

    void BeginCombo();
    /// Gives the window its whole length again.
    void SetComboInterValReset();

private:
    void update() override;

    Setup parts_;
    State state_ = State::IDLE;
    double comboInterVal_ = 0;
    float comboMaxInterVal_ = 0;
    bool comboWarningInterValFlag_ = false;
};

/// Shows the combo as a count of likes.
class ComboView : public BaseView<ComboView> {
public:
    struct Setup {
        Ref<Text> scoreValueText;
        Ref<TextPop> scoreValueTextPop;
        Ref<Text> scoreValueTextComboString;
    };
    explicit ComboView(Setup parts) : parts_(std::move(parts)) {}

    void SetCombo(int comboValue);

private:
    Setup parts_;
    int comboValue_ = 0;
};

} // namespace morvex
