/*
 * Works out a play's coins from its score and shows them late, with a separate timer for each new
 * value.
 */
#include "puzzle/scoring/coins.hpp"

#include "engine/ui/text.hpp"
#include "foundation/master/item_records.hpp"
#include "puzzle/blocks/block_controller.hpp"
#include "puzzle/play_manager.hpp"

namespace morvex {

void CoinModel::SetChainCoin(const Chain& blockData) {
    PuzzleSystemManager& play = currentPlay();
    float weight = 0;
    for (const DragBlockDto& entry : blockData) weight += entry.Block->blockBaseCoinValue;
    // Set afresh from the score, so earlier bonuses do not pile up. Score 500, weight 3 and
    // baseCoin 1.5 give 504, as the 4.5 is cut to 4.
    play.GivingCoinValue = play.Score + static_cast<int>(weight * play.SelectMasterCharacterDto().baseCoin);
}

void CoinView::SetCoin(int coin) {
    if (std::exchange(newestCoin_, coin) == coin) return;
    after(2, [this, coin] {
        coin_ = coin;
        parts_.coinValueText->setText(std::to_string(coin));
    });
}

void CoinView::update() {
    if (coin_ != newestCoin_) parts_.coinAnimation->play();
}

} // namespace morvex
