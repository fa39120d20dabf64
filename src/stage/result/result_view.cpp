/*
 * Presents a result as a chain of animations, each awaited before the next: the score counts up,
 * the bonus joins it, and a new best replaces the old. Event mode swaps the unit and hides the
 * best-score object, which also ends the chain early. The coin count stands apart and grows
 * whenever ResultController lights a medal.
 */
#include "stage/result/result_view.hpp"

#include "backend/events/event_data.hpp"
#include "engine/animation/animator.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/audio/sound_system.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/master/stage_records.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/text/text.hpp"
#include "puzzle/play_manager.hpp"
#include "stage/rules.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

std::string outcomeText() {
    if (!gameState().EventMode) return measureText(EventRule::Score);
    if (const auto rule = eventRule()) {
        return textOf(fmt::format("Result/Measure{}", static_cast<int>(*rule)), measureText(*rule));
    }
    // An event without a valid rule shows two lines, the blocks and the best combo. Measure2 is
    // the text of EventRule::Blocks, whose number is 2.
    return textOf("Result/Measure2", measureText(EventRule::Blocks)) + "\n" +
           textOf("Result/Combos", measureText(EventRule::Combo));
}

void pop(Text& label, std::string text) {
    label.setText(std::move(text));
    label.object().get<TextPop>()->play();
}

Routine playThrough(Ref<Animator> animator, const char* trigger) {
    animator->setTrigger(trigger);
    // The frame comes before the first test, since an animator that has not yet left its rest
    // would count as done.
    do {
        co_await nextFrame();
    } while (!animator->isIn(""));
}

} // namespace

void ResultScoreController::setScore() {
    resultScore->setText(outcomeText());
}

Routine TextCountUpEffectView::Play(int startValue, int endValue, float time) {
    const Ref<Text> text = object().get<Text>();
    for (double elapsed = 0; !hasReached(elapsed, time); elapsed += clocks().delta()) {
        // From 0 to 500 in 1 second, the text reads 125 after a quarter of a second; fractions are
        // cut off.
        text->setText(std::to_string(startValue + static_cast<int>((endValue - startValue) * elapsed / time)));
        co_await nextFrame();
    }
    // The last frame of the loop usually falls short of the end, so the exact value is written
    // separately.
    pop(*text, std::to_string(endValue));
}

void ResultView::start() {
    if (!gameState().EventMode) return;
    parts_.BestScoreObj->setActive(false);
    parts_.ResurtMoneyMark->setText(masterRecord<EventMasterRecord>(currentEvent().ID).Notation);
}

// The figures are taken by value because the routine lives on across frames after OnPlay has
// returned.
Routine ResultView::present(Figures figures) {
    parts_.bestScoreValueText->setText(std::to_string(figures.bestScoreValue));
    co_await parts_.countUp->Play(0, figures.score, 1);

    pop(*parts_.bonusScoreValueText, fmt::format("+{}", figures.bonusScore));
    co_await waitSeconds(0.25f);
    if (figures.bonusScore > 0) {
        parts_.additionalBonusScoreValueText->setText(parts_.bonusScoreValueText->text());
        co_await playThrough(parts_.additionalBonusScoreValueTextAnimator, "IsPlay");
    }
    // In event mode start() has hidden this object, so even a new best ends here.
    if (!figures.bestScoreFlag || !parts_.BestScoreObj->active()) co_return;

    // One jingle: the high-score sound as well would be a second tune over it.
    SoundSystemManager::PlaySe("bestScore");
    co_await playThrough(parts_.bestScoreAnimation, "IsBestScore");
    // The new best includes the bonus, as the recorded score does.
    pop(*parts_.bestScoreValueText, std::to_string(figures.score + figures.bonusScore));
}

void ResultView::addGivingMCoin() {
    pop(*parts_.McoinValueText, fmt::format("+{}", ++McoinValue_));
}

void ResultView::showNextStagePop() {
    parts_.NextStagePop->setActive(true);
    Sound::PlaySE_OpenWindow();
}

} // namespace morvex
