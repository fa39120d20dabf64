/*
 * Runs the engine on a temporary profile folder and checks what it keeps there: device id,
 * preferences, save entries and settings. A test writes through the global accessors or plants a
 * damaged file, then restart() builds a new engine on the same folder, so that what is read next
 * comes from disk. Problems gather until takeProblems() fetches them, and tear-down expects none
 * left, so a test that provokes one has to take it itself.
 */
#include "engine/files/profile.hpp"
#include "engine/files/settings.hpp"
#include "support/engine_test.hpp"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <csignal>

namespace morvex {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    // Going past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error instead, so it has to be ignored before the limit drops.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit shrinks. The hard one stays as it was, because a process without
        // privileges could not raise it again.
        const rlimit small{8, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    // The reverse order of the constructor: the limit goes back up while the signal is still
    // ignored.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit before_{};
};

class ProfileTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(takeProblems(), IsEmpty()); }

    // The old engine must be gone before the new one opens the folder, as a folder in use is
    // refused.
    void restart() {
        engine.reset();
        engine.emplace(EngineOptions{.profile = folder.path()});
    }

    // Declared before the engine, which takes its path when built and must be destroyed before the
    // folder is.
    TempFolder folder;
    std::optional<Engine> engine{std::in_place, EngineOptions{.profile = folder.path()}};
};

TEST_F(ProfileTest, KeepsItsContentsAcrossARestartAndNoSaveTextInTheClear) {
    const std::string deviceId = profile().deviceId();
    preferences().setInt("Stamina", -3);
    preferences().setString("DisplayName", "社畜子");
    saveFile().write("kept", "secret words");
    saveFile().write("dropped", "");
    saveFile().remove("dropped");
    restart();

    EXPECT_EQ(profile().deviceId(), deviceId);
    EXPECT_EQ(preferences().getInt("Stamina"), -3);
    EXPECT_EQ(preferences().getString("DisplayName"), "社畜子");
    // A value of the other type counts as absent, so the caller's fallback of 7 comes back.
    EXPECT_EQ(preferences().getInt("DisplayName", 7), 7);
    EXPECT_EQ(saveFile().read("kept"), "secret words");
    EXPECT_FALSE(saveFile().exists("dropped"));
    EXPECT_THAT(*readFile(folder / "save.json"), AllOf(Not(HasSubstr("secret")), Not(HasSubstr("736563726574"))));
    // The temporary folder lasts until the end of the whole expression, so it still exists while
    // the second profile uses it.
    EXPECT_NE(Profile(TempFolder().path()).deviceId(), deviceId);
}

TEST_F(ProfileTest, RefusesASecondGame) {
    EXPECT_THAT([&] { Profile second(folder.path()); }, ThrowsMessage<FileError>(HasSubstr("another game")));
}

TEST_F(ProfileTest, SetsEachDamagedFileAsideWithoutOverwritingAnEarlierOne) {
    for (const std::string name : {"preferences.json", "save.json", "device-id", "save.key"}) {
        // The first text is cut off, the second is valid JSON but no object. They take the names
        // name.damaged and name.damaged-2 in that order, and each restart may report just one
        // problem.
        for (const std::string damage : {R"({"half": "writ)", "[1]"}) {
            writeFileWhole(folder / name, damage);
            restart();
            EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(name + " is damaged")));
        }
        EXPECT_EQ(readFile(folder / (name + ".damaged")), R"({"half": "writ)");
        EXPECT_EQ(readFile(folder / (name + ".damaged-2")), "[1]");
    }
}

TEST_F(ProfileTest, SetsAsideAnEntryThatWasAlteredOrMovedAndKeepsTheRest) {
    saveFile().write("sound", "1");
    saveFile().write("altered", "2");
    auto entries = nlohmann::json::parse(*readFile(folder / "save.json"));
    auto& altered = entries["altered"].get_ref<std::string&>();
    // The reference points into the parsed entries, so this changes them in place. The length
    // stays the same: a final '0' becomes '1', anything else becomes '0'.
    altered.back() = altered.back() == '0' ? '1' : '0';
    // A sound text under a foreign key has to be refused too, so an entry is valid only under the
    // key it was written for.
    entries["moved"] = entries["sound"];
    entries["short"] = "zz";
    writeFileWhole(folder / "save.json", entries.dump());
    restart();

    // An entry is judged when it is read, not at the restart; otherwise the first takeProblems()
    // would return all three. Its text is kept unchanged under key.damaged.
    for (const std::string key : {"altered", "moved", "short"}) {
        EXPECT_EQ(saveFile().read(key), std::nullopt);
        EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(key)));
        EXPECT_FALSE(saveFile().exists(key));
        EXPECT_EQ(nlohmann::json::parse(*readFile(folder / "save.json"))[key + ".damaged"], entries[key]);
    }
    EXPECT_EQ(saveFile().read("sound"), "1");
}

TEST_F(ProfileTest, AFullDiskIsReportedAndLeavesTheOldFile) {
    saveFile().write("key", "old");
    // The lambda ends the life of the limit as soon as the write has returned, so the checks and
    // the restart can write normally.
    const bool written = [] {
        const FullDisk full;
        return saveFile().write("key", "new");
    }();
    EXPECT_FALSE(written);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("cannot write")));
    EXPECT_FALSE(exists(folder / "save.json.tmp"));
    restart();
    EXPECT_EQ(saveFile().read("key"), "old");
}

TEST_F(ProfileTest, ItsSettingsOverrideTheDefaults) {
    EXPECT_FALSE(settings().flag("developer"));
    const std::string password = settings().text("archivePassword");
    writeFileWhole(folder / "settings.json", R"({"developer": true})");
    restart();
    EXPECT_TRUE(settings().flag("developer"));
    EXPECT_EQ(settings().text("archivePassword"), password);
}

TEST_F(ProfileTest, AnUnknownSettingIsAProblemOfOneLineAndTheOthersStillCount) {
    // In the raw string \n is a JSON escape, so the parsed name holds a real line break, which the
    // message has to escape again to stay on one line.
    writeFileWhole(folder / "settings.json", R"({"devel\noper": "hush", "developer": true})");
    restart();
    EXPECT_THAT(takeProblems(), ElementsAre(AllOf(HasSubstr("settings.json"), HasSubstr(R"(no setting "devel\noper")"),
                                                  Not(HasSubstr("\n")), Not(HasSubstr("hush")))));
    EXPECT_TRUE(settings().flag("developer"));
}

TEST(SettingsTest, ABadFileGivesOneLineThatShowsNoValue) {
    const TempFolder folder;
    for (const auto& [text, complaint] : std::map<std::string, std::string>{
             {R"({"developer": "hush"})", R"("developer" must be true or false)"},
             {R"({"archivePassword": ["hush"]})", R"("archivePassword" cannot be array)"},
             {R"({"archivePassword": "hush)", "not a valid JSON object"},
             {"[]", "not a valid JSON object"},
         }) {
        writeFileWhole(folder / "settings.json", text);
        // Unlike an unknown name, which is only a problem, these stop the engine from being built.
        // The word "hush" marks the value that must not show up in the message.
        EXPECT_THAT([&] { Engine engine({.profile = folder.path()}); },
                    ThrowsMessage<SettingsError>(AllOf(HasSubstr("settings.json"), HasSubstr(complaint),
                                                       Not(HasSubstr("\n")), Not(HasSubstr("hush")))));
    }
}

} // namespace
} // namespace morvex
