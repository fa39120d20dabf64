/*
 * Checks the game state shared between scenes and the enciphered photo archive. The state tests
 * choose items, open windows and translate error names, then read the result back. The archive
 * tests go from the bare cipher stream over bytes in memory up to the resources, which open the
 * packaged archive with the password from the settings. Failures that are reported rather than
 * thrown are collected with takeProblems().
 */
#include "engine/files/files.hpp"
#include "engine/files/settings.hpp"
#include "foundation/common.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/state/resources.hpp"
#include "foundation/state/seekable_aes_stream.hpp"
#include "foundation/text/text.hpp"
#include "support/engine_test.hpp"

namespace morvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using GameStateTest = EngineTest;
using ArchiveTest = EngineTest;

TEST_F(GameStateTest, ASkillItemSetsItsKindAndStrengthAndLeavesTheOtherKinds) {
    GameSystemManager& state = gameState();
    // Selecting only marks the item; SetSkillID then carries its kind and strength into the state,
    // so the two calls must come in this order.
    const auto choose = [&](int item) {
        MasterCharacterSkillMaster::select(item);
        state.SetSkillID();
        return state.SelectCharacterSkillId;
    };
    EXPECT_EQ(choose(11), Common::SKILL_ID_RAINBOW_BLOCK);
    EXPECT_EQ(choose(7), Common::SKILL_ID_BIG_BLOCK);
    EXPECT_EQ(choose(13), Common::SKILL_ID_BOMB);
    EXPECT_EQ(choose(9), Common::SKILL_ID_COLOR_CHANGE);
    EXPECT_EQ(choose(15), Common::SKILL_ID_DELETE_LINE);
    // Up to here one problem has been reported, and the kind is still the one that item 15 set.
    EXPECT_EQ(choose(17), Common::SKILL_ID_DELETE_LINE);
    EXPECT_EQ(takeProblems().size(), 1);
    EXPECT_EQ(choose(16), Common::SKILL_ID_NOT_SKILL);

    // Read after all the choices, so each pair has to survive the choices of other kinds and the
    // one of no skill.
    EXPECT_EQ(std::pair(state.RainbowBlockSkillValue, state.RainbowBlockSkillValue2), std::pair(3, 0));
    EXPECT_EQ(std::pair(state.BigBlockSkillValue, state.BigBlockSkillValue2), std::pair(2, 1));
    EXPECT_EQ(std::pair(state.BombBlockSkillValue, state.BombBlockSkillValue2), std::pair(3, 3));
    EXPECT_EQ(std::pair(state.ChangeColorSkillValue, state.ChangeColorSkillValue2), std::pair(2, 3));
    EXPECT_EQ(std::pair(state.DeleteLineSkillValue, state.DeleteLineSkillValue2), std::pair(3, 0));
}

TEST_F(GameStateTest, TheWindowCountIsWhatIsReallyOpen) {
    Object& shop = scenes().active().child("Shop");
    Object& help = scenes().active().child("Help");
    EXPECT_EQ(gameState().OpenWindowNum(), 0);

    // The shop is opened twice but counts once, so three calls give two windows.
    for (Object* window : {&shop, &shop, &help}) gameState().WindowOpen(*window);
    EXPECT_EQ(gameState().OpenWindowNum(), 2);
    EXPECT_TRUE(gameState().WindowClose(help));
    // Closing a window that is no longer open is refused and leaves the count as it was.
    EXPECT_FALSE(gameState().WindowClose(help));
    EXPECT_EQ(gameState().OpenWindowNum(), 1);
    gameState().WindowClose(shop);
    EXPECT_EQ(gameState().OpenWindowNum(), 0);

    // The shop goes away with its scene without ever being closed, and must not be counted
    // afterwards.
    gameState().WindowOpen(shop);
    scenes().defineScene("Next", [](Object&) {});
    scenes().load("Next");
    frames(1);
    EXPECT_EQ(gameState().OpenWindowNum(), 0);
}

TEST_F(GameStateTest, OnlyKnownErrorNamesAreReworded) {
    EXPECT_EQ(GameSystemManager::ErrorCodeCheck("NameNotAvailable"), textOf("Nickname/Pop/Failure_same"));
    // The same code is worded differently when the request was about a name.
    EXPECT_EQ(GameSystemManager::ErrorCodeCheck("InvalidParams", /*aboutName=*/true), textOf("Nickname/Pop/Failure"));
    EXPECT_EQ(GameSystemManager::ErrorCodeCheck("InvalidParams"), textOf("Request/Error/InvalidParams"));
    // A name without a text of its own comes back unchanged.
    EXPECT_EQ(GameSystemManager::ErrorCodeCheck("ItemNotFound"), "ItemNotFound");
}

