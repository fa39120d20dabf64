// The rules that the game relies on in the tables of characters, skills, events, photos and missions.

#include "foundation/common.hpp"
#include "foundation/master/item_records.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/master/stage_records.hpp"
#include "support/engine_test.hpp"

namespace morvex {
namespace {

using ItemTables = EngineTest;

// Ids run from 1 to 16 without a gap, and the character with id n carries the n-th job rank as its
// name. The event character comes last, after the ranks.
TEST_F(ItemTables, CharactersAreTheJobRanksInRisingOrderAndTheEventCharacter) {
    ASSERT_EQ(masterTable<CharacterRecord>().Rows(), 16);
    const CharacterRecord* below = nullptr;
    for (const auto& character : masterTable<CharacterRecord>()) {
        SCOPED_TRACE(character.name);
        // The first row has no predecessor and must have id 1; each later id is one more than the
        // last.
        ASSERT_EQ(character.id, below ? below->id + 1 : 1);
        EXPECT_EQ(character.sortNumber, character.id);
        EXPECT_THAT(character.rarityId, testing::AnyOf(1, 2, 3, 4, 5));
        EXPECT_TRUE(masterTable<CharacterSkillRecord>().Find(character.skillId));
        // A name that is not among the ranks gives the length of the list. With fifteen ranks that
        // is 15, which is just what id 16 needs, so the event character passes as well.
        EXPECT_EQ(std::ranges::find(kJobRanks, character.name) - kJobRanks.begin(), character.id - 1);
        // The event character lies beyond the ranks and need not score or earn more than the
        // highest of them.
        if (below && character.id <= std::ssize(kJobRanks)) {
            EXPECT_GT(character.baseScore, below->baseScore);
            EXPECT_GT(character.baseCoin, below->baseCoin);
        }
        below = &character;
    }
    for (const auto& outcome : masterTable<GachaRecord>())
        EXPECT_TRUE(masterTable<CharacterRecord>().Find(outcome.characterId)) << outcome.id;
}

// The five kinds repeat in the same order at each strength. Slot 7, for example, is skill 8: 7 % 5
// = 2 makes it a bomb, and 7 / 5 + 1 = 2 gives its strength.
TEST_F(ItemTables, SkillsAreFiveKindsInThreeStrengthsAndNoSkill) {
    using namespace Common;
    constexpr std::array kKinds = {SKILL_ID_RAINBOW_BLOCK, SKILL_ID_BIG_BLOCK, SKILL_ID_BOMB, SKILL_ID_COLOR_CHANGE,
                                   SKILL_ID_DELETE_LINE};
    ASSERT_EQ(masterTable<CharacterSkillRecord>().Rows(), 16);
    for (int slot = 0; slot < 15; ++slot) {
        const auto& skill = masterRecord<CharacterSkillRecord>(slot + 1);
        EXPECT_EQ(skill.skillID, kKinds[slot % 5]) << skill.name;
        EXPECT_EQ(skill.skillValue, slot / 5 + 1) << skill.name;
    }
    EXPECT_EQ(masterRecord<CharacterSkillRecord>(16).skillID, SKILL_ID_NOT_SKILL);
    // This includes the row for no skill, so its gauge value must not be zero either.
    for (const auto& skill : masterTable<CharacterSkillRecord>()) EXPECT_GT(skill.skillGaugeValue, 0) << skill.name;
}

TEST_F(ItemTables, EveryMonthHasAnEventAndEveryRuleTwo) {
    std::map<int, int> eventsByRule;
    int month = 0;
    for (const auto& event : masterTable<EventMasterRecord>()) {
        SCOPED_TRACE(fmt::format("event {}", event.ID));
        // Event ids are the months in order, starting at 1 with no gap.
        EXPECT_EQ(event.ID, ++month);
        ++eventsByRule[event.GameRule];
        EXPECT_EQ(event.GameRuleName, masterRecord<EventGameRuleNameRecord>(event.GameRule).name);
        for (int i = 0; i < 5; ++i) {
            // The five enemies have consecutive ids. If the first is 11, the others are 12 to 15.
            EXPECT_EQ(event.EnemyID[i], event.EnemyID[0] + i);
            EXPECT_TRUE(masterTable<StressNameMasterRecord>().Find(event.EnemyID[i]));
        }
        EXPECT_TRUE(masterTable<TextMasterRecord>().Find(event.News_Title_TextID));
        EXPECT_TRUE(masterTable<TextMasterRecord>().Find(event.News_Body_TextID));
    }
    // Comparing the whole map also rules out a seventh game rule and fixes the number of events at
    // twelve.
    EXPECT_EQ(eventsByRule, (std::map<int, int>{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}));
}

TEST_F(ItemTables, PhotosCoverEveryRarityAndEffectAndTheStrongEffectsAreRarer) {
    // Two groups of effects are told apart, so that the rarities found in each can be compared
    // below.
    const auto isStrong = [](int effect) { return effect >= 10 || effect == 6; }; // 6 forgives four spilt blocks
    std::set<int> ids, rarities, effects, events, strongRarities, basicRarities;
    for (const auto& photo : masterTable<PhotoMasterRecord>()) {
        ids.insert(photo.ID);
        rarities.insert(photo.Rarity);
        effects.insert(photo.Effect);
        events.insert(photo.EventID);
        (isStrong(photo.Effect) ? strongRarities : basicRarities).insert(photo.Rarity);
    }
    EXPECT_EQ(masterTable<PhotoMasterRecord>().Rows(), 151);
    // The set drops duplicates. Together with the row count of 151, this shows that the ids 0 to
    // 150 occur once each.
    ASSERT_TRUE(std::ranges::equal(ids, std::views::iota(0, 151)));
    EXPECT_TRUE(std::ranges::equal(rarities, std::views::iota(1, 6)));
    // Must stop the test on failure: with effects 0 to 17 present, both rarity sets have an entry,
    // and the next check reads one from each.
    ASSERT_TRUE(std::ranges::equal(effects, std::views::iota(0, 18)));
    // The sets are sorted, so this compares the lowest rarity of a strong effect with the highest
    // of a basic one. The two groups may meet at one rarity but not overlap further.
    EXPECT_GE(*strongRarities.begin(), *basicRarities.rbegin());
    EXPECT_GT(events.size(), 1u);
    // Event 0 needs no row in the event table; other numbers must lead to one.
    for (int event : events) EXPECT_TRUE(event == 0 || masterTable<EventMasterRecord>().Find(event)) << event;
}

TEST_F(ItemTables, EveryMissionGroupHasRisingStepsThatPayMoney) {
    std::map<int, std::vector<int>> targetsByGroup;
    for (const auto& mission : masterTable<MissionRecord>()) {
        SCOPED_TRACE(mission.missionName);
        // From this group on, the missions keep their target in the second condition value.
        const bool countsSkills = mission.missionGroupId >= Common::MISSION_GROUP_ID_TOTAL_BOMB_SKILL_USE_COUNT;
        const int target = countsSkills ? mission.conditionValue2 : mission.conditionValue;
        auto& targets = targetsByGroup[mission.missionGroupId];
        // A group's first target must be above zero, and each later one above the one before it,
        // in table order.
        EXPECT_GT(target, targets.empty() ? 0 : targets.back());
        targets.push_back(target);
        // The target has just been added, so the order number counts from 1 within its group: the
        // third mission has 3.
        EXPECT_EQ(mission.orderNumber, std::ssize(targets));
        EXPECT_EQ(mission.givingItemTypeId, Common::MISSION_GIVING_ITEM_TYPE_ITEM);
        EXPECT_THAT(mission.description, testing::HasSubstr(std::to_string(target)));
        EXPECT_THAT(mission.givingItemDescription, testing::HasSubstr(fmt::format("{}コイン", mission.amount)));
    }
    // Looking up a missing group creates an empty one, which fails here. A total of 15 afterwards
    // therefore means that no group lies outside 1 to 15.
    for (int group = 1; group <= 15; ++group) EXPECT_GE(targetsByGroup[group].size(), 3u) << group;
    EXPECT_EQ(targetsByGroup.size(), 15u);
}

} // namespace
} // namespace morvex
