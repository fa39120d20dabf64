#pragma once

#include "foundation/base/singleton.hpp"
#include "puzzle/chain/drag_block.hpp"

namespace morvex {

class Text;
class TextPop;

namespace CoinModel {
/// A play's coins are its score, and the bonus for the rainbow blocks of its last erase if that was a chain.
void SetChainCoin(const Chain& blockData);
} // namespace CoinModel

/// Shows the play's coins as they were two seconds ago; the label stays swollen while it lags.
class CoinView : public BaseView<CoinView> {
public:
    struct Setup {
        Ref<Text> coinValueText;
        Ref<TextPop> coinAnimation;
    };
    explicit CoinView(Setup parts) : parts_(std::move(parts)) {}

    void SetCoin(int coin);

private:
    void update() override;

    Setup parts_;
    int coin_ = 0;
    int newestCoin_ = 0;
};

} // namespace morvex
