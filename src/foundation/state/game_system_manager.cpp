/*
 * Turns the chosen character's skill item into skill parameters, tracks open windows, picks the
 * indicator's picture and words service errors. SetSkillID decodes the item number and passes the
 * result to SetSkillParams, which stores it for the play. The window calls share openWindows_,
 * whose references turn empty when a window is destroyed, so a window that was never closed stops
 * counting.
 */
#include "foundation/state/game_system_manager.hpp"

#include "engine/core/random.hpp"
#include "foundation/common.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/text/text.hpp"

namespace morvex {
namespace {

// The skill items come as five kinds in strength 1, the same five in strengths 2 and 3, and then "no skill".
constexpr int kSkillKinds = 5;
using Common::kNoSkillItem;

} // namespace

// Works from whatever MasterCharacterSkillMaster::record() holds at the call. An id out of range
// leaves the previous skill and its values in force.
void GameSystemManager::SetSkillID() {
    const int item = MasterCharacterSkillMaster::record().id;
    if (item < 1 || item > kNoSkillItem) return;
    // Handled before the arithmetic below, which would otherwise take it for one of the five
    // kinds.
    if (item == kNoSkillItem) return SetSkillParams(Common::SKILL_ID_NOT_SKILL, 0, 0);

    // Item 8 gives 7 / 5 + 1 = strength 2 and 7 % 5 = 2, a bomb with both values 2. Subtracting 1
    // first keeps item 5 in strength 1.
    const int strength = (item - 1) / kSkillKinds + 1;
    switch ((item - 1) % kSkillKinds) {
    case 0: return SetSkillParams(Common::SKILL_ID_RAINBOW_BLOCK, strength, 0);
    case 1: return SetSkillParams(Common::SKILL_ID_BIG_BLOCK, strength, 1);
    case 2: return SetSkillParams(Common::SKILL_ID_BOMB, strength, strength);
    case 3: return SetSkillParams(Common::SKILL_ID_COLOR_CHANGE, strength, 3);
    case 4: return SetSkillParams(Common::SKILL_ID_DELETE_LINE, strength, 0);
    }
}

// Only the pair of the chosen skill is written; the others keep what an earlier choice left, so
// read a pair only when SelectCharacterSkillId names its skill. "No skill" matches no case and
// changes the id alone.
void GameSystemManager::SetSkillParams(int skill, int value1, int value2) {
    SelectCharacterSkillId = skill;
    const auto setBoth = [&](int& first, int& second) {
        first = value1;
        second = value2;
    };
    switch (skill) {
    case Common::SKILL_ID_BOMB: return setBoth(BombBlockSkillValue, BombBlockSkillValue2);
    case Common::SKILL_ID_COLOR_CHANGE: return setBoth(ChangeColorSkillValue, ChangeColorSkillValue2);
    case Common::SKILL_ID_DELETE_LINE: return setBoth(DeleteLineSkillValue, DeleteLineSkillValue2);
    case Common::SKILL_ID_BIG_BLOCK: return setBoth(BigBlockSkillValue, BigBlockSkillValue2);
    case Common::SKILL_ID_RAINBOW_BLOCK: return setBoth(RainbowBlockSkillValue, RainbowBlockSkillValue2);
    }
}

// A window is held at most once, so a single WindowClose is enough to remove it.
bool GameSystemManager::WindowOpen(const Referable& window) {
    if (isWindowOpen(window)) return false;
    // Entries of destroyed windows are dropped only here, so the list can hold empty references
    // until the next window opens.
    std::erase_if(openWindows_, [](const auto& open) { return !open; });
    openWindows_.emplace_back(window);
    return true;
}

bool GameSystemManager::WindowClose(const Referable& window) {
    return std::erase(openWindows_, Ref<const Referable>(window)) > 0;
}

bool GameSystemManager::isWindowOpen(const Referable& window) const {
    // Compares addresses, so an emptied reference matches no window.
    return std::ranges::any_of(openWindows_, [&](const auto& open) { return open.get() == &window; });
}

// Skips emptied references: three entries with one window destroyed count as 2.
int GameSystemManager::OpenWindowNum() const {
    return static_cast<int>(std::ranges::count_if(openWindows_, [](const auto& open) { return bool(open); }));
}

void GameSystemManager::pickIndicatorPicture() {
    IndicatorStressImage = randomInt(0, Common::kStressKinds);
}

Picture GameSystemManager::indicatorPicture() const {
    // Pictures are numbered from 1 and the index from 0, so index 2 shows picture 3. The unpicked
    // -1 is raised to 0 and shows picture 1.
    return Common::LargeStressPicture(std::max(IndicatorStressImage, 0) + 1);
}

// Names are compared exactly, and one without a match is returned as it came.
std::string GameSystemManager::ErrorCodeCheck(std::string_view errorName, bool aboutName) {
    // The service refuses any bad argument so, a name only among them.
    if (errorName == "InvalidParams") return textOf(aboutName ? "Nickname/Pop/Failure" : "Request/Error/InvalidParams");
    if (errorName == "NameNotAvailable") return textOf("Nickname/Pop/Failure_same");
    if (errorName == "AccountDeleted") return "少し時間をおいてから再び起動してください";
    if (errorName == "ServiceUnavailable") return "サービスが利用できません";
    if (errorName == "LeaderboardVersionNotAvailable") return "通信に失敗しました。\n再読み込みをしてください。";
    return std::string(errorName);
}

} // namespace morvex
