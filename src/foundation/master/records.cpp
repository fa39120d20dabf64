/*
 * Converts the cells of enumerated columns by their position in a list of names, and finds a
 * character's rank bonus by name. Both searches compare the exact text. An unknown enumerator name
 * throws, while an unknown character name is an ordinary empty answer.
 */
#include "foundation/master/sound_records.hpp"
#include "foundation/master/stage_records.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace morvex {
namespace {

// The index of the name becomes the enumerator's value, so a list has to follow its enum's values
// from 0 upwards without gaps. In the list None, Equals, ValueUp, ValueDown, the cell "ValueUp"
// gives 2, while "valueup" or an empty cell throws.
template <class Enum>
Enum parseEnumerator(std::string_view cell, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, cell);
    if (found == names.end())
        throw std::invalid_argument(fmt::format("\"{}\" is none of {}", cell, fmt::join(names, ", ")));
    return static_cast<Enum>(found - names.begin());
}

} // namespace

// The position counts here, from "VoiceType" at 0 to "SE" at 23. A name inserted in the middle
// shifts all that follow, so the enum has to change in step.
void parseCell(std::string_view cell, VoiceTypes& field) {
    field = parseEnumerator<VoiceTypes>(cell, {"VoiceType",
                                               "CompanyCall",
                                               "TitleCall",
                                               "SaveFileSelect",
                                               "TutorialCall",
                                               "MissionStartCall",
                                               "GroundReturn",
                                               "HighScoreCall",
                                               "DigSoil",
                                               "EmergencySituationCall",
                                               "FuelDisappeared",
                                               "TempRises",
                                               "Damaged",
                                               "DeepArrival",
                                               "CargoFull",
                                               "MissionClear",
                                               "StartRoulette",
                                               "RouletteResult",
                                               "BuyItem",
                                               "GetItem",
                                               "GameOver",
                                               "Completed",
                                               "BGM",
                                               "SE"});
}

void parseCell(std::string_view cell, VoiceConditionTypes& field) {
    field = parseEnumerator<VoiceConditionTypes>(cell, {"None", "Equals", "ValueUp", "ValueDown"});
}

// `rankBonus` runs parallel to `kJobRanks`: the name at index 2 gets `rankBonus[2]`. The empty
// answer lets a caller tell a character without a rank from one whose bonus is 0.
std::optional<int> clear_bonusRecord::rankBonusOf(std::string_view characterName) const {
    const auto rank = std::ranges::find(kJobRanks, characterName);
    if (rank == kJobRanks.end()) return std::nullopt;
    return rankBonus[rank - kJobRanks.begin()];
}

} // namespace morvex
