/*
 * Records the effect number of a newly placed photo in the global state and later works out from
 * that state whether an effect applies and how strongly. The last number passed on is kept apart
 * from the numbers in the slots, and an effect can be present through either. OnNum also adjusts
 * some rules at once, while the rest are settled when a play starts.
 */
#include "puzzle/photo_effects.hpp"

#include "backend/events/event_data.hpp"
#include "engine/ui/image.hpp"
#include "foundation/common.hpp"
#include "foundation/state/game_system_manager.hpp"

namespace morvex {
namespace {

// PhotoEffect::pick uses strength - 1 as an index into three values, so this limit must not exceed
// 3.
constexpr int kFullStrength = 3;

int slotsWith(int number) {
    return static_cast<int>(std::ranges::count(gameState().PhotoEffectNum_, number));
}

bool isPlaced(std::optional<int> number) {
    return number && (gameState().PhotoEffectNum == number || slotsWith(*number) > 0);
}

} // namespace

bool PhotoEffect::isPresent() const {
    return gameState().EventMode && (isPlaced(basic) || isPlaced(strong));
}

int PhotoEffect::strength() const {
    if (!gameState().EventMode) return 0;
    // For kScoreEffect, two slots with 3 give 2, and a 16 gives 3 even if it was just the last one
    // placed. A 3 that lies in no slot gives 0.
    return isPlaced(strong) ? kFullStrength : std::min(slotsWith(basic), kFullStrength);
}

void EventRuleNumChangeController::OnNum(int effect, std::optional<int> armedSlot) {
    if (effect == kNoPhotoEffect) return;
    GameSystemManager& state = gameState();
    state.PhotoEffectNum = effect;
    if (armedSlot) state.PhotoEffectNum_.at(*armedSlot) = effect;

    if (effect == kPlainPhotoEffect) {
        state.SetChainCount = Common::GIVING_SCORE_CHAIN_COUNT;
        state.PhotoEfectMaxSpeedVal = 1.5f;
        state.PhotoContinuePossibleCount = Common::CONTINUE_POSSIBLE_COUNT;
    } else if (effect == kChainOfFourEffect.basic) {
        state.SetChainCount = Common::GIVING_SCORE_CHAIN_PHOTO_EFFECT_COUNT;
    } else if (effect == kContinueEffect.basic) {
        // This can lower the limit to 3 but never raises it: 5 becomes 3, and 2 stays 2.
        state.PhotoContinuePossibleCount = std::min(state.PhotoContinuePossibleCount, 3);
    }
}

void EventRuleNumChangeController::EventNum() {
    gameState().EventRuleNum = currentEvent().GameRule != 0 ? currentEvent().GameRule : 1;
}

void EventRuleNumChangeController::EventBackChange() {
    parts_.EventStage->picture = currentEvent().OfficeImage;
    parts_.EventBanner->picture = currentEvent().Banner;
}

} // namespace morvex
