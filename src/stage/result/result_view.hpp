#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

class Animator;
class Text;

/// Writes down what the play came to: the score or, in an event, what the event ranks.
class ResultScoreController : public BaseSingletonEventControllerComponent<ResultScoreController> {
public:
    explicit ResultScoreController(Ref<Text> label) : resultScore(std::move(label)) {}

    void setScore();

private:
    Ref<Text> resultScore;
};

/// Runs the number in the text on its object from one value to another.
class TextCountUpEffectView : public Component {
public:
    /// Ends on exactly `endValue`.
    Routine Play(int startValue, int endValue, float time);
};

/// Presents a result: the score counts up, the rank's bonus flies onto it, and a new best score gets its moment.
class ResultView : public BaseView<ResultView> {
public:
    struct Figures {
        int score = 0;
        int bonusScore = 0;
        /// Before this play.
        int bestScoreValue = 0;
        bool bestScoreFlag = false;
    };
    /// A text that pops has a TextPop on its object. An animator is done when it is back at rest.
    struct Setup {
        Ref<TextCountUpEffectView> countUp;
        Ref<Text> bonusScoreValueText;
        /// The copy of the bonus that moves onto the score, at the trigger "IsPlay".
        Ref<Text> additionalBonusScoreValueText;
        Ref<Animator> additionalBonusScoreValueTextAnimator;
        Ref<Object> BestScoreObj;
        Ref<Text> bestScoreValueText;
        /// With the trigger "IsBestScore".
        Ref<Animator> bestScoreAnimation;
        Ref<Text> McoinValueText;
        /// The unit after what the play came to.
        Ref<Text> ResurtMoneyMark;
        /// Says that the next stage needs a skill.
        Ref<Object> NextStagePop;
    };
    explicit ResultView(Setup parts) : parts_(std::move(parts)) {}

    void OnPlay(const Figures& figures) { run(present(figures)); }
    /// Counts one more coin as earned.
    void addGivingMCoin();
    void showNextStagePop();

private:
    void start() override;
    Routine present(Figures figures);

    Setup parts_;
    int McoinValue_ = 0;
};

} // namespace morvex
