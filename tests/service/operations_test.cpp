/*
 * Drives the service's operations through a `Transport` and checks the answers, the error codes
 * and the state they leave behind. Tests on the first fixture run twice, once with the service
 * opened in process and once against a server process, both working on `service.db` in a temporary
 * folder. Two players, aoi and ren, share that transport, and some tests close the service, edit
 * its database with SQL and open it again to exercise upgrades. The second fixture opens the
 * service in memory with a clock and a drop seed of its own. Many checks pair a refused call with
 * a look at the state afterwards, so a refusal that had changed something would show.
 */
#include "service/core/names.hpp"
#include "service/protocol.hpp"
#include "service/test_data.hpp"
#include "support/server_process.hpp"
#include "support/service_player.hpp"
#include "support/temp_folder.hpp"

#include <SQLiteCpp/Database.h>

#include <fstream>

namespace morvex::service {
namespace {

using enum ErrorCode;

enum class Where { InProcess, OnServer };

// The order of the members matters. `connect()` runs while `transport` is being initialised and
// uses both `folder` and `server`, so these two have to exist by then, and the players need the
// transport. Destruction runs the other way: players, transport, server, and the folder last, when
// nothing holds its file open any more.
class Operations : public testing::TestWithParam<Where> {
protected:
    std::unique_ptr<Transport> connect() {
        // The server is started here and not by an initialiser, so `reopenAfter` gets a fresh
        // process on the same file by calling this again.
        if (GetParam() == Where::OnServer)
            server.emplace(folder.path() / "service.db", std::vector<std::string>{"--data", kTestData});
        // An empty `server` means in process, and then the path of the database takes the place of
        // an address.
        return openTransport(server ? server->address() : (folder.path() / "service.db").string(), kTestData);
    }

    /// Stops the service, changes its file behind its back and starts it again.
    void reopenAfter(const std::string& sql) {
        // The transport goes before the server it talks to. In process it is the transport that
        // holds the service, so dropping it is what closes the file there.
        transport.reset();
        server.reset();
        // The database is a temporary, closed at the end of this statement and so before the
        // service opens the file again. `OPEN_READWRITE` without the create flag makes a wrong
        // path throw instead of yielding a new, empty file.
        SQLite::Database((folder / "service.db").string(), SQLite::OPEN_READWRITE).exec(sql);
        transport = connect();
        // Players point at a transport without owning it, and the old one is gone. A test that
        // made further players before the reopening has to redirect those itself.
        aoi.transport = ren.transport = transport.get();
    }