// The cipher stream owns the memory stream beneath it. Password and archive name both go into the
// key, so the name must be the one the archive was enciphered under.
std::unique_ptr<Stream> photoCipherOver(std::string bytes) {
    auto base = std::make_unique<MemoryStream>(std::move(bytes));
    return std::make_unique<SeekableAesStream>(std::move(base), settings().text("archivePassword"), kPhotoArchive);
}

std::string readAt(Stream& stream, std::uint64_t position, std::size_t count) {
    std::string bytes(count, '\0');
    stream.seek(position);
    // A read may stop at the end of the stream, so the result can be shorter than `count`.
    bytes.resize(stream.read(bytes));
    return bytes;
}

// The expected bytes come from the openssl command: `dgst -sha1` a hundred times over password and name for the key,
// then `enc -aes-128-ecb -nopad` over the counter blocks 1 to 3, 256 and 257.
TEST_F(ArchiveTest, TheKeystreamIsRightFromAnyPosition) {
    const std::string first =
        "d8428e97b1a5da3b3b6974e16ce2b6aa18f26c935fa40c290febaa8c64d3d516f410abbea0d32830f4b05ed2d33b5492";
    const std::string last = "af4deb916d212be094d505eeca00b4c4b158181df422b5d6abc92127e2d56a83";
    // Zero bytes read through the cipher give the bare keystream, here 257 blocks of it.
    const auto stream = photoCipherOver(std::string(257 * 16, '\0'));
    // Block 255, counted from zero, uses counter 256, so the counter has to carry beyond one byte.
    // Of the 100 bytes asked for only 4112 - 4080 = 32 are left, which are the 64 digits of
    // `last`.
    EXPECT_EQ(toHex(readAt(*stream, 255 * 16, 100)), last);
    EXPECT_EQ(toHex(readAt(*stream, 0, 48)), first);
    // Starts in the middle of a block and ends in the next: byte 8 is hex digit 16, and 16 bytes
    // are 32 digits.
    EXPECT_EQ(toHex(readAt(*stream, 8, 16)), first.substr(16, 32));

    // 17 bytes from position 13 cover bytes 13 to 29 and so cross the block border at 16.
    stream->seek(13);
    stream->write(std::string_view("across two blocks"));
    EXPECT_EQ(readAt(*stream, 13, 17), "across two blocks");
}

TEST_F(ArchiveTest, ThePackagedArchiveGivesEveryPhotoInAnyOrder) {
    const auto archive = resources().readArchive(kPhotoArchive);
    ASSERT_TRUE(archive);
    // A second request hands back the archive that is already open.
    EXPECT_EQ(resources().readArchive(kPhotoArchive), archive);
    // Going backwards makes the reader seek instead of running through the file once.
    for (const PhotoMasterRecord& photo : masterTable<PhotoMasterRecord>() | std::views::reverse) {
        EXPECT_TRUE(resources().photo(photo.FilePass));
        EXPECT_TRUE(resources().photo(photo.FilePass_S).load());
    }
    EXPECT_FALSE(resources().photo("Picture/Photo/none"));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("none.png")));
}

TEST_F(ArchiveTest, AFailedOpenIsReportedAndTriedAgain) {
    EXPECT_FALSE(resources().readArchive(""));
    EXPECT_FALSE(resources().readArchive("videos"));
    // The two failed requests leave a single problem between them.
    EXPECT_THAT(takeProblems(), ElementsAre(StartsWith("OBB request failed: ")));

    const std::string password = settings().text("archivePassword");
    // The wrong password turns the archive into noise. That failure must not be remembered, or the
    // photo would still be missing once the password is right again.
    settings().set("archivePassword", "another");
    EXPECT_FALSE(resources().photo("Picture/Photo/P001"));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("damaged")));
    settings().set("archivePassword", password);
    EXPECT_TRUE(resources().photo("Picture/Photo/P001"));
}

TEST_F(ArchiveTest, DamageIsAnErrorAndSparesTheOtherPhotos) {
    std::string bytes = readFile(dataPath("Android/ephotos")).value();
    // A ZIP archive has its directory at the end, so neither an empty file nor the first half can
    // be opened.
    for (const std::size_t length : {std::size_t(0), bytes.size() / 2})
        EXPECT_THROW(ZipArchive(photoCipherOver(bytes.substr(0, length))), FileError);

    // The deciphered copy serves only to find the place. The keystream is combined byte by byte,
    // so the same offset in the enciphered bytes belongs to the same photo, and one flipped bit
    // there harms nothing else.
    const std::string plain = readAt(*photoCipherOver(bytes), 0, bytes.size());
    bytes.at(plain.find("P001.png") + 500) ^= 1;
    ZipArchive archive(photoCipherOver(bytes));
    EXPECT_THROW(archive.read("P001.png"), FileError);
    EXPECT_THAT(archive.read("P002.png").value(), StartsWith("\x89PNG"));
}

} // namespace
} // namespace morvex
