#pragma once

#include "foundation/base/singleton.hpp"
#include "puzzle/chain/drag_block.hpp"

namespace morvex {

class Text;
class TextPop;

/// What chains and skills add to the play's score. It remembers the last chain for the pop-up.
class ScoreModel : public BaseModel<ScoreModel> {
public:
    /// The points and the length of the last chain.
    int scoreModelScore = 0;
    int deleteCount = 0;

    void AdditionalScore(const Chain& blockData, int combo);
    /// These two know neither combo nor photos, and set the play's coins to its score.
    static void AdditionalBombScore(int deathCount);
    static void AdditionalDeadLineScore(int deathCount);

    /// The points of a chain whose blocks weigh that much together, before photos.
    static int chainScore(float weight, float baseScore, int combo);
    /// The sum of the photos' multipliers; 0 without any.
    static float PhotoEffectScore();
    /// What the result adds: `bonusScore` for each whole hundred.
    static int GetBonusScore(int score, float bonusScore);
};

/// Shows the score, with a pop when it changes, and the rank title that it has earned.
class ScoreView : public BaseView<ScoreView> {
public:
    struct Setup {
        Ref<Text> scoreValueText;
        Ref<TextPop> scoreAnimation;
        Ref<Text> RankText;
    };
    explicit ScoreView(Setup parts) : parts_(std::move(parts)) {}

    /// For a layout that wants the play's stress kinds drawn anew all the time.
    bool Change_Stres_Flag_1 = false;

    void SetScore(int score);

private:
    void update() override;

    Setup parts_;
    int score_ = 0;
};

} // namespace morvex
