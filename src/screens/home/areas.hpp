#pragma once

#include "foundation/common.hpp"
#include "foundation/player/user_data.hpp"

namespace morvex {

/// Area n holds the stages 10n - 9 to 10n, and goes with job rank and character n.
inline constexpr int kStagesPerArea = 10;
inline constexpr int kAreas = Common::kLastMainStage / kStagesPerArea;

constexpr bool opensArea(int stageId) {
    return stageId % kStagesPerArea == 1;
}

constexpr bool endsArea(int stageId) {
    return stageId % kStagesPerArea == 0;
}

constexpr int stageIdOf(int area, int number) {
    return (area - 1) * kStagesPerArea + number;
}

/// What lies before the first stage or after the last one counts to the nearest area.
constexpr int areaOf(int stageId) {
    return std::clamp((stageId - 1) / kStagesPerArea + 1, 1, kAreas);
}

/// How far the player has come. It limits the map, the carousel, the skill choice and the skill shop.
inline int playerArea() {
    return areaOf(userDto().StageClearMaxID);
}

} // namespace morvex