    TempFolder folder;
    std::optional<ServerProcess> server;
    // For the server runs this initialiser also starts the process, through `connect()`.
    std::unique_ptr<Transport> transport = connect();
    Player aoi{*transport, "device of aoi"};
    Player ren{*transport, "device of ren"};
};

// The generator gives the two runs readable names, so a failing test says which way of reaching
// the service it used.
INSTANTIATE_TEST_SUITE_P(Service, Operations, testing::Values(Where::InProcess, Where::OnServer),
                         [](const auto& info) { return info.param == Where::InProcess ? "InProcess" : "OnServer"; });

// The catalog and the item share one name here. The price is the one the buyer expects to pay, and
// the service compares it with its own: Stamina at 4 MF is sold, at 3 it is answered with
// `WrongPrice`.
Json order(const std::string& item, int price, const std::string& currency = "MF") {
    return {{"catalogVersion", item}, {"itemId", item}, {"price", price}, {"currency", currency}};
}

Json drawFrom(const std::string& table) {
    return {{"CatalogVersion", "MorvexPhoto"}, {"TableId", table}};
}

// Serves both `AddUsernamePassword` and `LoginWithEmailAddress`. In a login the username may
// belong to another account than the email address, as when ren signs in as aoi.
Json registration(const Player& player, const std::string& email, const std::string& password = "open sesame") {
    return {{"username", player.id}, {"email", email}, {"password", password}};
}

/// A request of that many levels, the outermost object one of them.
std::string nested(int levels) {
    // The object counts as one level, so `nested(64)` holds 63 arrays inside each other. Pass at
    // least 2: with 1 the member "deep" would have no value and the text would not be JSON, and
    // with 0 the cast would turn -1 into a huge length.
    const auto arrays = static_cast<std::size_t>(levels - 1);
    return R"({"operation": "Nothing", "deep": )" + std::string(arrays, '[') + std::string(arrays, ']') + "}";
}

// Returns the player ids in the order of the board, so a comparison checks the ranking as well as
// who is on it. `at` throws when the member is missing, which keeps an answer without a board from
// passing for an empty one.
std::vector<std::string> playersOn(const Json& board) {
    std::vector<std::string> players;
    for (const Json& entry : board.at("leaderboard")) players.push_back(entry.at("playerId"));
    return players;
}

// The third argument of `call` is a call id. Repeating "first" brings back the first answer,
// `newlyCreated` included, while "later" is a new call that finds the account already there.
TEST_P(Operations, ADeviceKeepsItsAccountAndOnlyTheCreatingLoginIsNew) {
    const Json device = {{"deviceId", "new device"}, {"createAccount", true}};
    const Json first = aoi.call("LoginWithDevice", device, "first");
    EXPECT_EQ(first["newlyCreated"], true);
    EXPECT_EQ(aoi.call("LoginWithDevice", device, "first")["newlyCreated"], true) << "its answer had been lost";
    const Json later = aoi.call("LoginWithDevice", device, "later");
    EXPECT_EQ(later["newlyCreated"], false);
    EXPECT_EQ(later["playerId"], first["playerId"]);
    EXPECT_EQ(aoi.call("LoginWithDevice", {{"deviceId", "device of aoi"}})["newlyCreated"], false);
    aoi.adopt(later);
    // The account has been logged in to again since its creation, so coins given at each login
    // would make this 20 or more.
    EXPECT_EQ(aoi.balance("MF"), 10) << "the welcome coins are given once";
}

TEST_P(Operations, AnAccountMovesToAnotherDeviceAndNoSecretIsStoredInTheClear) {
    aoi.call("AddUsernamePassword", registration(aoi, "aoi@example.com"), "register");
    aoi.call("AddUsernamePassword", registration(aoi, "aoi@example.com"), "register"); // its answer had been lost
    // The same player registering without the earlier call id is a second registration and no
    // longer a retry, so it is refused even with a free address.
    EXPECT_EQ(aoi.attempt("AddUsernamePassword", registration(aoi, "b@example.com")), AccountAlreadyRegistered);
    // Addresses are compared without regard to case, so the capitals do not make this a different
    // one.
    EXPECT_EQ(ren.attempt("AddUsernamePassword", registration(ren, "AOI@example.com")), EmailAddressNotAvailable);
    // A wrong password and, below, an unknown address get the same code, so the answer does not
    // reveal which addresses have an account.
    EXPECT_EQ(ren.attempt("LoginWithEmailAddress", registration(ren, "aoi@example.com", "open barley")),
              InvalidEmailOrPassword);
    EXPECT_EQ(ren.attempt("LoginWithEmailAddress", registration(ren, "ren@example.com")), InvalidEmailOrPassword);

    ren.adopt(ren.call("LoginWithEmailAddress", registration(ren, "aoi@example.com")));
    // ren now acts for aoi's account, but the device still belongs to the account it created at
    // the start. Taking it over needs `forceLink`.
    EXPECT_EQ(ren.attempt("LinkDevice", {{"deviceId", "device of ren"}}), DeviceAlreadyLinked);
    ren.call("LinkDevice", {{"deviceId", "device of ren"}, {"forceLink", true}});
    // A fresh login from the device now reaches aoi's account, which shows that the link moved.
    EXPECT_EQ(Player(*transport, "device of ren").id, aoi.id);

    std::stringstream stored;
    // The whole folder is searched, not just the database, because SQLite can keep recent writes
    // in a separate file beside it while the database is open.
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        stored << std::ifstream(file.path()).rdbuf();
    // The address is stored readable, so finding it proves that the search sees the account's
    // data. Without this check, the searches for secrets would also pass on text that was never
    // read.
    ASSERT_NE(stored.str().find("aoi@example.com"), std::string::npos);
    for (const std::string& secret : std::vector<std::string>{"open sesame", "device of ren", ren.token})
        EXPECT_EQ(stored.str().find(secret), std::string::npos) << secret;
}

TEST_P(Operations, DisplayNamesAreUnique) {
    // The quote, the bracket and the two dashes would end a string and start a comment if the name
    // were pasted into an SQL statement.
    const Json name = {{"displayName", "あ'); --"}};
    EXPECT_TRUE(aoi.call("GetPlayerProfile")["displayName"].is_null());
    aoi.call("UpdateDisplayName", name);
    // Setting one's own name again succeeds, so the holder has to be left out when the service
    // looks for a clash.
    aoi.call("UpdateDisplayName", name);
    EXPECT_EQ(ren.attempt("UpdateDisplayName", name), NameNotAvailable);
    // Compares the whole answer: another player's profile holds the display name and nothing else.
    EXPECT_EQ(ren.call("GetPlayerProfile", {{"playerId", aoi.id}}), name);
}

TEST_P(Operations, EveryNameThatTheNameEntryMakesIsTaken) {
    // The entry takes any characters but controls, and sends them without the spaces at their ends; these show, on
    // one line, with spaces inside.
    const std::pair<const char*, const char*> typedAndSent[] = {
        {"あおい", "あおい"},         {"山田花子", "山田花子"},    {"ｱｵｲ", "ｱｵｲ"},         {"ー～♪★", "ー～♪★"},
        {"Aoi Ren", "Aoi Ren"},       {"あ　い", "あ　い"},        {"　あおい", "あおい"}, {"aoi😀 ", "aoi😀"},
        {"1234567890", "1234567890"}, {" \u00a0x y\u3000", "x y"},
    };
    for (const auto& [typed, sent] : typedAndSent) {
        EXPECT_EQ(withoutSpacesAtEnds(typed), sent);
        EXPECT_EQ(aoi.call("UpdateDisplayName", {{"displayName", sent}})["displayName"], sent);
    }
}

TEST_P(Operations, ANamesLengthCountsTheCharactersThatAPersonSees) {
    // Each is 3 to 10 characters: a flag, an emoji with its skin tone or its variation selector, a kana with a
    // combining sound mark, a character beyond the first plane.
    const char* names[] = {
        "🇯🇵🇯🇵🇯🇵",
        "👍🏽👍🏽ab",
        "❤\ufe0f❤\ufe0f❤\ufe0f",
        "か\u3099き\u3099く\u3099",
        "😀😀😀😀😀😀😀😀😀😀",
        "𠮷野家",
        "🇯🇵か\u3099👍🏽abcdef\u00e9\u0301",
    };
    // The last name shows how the count works: the flag, the kana with its mark, the thumb with
    // its skin tone, six letters, and the accented e with one more mark make 10, although they are
    // 14 code points. `hasNameLength` and the service have to agree on each name.
    for (const char* name : names) {
        EXPECT_TRUE(hasNameLength(name)) << name;
        EXPECT_EQ(aoi.attempt("UpdateDisplayName", {{"displayName", name}}), Success) << name;
    }
}

TEST_P(Operations, ANameThatShowsAsNothingOrBreaksItsLineIsRefused) {
    std::string heaped; // three characters, each under a heap of marks
    // The result is 153 code points that show as three characters, a permitted number. It is
    // refused all the same, so counting visible characters cannot be the sole bound on a name.
    for (const char* letter : {"a", "b", "c"}) {
        heaped += letter;
        for (int mark = 0; mark < 50; ++mark) heaped += "\u0301";
    }
    const std::pair<const char*, std::vector<const char*>> refused[] = {
        {"too short or too long", {"あい", "1234567890😀", "ab\ufe0f", "か\u3099a", "🇯🇵🇯🇵", heaped.c_str()}},
        {"holds what no font draws",
         {"\u0378\u0378\u0378", "\uffff\uffff\uffff", "\U0010fffe\U0010fffe\U0010fffe", "Alice\ufdd0",
          "A\U000e0080bc"}},
        {"starts with a mark", {"\u0301abc", "\u3099かき", "\ufe0fAlice"}},
        {"breaks its line", {"ab\ncd", "ab\u0085cd", "ab\u2028cd", "aoi\u2029"}},
        {"holds what is unseen",
         {"aoi\u200b", "\u202eiao", "a\u2066oi\u2069", "ao\u00adi", "aoi\U000e0041", "\ufeffaoi"}},
        {"shows as nothing",
         {"   ", "\u3164\u3164\u3164", " \u00a0\u3000\u2800\u115f\u1160\uffa0\u2003", "\ufe0f\ufe0f\ufe0f",
          "\ue000\ue000\ue000", "\U000f0000\U000f0000", "\ufffc\ufffc\ufffc"}},
        {"has nothing to draw its marks on", {"\u0301\u0301\u0301", "\u20dd\u20dd\u20dd", "\u3000\u0301\ue000\ufffc"}},
        {"has a space at an end", {" Alice", "Alice ", "\u3000あおい", "あおい\u00a0", "\u2800Alice"}},
    };
    // A valid name is set first, so the check after the loop can tell that the refused ones did
    // not replace it.
    aoi.call("UpdateDisplayName", {{"displayName", "あおい"}});
    for (const auto& [why, names] : refused)
        for (const char* name : names)
            EXPECT_EQ(aoi.attempt("UpdateDisplayName", {{"displayName", name}}), InvalidParams) << why << ": " << name;
    EXPECT_EQ(aoi.call("GetPlayerProfile")["displayName"], "あおい");
}

// Looking alike does not carry over from one pair to the next: "IVAN" blocks both "ivan" and
// "lvan", yet those two can exist side by side. A single simplified form per name could not
// express that, and the table has a row for each of these cases. Where a name has a space at an
// end and also resembles the held one, `InvalidParams` is the answer that wins.
TEST_P(Operations, ANameThatPassesForAnothersIsTaken) {
    // What aoi holds, what ren asks for, and the answer. Those that ren gets come last, so that none is in the way of
    // a later row.
    const std::tuple<const char*, const char*, ErrorCode> rows[] = {
        {"Alice", "Alice ", InvalidParams}, // a space at an end
        {"Alice", " Alice", InvalidParams}, // a space at an end
        {"Alice", "alice", NameNotAvailable},
        {"Alice", "Ａｌｉｃｅ", NameNotAvailable},
        {"Alice", "Alice\ufe0f", NameNotAvailable},
        {"Alice", "Alice\u00a0", InvalidParams}, // a space at an end
        {"Alice", "Alice\u034f", NameNotAvailable},
        {"Alice", "Alice\u3164", NameNotAvailable},
        {"Alice", "Alice\u2800", InvalidParams}, // a space at an end
        {"Alice", "Alice\ue000", NameNotAvailable},
        {"Alice", "Alice\ufffc", NameNotAvailable},
        {"Alice", "\u0410lice", NameNotAvailable}, // a Cyrillic capital A
        // Capitals that pass for other letters, and letters of other scripts that pass for capitals.
        {"Alice", "AIice", NameNotAvailable},
        {"ALICE", "AlICE", NameNotAvailable},
        {"Olivia", "0livia", NameNotAvailable},
        {"OLIVIA", "0LIVIA", NameNotAvailable},
        {"COOL", "C00L", NameNotAvailable},
        {"cool", "C00L", NameNotAvailable},
        {"Bob", "\u0412ob", NameNotAvailable},                  // a Cyrillic capital Ve
        {"Mike", "\u041cike", NameNotAvailable},                // a Cyrillic capital Em
        {"MIKE", "\u041c\u0406\u039a\u0395", NameNotAvailable}, // Cyrillic and Greek capitals
        {"Kai", "\u039a\u03b1\u0456", NameNotAvailable},        // Greek and Cyrillic
        {"Ivan", "ivan", NameNotAvailable},
        {"IVAN", "ivan", NameNotAvailable},
        {"IVAN", "lvan", NameNotAvailable},
        {"ALICE", "alice", NameNotAvailable},
        {"\u039d\u0399\u039a\u039f\u03a3", "\u03bd\u03b9\u03ba\u03bf\u03c2", NameNotAvailable}, // Greek
        {"Emil", "EMIL", NameNotAvailable},
        {"Sofia", "So\u017fia", NameNotAvailable}, // a long s
        // Letters that pass for the name in capitals.
        {"Alice", "ALlCE", NameNotAvailable},
        {"Alice", "AL1CE", NameNotAvailable},
        {"Yuki", "\u03a5UKI", NameNotAvailable},     // a Greek capital upsilon
        {"Sophia", "SOP\u041dIA", NameNotAvailable}, // a Cyrillic capital En
        {"ALlCE", "Alice", NameNotAvailable},
        // A Cyrillic name in capitals and in small letters, whose capitals pass for Latin ones.
        {"\u0412\u041e\u0412\u0410", "\u0432\u043e\u0432\u0430", NameNotAvailable},
        {"\u0412\u041e\u0412\u0410", "Boba", NameNotAvailable},
        {"Zo\u00e9", "Zoe\u0301", NameNotAvailable},
        {"Aoi Ren", "Aoi  Ren", NameNotAvailable},
        {"Aoi Ren", "Aoi\u3000Ren", NameNotAvailable},
        {"ｱｵｲ", "アオイ", NameNotAvailable},
        {"１２３", "123", NameNotAvailable},
        {"カイト", "力イト", NameNotAvailable},     // a katakana and the kanji for strength
        {"ラーメン", "ラ一メン", NameNotAvailable}, // the long vowel and the kanji for one
        {"へいわ", "ヘいわ", NameNotAvailable},     // the same stroke as hiragana and as katakana
        {"ー〜♪", "ー～♪", NameNotAvailable},       // the wave dash and the full-width tilde that fonts draw alike
        {"Alice", "Alicia", Success},
        {"Olivia", "Oliver", Success},
        {"Bob", "Rob", Success},
        {"Mike", "Mika", Success},
        {"COOL", "C0DE", Success},
        {"Emil", "Emily", Success},
        {"ラーメン", "ラlメン", Success},
        {"Nick", "\u03bdick", Success}, // a Greek nu passes for a v
        {"あおい", "アオイ", Success},
        {"ばばば", "ぱぱぱ", Success},
        {"Aoi Ren", "AoiRen", Success},
        // A capital I passes for an l, a small i does not: `IVAN` is `ivan` and `lvan`, which stay two names.
        {"ivan", "lvan", Success},
        {"Lia", "Ila", Success},
        {"Ali", "All", Success},
        {"Zo\u00e9", "Zoe", Success},
    };
    // aoi takes a new name in each row, and ren keeps the last one granted. A new row must
    // therefore hold a name for aoi that does not resemble what ren has by then, or the `call` on
    // the next line is refused.
    for (const auto& [held, asked, answer] : rows) {
        aoi.call("UpdateDisplayName", {{"displayName", held}});
        EXPECT_EQ(ren.attempt("UpdateDisplayName", {{"displayName", asked}}), answer) << held << " / " << asked;
    }
    // The last row grants "Zoe", so ren holding it confirms that a granted name is really stored.
    EXPECT_EQ(ren.call("GetPlayerProfile")["displayName"], "Zoe");
}

/// Takes a file back to the layout before names had their keys as written and in capitals.
const std::string kWithoutTheWrittenKeys =
    "DROP INDEX accounts_by_as_written_name_key; ALTER TABLE accounts DROP COLUMN as_written_name_key; "
    "DROP INDEX accounts_by_in_capitals_name_key; ALTER TABLE accounts DROP COLUMN in_capitals_name_key; "
    "DROP INDEX accounts_by_written_name_key; ALTER TABLE accounts DROP COLUMN written_name_key; ";

// Lowering `user_version` along with the layout is what makes the service upgrade the file when it
// opens it. Indexes are dropped ahead of their columns because SQLite refuses to drop a column
// that an index still uses.
TEST_P(Operations, StoredNamesThatLookAlikeStayTheirHoldersAndNoOneElseGetsTheirLooks) {
    aoi.call("UpdateDisplayName", {{"displayName", "Alice"}});
    ren.call("UpdateDisplayName", {{"displayName", "Bobby"}});
    // The file as the version before names had keys left it, where ren could be called so.
    reopenAfter(kWithoutTheWrittenKeys +
                "DROP INDEX accounts_by_name_key; ALTER TABLE accounts DROP COLUMN name_key; "
                "UPDATE accounts SET display_name = 'alice' WHERE display_name = 'Bobby'; PRAGMA user_version = 2");
    // Made after the reopening, so it starts out on the new transport and needs no redirecting.
    const Player kai(*transport, "device of kai");

    // Two names that could not both be taken today survive the upgrade, and each holder may even
    // set their own again.
    for (const auto& [player, name] : {std::pair(&aoi, "Alice"), std::pair(&ren, "alice")}) {
        EXPECT_EQ(kai.call("GetPlayerProfile", {{"playerId", player->id}})["displayName"], name);
        EXPECT_EQ(player->call("UpdateDisplayName", {{"displayName", name}})["displayName"], name);
    }
    // "ALICE" resembles aoi's own name, which would be allowed, but also ren's, and that one
    // counts against aoi.
    EXPECT_EQ(aoi.attempt("UpdateDisplayName", {{"displayName", "ALICE"}}), NameNotAvailable) << "ren's looks";
    EXPECT_EQ(kai.attempt("UpdateDisplayName", {{"displayName", "ALICE"}}), NameNotAvailable);
    ren.call("UpdateDisplayName", {{"displayName", "Bobby"}});
    EXPECT_EQ(kai.attempt("UpdateDisplayName", {{"displayName", "ALICE"}}), NameNotAvailable) << "aoi's looks";
    // The exception covers just the name someone still holds. Once ren has moved to "Bobby",
    // "alice" is judged like a new request and clashes with aoi's "Alice".
    EXPECT_EQ(ren.attempt("UpdateDisplayName", {{"displayName", "alice"}}), NameNotAvailable) << "ren left it";
}

// Here the file already has a `name_key`, but one computed by an older rule: folding "AIice" first
// gives "aiice", which no longer meets "alice". The upgrade has to compute keys anew without
// failing on the two names that now look the same.
TEST_P(Operations, TheUpgradeKeysStoredNamesAnewAndTheyStayTheirHolders) {
    Player mio(*transport, "device of mio");
    aoi.call("UpdateDisplayName", {{"displayName", "Alice"}});
    ren.call("UpdateDisplayName", {{"displayName", "Bobby"}});
    mio.call("UpdateDisplayName", {{"displayName", "0livia"}});
    // The file as the version before left it: its one key folded case first, so ren could take a capital I for an l.
    reopenAfter(kWithoutTheWrittenKeys +
                "UPDATE accounts SET display_name = 'AIice', name_key = 'aiice' WHERE display_name = 'Bobby'; "
                "PRAGMA user_version = 3");
    // mio was created before the reopening, and `reopenAfter` redirects aoi and ren alone.
    mio.transport = transport.get();
    const Player kai(*transport, "device of kai");

    // The upgrade may change the keys but not the names, and each holder can set theirs again. The
    // refusals further down then show that outsiders are measured against the new keys.
    for (const auto& [player, name] : {std::pair(&aoi, "Alice"), std::pair(&ren, "AIice"), std::pair(&mio, "0livia")}) {
        EXPECT_EQ(kai.call("GetPlayerProfile", {{"playerId", player->id}})["displayName"], name);
        EXPECT_EQ(player->call("UpdateDisplayName", {{"displayName", name}})["displayName"], name);
    }
    // Through the keys that the upgrade gave: mio's written one, and aoi's in capitals.
    for (const char* name : {"olivia", "OLIVIA", "ALlCE"})
        EXPECT_EQ(kai.attempt("UpdateDisplayName", {{"displayName", name}}), NameNotAvailable) << name;
}

// The stored keys are replaced by values that do not come from the name, and `user_version` is
// left as it is. "Alice" can then be recognised just by the name itself, so comparing keys alone
// would let ren have it.
TEST_P(Operations, ANameStoredUnderAKeyOfOtherDataIsStillTaken) {
    aoi.call("UpdateDisplayName", {{"displayName", "Alice"}});
    reopenAfter("UPDATE accounts SET name_key = 'a key of another ICU', written_name_key = 'another', "
                "as_written_name_key = 'other', in_capitals_name_key = 'others' "
                "WHERE display_name = 'Alice'");
    EXPECT_EQ(ren.attempt("UpdateDisplayName", {{"displayName", "Alice"}}), NameNotAvailable);
}

TEST_P(Operations, APlayerReachesOnlyTheirOwnPrivateDataAndItems) {
    // Permission 0 keeps an entry to its owner, and 1 lets others read it.
    aoi.call("UpdateUserData", {{"data", {{"save", "1"}, {"stages", "2"}}}, {"permission", 0}});
    aoi.call("UpdateUserData", {{"data", {{"save", "3"}}}, {"permission", 0}});
    aoi.call("UpdateUserData", {{"data", {{"motto", "定時"}}}, {"permission", 1}});
    // The second update replaced "save" and left "stages" alone, so updates merge by key. A key
    // that does not exist is left out of the answer and is no error.
    EXPECT_EQ(aoi.call("GetUserData", {{"keys", {"save", "stages", "none"}}})["data"],
              Json({{"save", "3"}, {"stages", "2"}}));
    EXPECT_EQ(ren.call("GetUserData", {{"playerId", aoi.id}})["data"], Json({{"motto", "定時"}}));

    aoi.call("PurchaseItem", order("Stamina", 4));
    // The instance id is a real one, but it belongs to aoi. ren gets the same code as someone who
    // holds too few of an item.
    EXPECT_EQ(
        ren.attempt("ConsumeItem", {{"instanceId", aoi.belongings()["inventory"][0]["instanceId"]}, {"count", 1}}),
        ItemNotHeld);
    // Even data that others may read needs a login. The loop overwrites ren's token, so ren can
    // make no valid calls after it.
    for (const char* token : {"", "made up"}) {
        ren.token = token;
        EXPECT_EQ(ren.attempt("GetUserData", {{"playerId", aoi.id}}), NotAuthenticated);
    }
}

TEST_P(Operations, TheRankingKeepsEachPlayersBestAndPutsTheEarlierOfATieFirst) {
    const std::string score = "スコアランキング";
    const Player mio(*transport, "device of mio");
    const Json ownRow = {{"statisticName", score}, {"maxResultsCount", 1}};
    aoi.post(score, 100);
    ren.post(score, 500);
    EXPECT_TRUE(playersOn(mio.call("GetLeaderboardAroundPlayer", ownRow)).empty());
    mio.post(score, 900);
    // aoi reaches 500 after ren did and so ranks behind. ren posting 500 again must not count as a
    // later time, and mio's 1 must not replace the 900. The order stays mio, ren, aoi.
    aoi.post(score, 500);
    ren.post(score, 500);
    mio.post(score, 1);

    Json page = {{"statisticName", score}, {"startPosition", 0}, {"maxResultsCount", 100}};
    EXPECT_EQ(playersOn(aoi.call("GetLeaderboard", page)), std::vector({mio.id, ren.id, aoi.id}));
    // `update` replaces the two values and keeps the statistic's name. Positions start at 0, so
    // position 1 is ren.
    page.update({{"startPosition", 1}, {"maxResultsCount", 1}});
    EXPECT_EQ(playersOn(aoi.call("GetLeaderboard", page)), std::vector({ren.id}));
    // A request for one row gives the player's own row. A player without a display name appears
    // with null.
    EXPECT_EQ(aoi.call("GetLeaderboardAroundPlayer", ownRow)["leaderboard"],
              Json({{{"playerId", aoi.id}, {"displayName", nullptr}, {"statValue", 500}, {"position", 2}}}));
    // The window starts one row above the player and is cut at the ends of the board. aoi at
    // position 2 gets positions 1 and 2, with no third row added from above; mio at position 0 has
    // nobody above and gets positions 0 to 2.
    const Json threeRows = {{"statisticName", score}, {"maxResultsCount", 3}};
    EXPECT_EQ(playersOn(ren.call("GetLeaderboardAroundPlayer", threeRows)), std::vector({mio.id, ren.id, aoi.id}));
    EXPECT_EQ(playersOn(aoi.call("GetLeaderboardAroundPlayer", threeRows)), std::vector({ren.id, aoi.id}));
    EXPECT_EQ(playersOn(mio.call("GetLeaderboardAroundPlayer", threeRows)), std::vector({mio.id, ren.id, aoi.id}));
    page["version"] = -1;
    EXPECT_EQ(aoi.attempt("GetLeaderboard", page), LeaderboardVersionNotAvailable);
}

TEST_P(Operations, CopiesStackInOneInstanceThatVanishesWhenUsedUp) {
    // One purchase brings 5 uses, and the second adds to the same instance instead of creating
    // another. Two at 4 MF leave 2 of the 10 welcome coins.
    EXPECT_EQ(aoi.call("PurchaseItem", order("Stamina", 4))["remainingUses"], 5);
    EXPECT_EQ(aoi.call("PurchaseItem", order("Stamina", 4))["remainingUses"], 10);
    EXPECT_EQ(aoi.balance("MF"), 2);
    const Json inventory = aoi.belongings()["inventory"];
    ASSERT_EQ(inventory.size(), 1u);
    // Asking for 11 of 10 takes none of them, otherwise consuming exactly 10 on the next line
    // would fail.
    EXPECT_EQ(aoi.attempt("ConsumeItem", {{"instanceId", inventory[0]["instanceId"]}, {"count", 11}}), ItemNotHeld);
    aoi.call("ConsumeItem", {{"instanceId", inventory[0]["instanceId"]}, {"count", 10}});
    EXPECT_TRUE(aoi.belongings()["inventory"].empty());
}

TEST_P(Operations, AScriptDoesAllOfItsWorkOrNone) {
    aoi.credit(3, "MC");
    EXPECT_EQ(aoi.script("Gacha", drawFrom("normal"))["Error"], "ItemNotHeld");
    aoi.call("PurchaseItem", order("Gacha", 1));
    // At this point aoi has 3 MC, 9 MF and one Gacha item. Each failing script below gets part of
    // what it needs: the draw has its item but an unusable table, and the subtraction has enough
    // MC but is one MF short.
    const Json before = aoi.belongings();
    EXPECT_EQ(aoi.script("Gacha", drawFrom("empty"))["Error"], "ItemNotFound");
    EXPECT_EQ(aoi.script("SubtractVirtualCurrency", {{"MC_Amount", 3}, {"MF_Amount", 10}})["Error"],
              "InsufficientFunds");
    EXPECT_EQ(aoi.script("SubtractVirtualCurrency", {{"MC_Amount", 3}, {"MF_Amount", -5}})["Error"], "InvalidParams");
    // An unknown script is reported in the outer answer as "error", while a script that ran and
    // failed reports "Error" in its own result.
    EXPECT_EQ(aoi.call("ExecuteServerScript", {{"functionName", "Cheat"}})["error"], "ScriptNotFound");
    EXPECT_EQ(aoi.belongings(), before);

    // Exactly the 3 MC and 9 MF that were left, which would not be there if a failed attempt had
    // kept some.
    EXPECT_EQ(aoi.script("SubtractVirtualCurrency", {{"MC_Amount", 3}, {"MF_Amount", 9}})["Error"], "");
    const Json photo = aoi.script("Gacha", drawFrom("normal"))["Value"];
    const Json after = aoi.belongings();
    EXPECT_EQ(after["balances"], Json({{"MC", 0}, {"MF", 0}, {"WM", 0}}));
    // The Gacha item was used up by the draw and the photo took its place, so one item remains.
    ASSERT_EQ(after["inventory"].size(), 1u);
    EXPECT_EQ(after["inventory"][0]["itemId"], photo);
}

TEST_P(Operations, ACallIdIsCarriedOutOnceForEachAccount) {
    // A refused call does not use up its id: the same "a" goes through once the coins are there.
    // The repeat after that returns the kept answer and costs nothing, so 8 WM become 4 and not 0.
    EXPECT_EQ(aoi.send("PurchaseItem", order("Stamina", 4, "WM"), "a")["code"], InsufficientFunds);
    aoi.credit(8, "WM");
    const Json bought = aoi.call("PurchaseItem", order("Stamina", 4, "WM"), "a");
    EXPECT_EQ(aoi.call("PurchaseItem", order("Stamina", 4, "WM"), "a"), bought);
    EXPECT_EQ(aoi.balance("WM"), 4);
    // The same id from another account is a call of its own, and ren pays 4 of 10.
    ren.call("PurchaseItem", order("Stamina", 4), "a");
    EXPECT_EQ(ren.balance("MF"), 6);
}

TEST_P(Operations, OnlyAnswersOfChangesAreKeptAndAPlayersDataStaysTheSizeOfASave) {
    const auto save = [](const std::string& key, std::size_t size) {
        return Json{{"data", {{key, std::string(size, 'x')}}}, {"permission", 0}};
    };
    // Overwriting "a" between two reads with the same call id makes a stored answer visible: it
    // would still contain the 30,000 characters.
    aoi.call("UpdateUserData", save("a", 30'000), "write a");
    const Json firstRead = aoi.call("GetUserData", {{"keys", {"a"}}}, "read");
    aoi.call("UpdateUserData", save("a", 10), "write a again");
    EXPECT_NE(aoi.call("GetUserData", {{"keys", {"a"}}}, "read"), firstRead) << "a read's answer was kept";
    // The exception among the reads: its answer is kept under the call id, so the 5 MF credited in
    // between do not show up in the repeat.
    const Json inventory = aoi.call("GetUserInventory", Json::object(), "before a consume");
    aoi.credit(5, "MF");
    EXPECT_EQ(aoi.call("GetUserInventory", Json::object(), "before a consume"), inventory)
        << "what a consume's retry reads";
    aoi.call("UpdateUserData", save("b", 30'000));
    // The limit applies to the total after the update. 10, 30,000 and 40,000 characters are too
    // many, but raising "b" to 60,000 fits, because its old 30,000 no longer count: 60,010 and not
    // 90,010.
    EXPECT_EQ(aoi.send("UpdateUserData", save("c", 40'000))["code"], DataLimitExceeded);
    aoi.call("UpdateUserData", save("b", 60'000));
}

TEST_P(Operations, TheServiceFileIsOnlyForItsOwner) {
    // Changes the database first, so that files SQLite creates beside it when writing can be among
    // those checked.
    aoi.credit(1, "MF");
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(file.status().permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << file.path();
}

TEST_P(Operations, TitleDataAndNewsComeFromTheContent) {
    // Four keys are asked for and three come back, the unknown one being left out. The values are
    // strings that contain JSON, which is why they are parsed a second time.
    const Json data = aoi.call("GetTitleData", {{"keys", {"Maintenance", "EventDatas", "GachaOdds", "none"}}})["data"];
    EXPECT_EQ(data.size(), 3u);
    EXPECT_EQ(Json::parse(data["EventDatas"].get<std::string>())[0]["EnemyID_5"], 10);
    EXPECT_EQ(Json::parse(data["GachaOdds"].get<std::string>())["normal"], Json({80, 0, 0, 0, 20}));
    EXPECT_EQ(aoi.call("GetTitleNews", {{"count", 1}})["news"],
              Json({{{"timestamp", 2}, {"title", "new"}, {"body", ""}}}));
}

TEST_P(Operations, BadInputGetsItsCodeAndChangesNothing) {
    const auto coins = [](Json amount, const char* currency = "MF") {
        return Json{{"amount", amount}, {"currency", currency}};
    };
    const auto save = [](Json data) { return Json{{"data", data}, {"permission", 0}}; };
    // Several rows sit on an edge. 2^32 + 1 would become 1 if cut to 32 bits, and 2147483647 is a
    // valid amount that does not fit on top of the 10 coins held. A negative subtraction would
    // hand out coins. Two entries of 40,000 characters are too large together, and in the rows
    // that pair a good entry with a bad one, the good one must not be stored either.
    const std::tuple<const char*, Json, ErrorCode> calls[] = {
        {"DropTables", Json::object(), UnknownOperation},
        {"GetUserInventory", Json::array(), InvalidParams},
        {"LoginWithDevice", {{"deviceId", ""}, {"createAccount", true}}, InvalidParams},
        {"LoginWithDevice", {{"deviceId", "unknown"}}, AccountNotFound},
        {"PurchaseItem", order("Stamina", 3), WrongPrice},
        {"PurchaseItem", order("Stamina", 4, "MC"), WrongPrice},
        {"PurchaseItem", order("Yacht", 4), ItemNotFound},
        {"AddUserVirtualCurrency", coins(0), InvalidParams},
        {"AddUserVirtualCurrency", coins(1.5), InvalidParams},
        {"AddUserVirtualCurrency", coins("1"), InvalidParams},
        {"AddUserVirtualCurrency", coins((1ull << 32) + 1), InvalidParams},
        {"AddUserVirtualCurrency", coins(2147483647), AmountTooLarge},
        {"AddUserVirtualCurrency", coins(1, "XX"), UnknownCurrency},
        {"SubtractUserVirtualCurrency", coins(-1), InvalidParams},
        {"SubtractUserVirtualCurrency", coins(11), InsufficientFunds},
        {"AddUsernamePassword", registration(aoi, "aoi at example.com"), InvalidEmailAddress},
        {"AddUsernamePassword", registration(aoi, "aoi@example.com", "short"), InvalidPassword},
        {"UpdateUserData", save({{"a", "fine"}, {"b", std::string(300'000, 'x')}}), DataLimitExceeded},
        {"UpdateUserData", save({{"a", std::string(40'000, 'x')}, {"b", std::string(40'000, 'x')}}), DataLimitExceeded},
        {"UpdateUserData", save({{"a", "fine"}, {"b", 1}}), InvalidParams},
        {"UpdatePlayerStatistics", {{"statistics", {{{"name", "Naps"}, {"value", 1}}}}}, StatisticNotFound},
    };
    // These are raw texts, sent without the help of `attempt`. A depth of 64 gets through to the
    // lookup of the operation, while 65 is refused as malformed. The blanks show that size is
    // judged ahead of content, since within the limit they would merely be malformed.
    const std::pair<std::string, ErrorCode> bodies[] = {
        {"", MalformedRequest},
        {R"({"operation": )", MalformedRequest},
        {"{\"operation\": \"\xff\"}", MalformedRequest},
        {std::string(200'000, '[') + std::string(200'000, ']'), MalformedRequest},
        {nested(64), UnknownOperation},
        {nested(65), MalformedRequest},
        {std::string(kMaxRequestBytes + 1, ' '), RequestTooLarge},
    };

    const Json before = aoi.belongings();
    for (const auto& [operation, arguments, code] : calls)
        EXPECT_EQ(aoi.attempt(operation, arguments), code) << operation << arguments.dump().substr(0, 80);
    for (const auto& [body, code] : bodies)
        EXPECT_EQ(transport->exchange(body), errorAnswer(code)) << body.substr(0, 20);
    // The balances and items are unchanged after all the refusals, and the next line confirms the
    // same for the stored data.
    EXPECT_EQ(aoi.belongings(), before);
    EXPECT_TRUE(aoi.call("GetUserData")["data"].empty());
}

/// These need the clock and the seed in hand, so they run in process only.
class Calendar : public testing::Test {
protected:
    // The clock reads `now` at each call, so a test moves the service's time by changing the
    // member, and the fixture has to outlive the transport. Each `:memory:` database is separate,
    // so a second `open()` gives an independent service with the same seed and clock.
    std::unique_ptr<Transport> open() {
        return openTransport(":memory:", kTestData, {.wallClock = [this] { return now; }, .dropSeed = 7});
    }

    // Credits exactly the price of the item, so a test can draw as often as it likes without
    // running out of coins. The call to the script then uses the item up.
    static std::string draw(const Player& player, const std::string& table) {
        player.credit(1, "MF");
        player.call("PurchaseItem", order("Gacha", 1));
        return player.script("Gacha", drawFrom(table))["Value"];
    }

    // The last second of April in Japan.
    std::chrono::sys_seconds now =
        std::chrono::sys_days(std::chrono::year(2030) / 4 / 30) + std::chrono::seconds(15 * 3600 - 1);
    // Comes after `now`, which is therefore set before the service can ask for the time.
    std::unique_ptr<Transport> transport = open();
    Player aoi{*transport, "device"};
};

TEST_F(Calendar, ANewMonthBringsItsEventItsPhotosAndAFreshRanking) {
    // Without an argument the version is null, which stands for the current ranking.
    const auto ranking = [&](Json version = {}) {
        return aoi.call(
            "GetLeaderboard",
            {{"statisticName", "EventRanking1"}, {"startPosition", 0}, {"maxResultsCount", 9}, {"version", version}});
    };
    aoi.post("EventRanking1", 50);
    const int april = ranking()["version"];
    // The version before the current one is an empty board and not an error.
    EXPECT_TRUE(playersOn(ranking(april - 1)).empty());
    EXPECT_EQ(Json::parse(aoi.script("GetEvent")["Value"].get<std::string>())["ID"], 4);
    EXPECT_EQ(draw(aoi, "event"), "april");

    // This second takes the clock to 15:00 UTC, which is midnight in Japan and the start of May.
    now += std::chrono::seconds(1);
    // A lower score than April's 50 counts, because the new month's ranking does not carry over
    // the old best. April's board can still be read under its own version.
    aoi.post("EventRanking1", 20);
    EXPECT_EQ(ranking()["version"], april + 1);
    EXPECT_EQ(ranking()["leaderboard"][0]["statValue"], 20);
    EXPECT_EQ(ranking(april)["leaderboard"][0]["statValue"], 50);
    EXPECT_EQ(aoi.script("GetEvent")["Value"], "-1") << "the table has no event for May";
    EXPECT_EQ(draw(aoi, "event"), "may");
}

TEST_F(Calendar, DrawsFollowTheOddsAndRepeatWithTheSeed) {
    // The twin has its own database and draws in step with aoi. Drawing for just one of them would
    // shift its sequence, so both calls belong in each turn.
    const auto other = open();
    const Player twin(*other, "device");
    std::map<std::string, int> drawn;
    for (int turn = 0; turn < 400; ++turn) {
        const std::string photo = draw(aoi, "normal");
        ASSERT_EQ(draw(twin, "normal"), photo);
        ++drawn[photo];
    }
    // A photo other than these two would make the sum fall short of 400.
    EXPECT_EQ(drawn["common"] + drawn["rare"], 400);
    // The table gives the rare photo 20 parts in 100, so 400 draws should bring about 80. The
    // standard deviation is 8, which puts 25 at roughly three of them, and the fixed seed makes
    // the outcome the same on repeated runs.
    EXPECT_NEAR(drawn["rare"], 80, 25);
}

} // namespace
} // namespace morvex::service
