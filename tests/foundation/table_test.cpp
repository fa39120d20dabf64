/*
 * Checks how sheets of text cells become typed records. The table tests build sheets with a header
 * row, a row of notes and then data, which makes the first data row number 3 in error messages;
 * they look records up by key or by position. The record tests fill each cell with its own column
 * number, so the value of a field tells which column it was read from.
 */
#include "foundation/master/item_records.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/master/sound_records.hpp"
#include "foundation/master/stage_records.hpp"

#include <gmock/gmock.h>

namespace morvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

// The width of the header decides how many columns the table has; the rows may be shorter or
// longer.
Sheet sheetOf(std::size_t columns, const Sheet& rows) {
    Sheet sheet{std::vector<std::string>(columns, "name"), {"notes are never read"}};
    sheet.insert(sheet.end(), rows.begin(), rows.end());
    return sheet;
}

/// A record whose every cell holds the number of its column.
template <class Record>
Record numbered(std::size_t columns) {
    // Fits only records whose columns accept plain numbers; a text field gets the digits, as in
    // "7".
    std::vector<std::string> cells;
    for (std::size_t column = 0; column < columns; ++column) cells.push_back(std::to_string(column));
    Record record;
    record.SetData(Row(cells));
    return record;
}

TEST(Table, SkipsCommentsAndEmptyRowsAndFitsTheRestToTheHeader) {
    Table<TextMasterRecord> table;
    // A leading space keeps " // key" from being a comment, and an empty key is allowed as long as
    // another cell has text. Short rows are filled up with empty cells, and "cut" in the seventh
    // column is dropped.
    table.SetData(sheetOf(6, {{"// comment", "x"}, {}, {"", ""}, {" // key", "a"}, {"", "b", "", "", "", "e", "cut"}}));
    ASSERT_EQ(table.Rows(), 2);
    EXPECT_THAT(table.Find(" // key")->Language, ElementsAre("a", "", "", "", ""));
    EXPECT_THAT(table.Find("")->Language, ElementsAre("b", "", "", "", "e"));
}

TEST(Table, FindsTheLastRecordOfAKeyAndNoneUnderZero) {
    Table<StressNameMasterRecord> table;
    // " +7 " is read as 7 and wins over the earlier row of that key. The row with key 0 is kept
    // and can be reached by position, but not by Find.
    table.SetData(sheetOf(2, {{"0", "zero"}, {"7", "first"}, {" +7 ", "second"}}));
    EXPECT_EQ(table.Find(7)->name, "second");
    EXPECT_EQ(table.Find(0), nullptr);
    EXPECT_EQ(table.Find(8), nullptr);
    EXPECT_EQ(table[0]->name, "zero");
    EXPECT_EQ(table[-1], nullptr);
    EXPECT_EQ(table[3], nullptr);
}

TEST(Table, ABadRowIsNamedAndLeavesTheOldRecords) {
    Table<ComboRecord> table;
    table.SetData(sheetOf(4, {{"1", "old", "-2", "0.5"}}));
    // 2147483648 is one more than an int holds. The last row is blank within the header's four
    // columns, but the text beyond them keeps it from being skipped as empty, so its blank key
    // fails.
    const Sheet badRows{
        {"2", "", "1.5", "1"}, {"2", "", "", "1"},   {"2", "", "2147483648", "1"},       {"2", "", "+-1", "1"},
        {"2", "", "1", "nan"}, {"2", "", "1", "1s"}, {"", "", "", "", "past the header"}};
    for (const auto& row : badRows)
        EXPECT_THAT(
            [&] {
                // The good row is number 3 and the bad one number 4. Although row 3 parses,
                // neither it nor anything else replaces the old record.
                table.SetData(sheetOf(4, {{"3", "", "0", "0"}, row}));
            },
            ThrowsMessage<TableParseException>(StrEq("4 行目のパースに失敗。")))
            << testing::PrintToString(row);
    // A header narrower than the record, or no rows at all, is refused as well.
    EXPECT_THROW(table.SetData(sheetOf(3, {{"1", "", "1", "1"}})), TableParseException);
    EXPECT_THROW(table.SetData({}), TableParseException);

    ASSERT_EQ(table.Rows(), 1);
    EXPECT_EQ(table.Find(1)->combo, -2);
    EXPECT_EQ(table.Find(1)->maxInterVal, 0.5f);
}

TEST(Table, ReadsEnumeratorsByNameAndBooleansInAnyCase) {
    Sheet sheet = sheetOf(12, {{"1", "Sounds/a", "SE", "ValueDown", "0", "1", "1", "2", "TRUE", "0", "0"}});
    Table<SoundMasterRecord> table;
    table.SetData(sheet);
    EXPECT_EQ(table[0]->VoiceType, VoiceTypes::SE);
    EXPECT_EQ(table[0]->ConditionType, VoiceConditionTypes::ValueDown);
    EXPECT_TRUE(table[0]->Loop);

    // Cell 8 is the one that held "TRUE". The message gains the table's name in front and the
    // offending cell behind.
    sheet.back()[8] = "yes";
    EXPECT_THAT([&] { buildMasterTable("SoundMaster", sheet); },
                ThrowsMessage<std::runtime_error>(HasSubstr("SoundMaster: 3 行目のパースに失敗。 (\"yes\"")));
}

TEST(Records, InterleavedColumnsReachTheirFields) {
    const auto stage = numbered<StageMasterRecord>(21);
    EXPECT_EQ(stage.clearScore, 3);
    // The IDs and their numbers alternate from column 5 on: ID in 5, number in 6, ID in 7 and so
    // forth.
    EXPECT_THAT(stage.clearStressID, ElementsAre(5, 7, 9, 11, 13, 15));
    EXPECT_THAT(stage.clearStressDeleteNum, ElementsAre(6, 8, 10, 12, 14, 16));
    EXPECT_EQ(stage.Morvex_ID, 20);

    const auto bonus = numbered<clear_bonusRecord>(23);
    EXPECT_THAT(bonus.clearBonus, ElementsAre(1, 3, 5, 7));
    // The ranks are asked for by their names, which run from column 8 to 22; an unknown name gives
    // no bonus instead of zero.
    EXPECT_EQ(bonus.rankBonusOf("アルバイト"), 8);
    EXPECT_EQ(bonus.rankBonusOf("会長"), 22);
    EXPECT_EQ(bonus.rankBonusOf("部外者"), std::nullopt);

    const auto shop = numbered<SkillShopRecord>(11);
    // Each offer takes three columns, the item first and the coins last: 2 to 4, 5 to 7, 8 to 10.
    EXPECT_THAT(shop.lineupItemId, ElementsAre(2, 5, 8));
    EXPECT_THAT(shop.exchangeCoin, ElementsAre(4, 7, 10));
    EXPECT_THAT(numbered<StressMasterRecord>(14).enemyID, ElementsAre(3, 5, 7, 9, 11, 13));
    EXPECT_EQ(numbered<CharacterRecord>(17).skillValue, 6);
    EXPECT_EQ(numbered<PhotoMasterRecord>(10).FilePass, "7");
    EXPECT_EQ(numbered<SkillPriceRecord>(4).Price, 3);
}

} // namespace
} // namespace morvex
