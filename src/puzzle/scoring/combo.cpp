/*
 * Counts erases that follow each other in time and shows the count. BeginCombo raises the combo
 * and opens a new window, and update lets that window run, warns at its half and closes it at its
 * end. The number itself lives in the play manager, while the state here decides whether the next
 * erase continues it.
 */
#include "puzzle/scoring/combo.hpp"

#include "engine/animation/animator.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/master/queries.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "puzzle/photo_effects.hpp"
#include "puzzle/play_manager.hpp"
#include "puzzle/skills/character.hpp"

#include <fmt/format.h>

namespace morvex {

float ComboModel::GetActiveMaxInterVal(int combo) {
    const auto* row = MasterComboDao::GetMasterComboDtoByActiveCombo(combo);
    // A combo without a row gets a window of no length.
    return row ? row->maxInterVal : 0;
}

void ScoreController::BeginCombo() {
    int& combo = currentPlay().Combo;
    // The first erase always gives 1, whatever the photos. After that, a combo of 4 becomes 5
    // without the effect, 6 at strength 1 or 2 and 7 at strength 3.
    combo = state_ == State::COMBO ? combo + 1 + kComboEffect.pick({1, 1, 2}, 0) : 1;
    state_ = State::COMBO;
    comboMaxInterVal_ = ComboModel::GetActiveMaxInterVal(combo);
    SetComboInterValReset();
    Sound::PlaySE_Inspration_Combo();
}

void ScoreController::SetComboInterValReset() {
    parts_.anm->play("ComboValueIdle");
    comboInterVal_ = 0;
    comboWarningInterValFlag_ = false;
}

void ScoreController::update() {
    if (state_ != State::COMBO) return;
    const bool playing =
        SelectCharacterController::Instance()->GetActiveStateKey() == SelectCharacterController::State::GAME;
    if (playing && !gameState().GameContinueFlag) comboInterVal_ += clocks().delta();
    if (parts_.test) parts_.test->setText(fmt::format("{:.2f}", comboMaxInterVal_ - comboInterVal_));

    PuzzleSystemManager& play = currentPlay();
    // Noted before the window can close below, which sets the combo to 0.
    play.MaxCombo = std::max(play.MaxCombo, play.Combo);
    // The flag is set only once half the window has passed, and then keeps the warning from
    // starting again in each frame. A window of 6 seconds warns at 3.
    if (hasReached(comboInterVal_, comboMaxInterVal_ / 2) && !std::exchange(comboWarningInterValFlag_, true)) {
        parts_.anm->play("ComboValueWarning");
    }
    if (hasReached(comboInterVal_, comboMaxInterVal_)) {
        state_ = State::IDLE;
        play.Combo = 0;
    }
}

void ComboView::SetCombo(int comboValue) {
    if (std::exchange(comboValue_, comboValue) == comboValue) return;
    parts_.scoreValueText->setText(comboValue > 0 ? std::to_string(comboValue) : "");
    parts_.scoreValueTextComboString->setText(comboValue > 0 ? "いいね" : "");
    parts_.scoreValueTextPop->play();
}

} // namespace morvex
