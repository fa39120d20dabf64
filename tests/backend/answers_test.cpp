/*
 * Feeds oversized, too deeply nested and overlong answers to the request queue and checks what
 * reaches the game's callbacks. A test hands a ready-made text to the fixture's faults, which give
 * it in place of the service's next answer, then makes an ordinary request and lets the queue run.
 * The fault has to be set before the request it is meant for. Memory tests start measuring after
 * the text is built, so that its own size is not counted as growth.
 */
#include "backend/queue/answers.hpp"
#include "backend/queue_fixture.hpp"
#include "foundation/player/user_data.hpp"
#include "foundation/text/text.hpp"
#include "support/hostile_server.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMegabyte = 1024 * 1024;

// Wraps a result as the service does for a call that went well. The result goes in as it stands,
// without escaping, and adds one level of nesting around it.
std::string success(const std::string& result) {
    return R"({"code": 0, "result": )" + result + "}";
}

// Positions are sent counting from 0, ids are padded to six digits, and the scores fall by one a
// row: row 99 is p000099 with 999901.
std::string rows(int count, const std::string& name = "name") {
    std::string text = R"({"leaderboard": [)";
    for (int row = 0; row < count; ++row) {
        text += fmt::format(R"({}{{"playerId": "p{:06}", "position": {}, "displayName": "{}", "statValue": {}}})",
                            row == 0 ? "" : ", ", row, row, name, 1'000'000 - row);
    }
    return text + "]}";
}

/// Characters of UTF-8, not bytes: a long text from a server is cut where a character begins.
std::size_t charactersIn(const std::string& text) {
    // Bytes of the form 10xxxxxx continue a character, so those are left out: a kanji of three
    // bytes counts as one.
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

class Answers : public QueueFixture {};

TEST_F(Answers, ARankingOfFarMoreRowsThanAskedKeepsThoseAskedAndGrowsLittle) {
    faults().answerWith(1, success(rows(100'000)));
    const MemoryPeak peak;
    Leaderboard kept;
    queue().GetLeaderboard("EventRanking1", 0, 100, [&](const Leaderboard& rows) { kept = rows; });
    drain();
    const std::size_t grown = peak.grownBytes();
    RecordProperty("grownMegabytes", static_cast<int>(grown / kMegabyte));
    ASSERT_EQ(kept.size(), 100);
    EXPECT_EQ(kept.front().AccountId, "p000000");
    // The last row kept was sent with position 99: the game counts places from 1.
    EXPECT_EQ(kept.back().Position, 100);
    // The answer's own 9 MB is copied once on its way from the transport; its tree would be many times that.
    if (!kFreedStaysResident) {
        EXPECT_LT(grown, 24 * kMegabyte) << grown / kMegabyte << " MB";
    }
}

TEST_F(Answers, BracketsDeeperThanAnyAnswerAreMalformedWithoutGrowing) {
    const std::string brackets(15 * kMegabyte, '[');
    // The first answer is never closed. The second is well formed, but its 65 arrays inside the
    // envelope's object make 66 levels.
    for (const std::string& answer : {brackets, success(std::string(65, '[') + std::string(65, ']'))}) {
        faults().answerWith(1, answer);
        const MemoryPeak peak;
        std::vector<std::string> log;
        queue().GetLeaderboard("EventRanking1", 0, 100, [&](const Leaderboard&) { log.push_back("rows"); });
        frames(2);
        const std::size_t grown = peak.grownBytes();
        RecordProperty(fmt::format("grownMegabytesOf{}", answer.size()), static_cast<int>(grown / kMegabyte));
        EXPECT_TRUE(shows("MalformedAnswer")) << answer.size();
        EXPECT_TRUE(log.empty());
        if (!kFreedStaysResident) {
            // The bound grows with the answer: about 34 MB for the 15 MB of brackets, and little
            // more than 4 MB for the short one.
            EXPECT_LT(grown, 2 * answer.size() + 4 * kMegabyte) << grown / kMegabyte << " MB";
        }
        // The fault was set for one call, so the same request now gets a real ranking and its
        // callback runs for the first time.
        retry();
        EXPECT_EQ(log.size(), 1) << "the retry reaches the real service";
    }
    // As deep as the service lets a request nest is still an answer.
    faults().answerWith(1,
                        success(R"({"leaderboard": [], "deep": )" + std::string(62, '[') + std::string(62, ']') + "}"));
    // Here the envelope, the result and 62 arrays make 64 levels, two fewer than the answer
    // refused above.
    bool answered = false;
    queue().GetLeaderboard("EventRanking1", 0, 100, [&](const Leaderboard& rows) { answered = rows.empty(); });
    drain();
    EXPECT_TRUE(answered);
}

TEST_F(Answers, LongTextsFromAServerAreKeptCutWithAMarkInTheGamesWords) {
    const std::string body(1'870'000, 'x');
    // Ten thousand characters of three bytes each, so a cut at a byte count that is not a multiple
    // of three would split one.
    const std::string name = [] {
        std::string text;
        for (int character = 0; character < 10'000; ++character) text += "名";
        return text;
    }();
    const std::string cut = textOf("Answer/Cut");
    std::string seen;
    const std::pair<std::string, std::function<void()>> cases[] = {
        {success(R"({"news": [{"timestamp": 1775005200, "title": "t", "body": ")" + body + R"("}]})"),
         [&] { queue().GetNews(10, [&](const NewsList& news) { seen = news.at(0).Body; }); }},
        {success(R"({"news": [{"timestamp": 1775005200, "title": ")" + name + R"(", "body": ""}]})"),
         [&] { queue().GetNews(10, [&](const NewsList& news) { seen = news.at(0).Title; }); }},
        // An id is not shown, and so not marked: it is cut only where a character begins, as every text is.
        {success(R"({"leaderboard": [{"playerId": ")" + name + R"(", "position": 0, "displayName": ")" + name +
                 R"(", "statValue": 1}]})"),
         [&] {
             // An id of 99 bytes would pass as whole, being 33 characters from the start of the
             // name; one of 100 bytes would end inside a character and be reported as split.
             queue().GetLeaderboard("EventRanking1", 0, 100, [&](const Leaderboard& rows) {
                 const std::string& id = rows.at(0).AccountId;
                 seen = rows.at(0).DisplayName + (id.size() % 3 == 0 && name.starts_with(id) ? "|whole" : "|split");
             });
         }},
        {success(R"({"catalog": [{"itemId": "Gacha", "catalogVersion": "Gacha", "displayName": ")" + name +
                 R"(", "description": ")" + name + R"(", "prices": {"WM": 5, "MF": 5}}]})"),
         [&] {
             queue().GetCatalogItems("Gacha", [&](const Catalog& items) {
                 seen = items.at(0).DisplayName + "|" + items.at(0).Description;
             });
         }},
    };
    // The limits count characters, while substr counts bytes, hence the factor of three for the
    // kanji. The notice's body is plain ASCII and needs none; its mark goes on a line of its own.
    const std::string expected[] = {
        std::string(answers::kNoticeBodyCharacters, 'x') + "\n" + textOf("Notice/Cut"),
        name.substr(0, answers::kNoticeTitleCharacters * 3) + cut,
        name.substr(0, answers::kNameCharacters * 3) + cut + "|whole",
        name.substr(0, answers::kItemNameCharacters * 3) + cut + "|" +
            name.substr(0, answers::kItemDescriptionCharacters * 3) + cut,
    };
    for (std::size_t each = 0; each < std::size(cases); ++each) {
        faults().answerWith(1, cases[each].first);
        // Without this, a callback that does not run would leave the last case's text to be
        // compared.
        seen.clear();
        cases[each].second();
        drain();
        EXPECT_EQ(seen, expected[each]) << each;
    }

    // A player's data is read, not shown: a cut save would be a spoilt one, so a text beyond any save is refused.
    faults().answerWith(1, success(R"({"data": {"UserData": ")" + std::string(65 * 1024, 'x') + R"("}})"));
    // The text is 66,560 characters long. The callback must not run at all, so that no shortened
    // save can reach the game.
    queue().GetUserData("", {"UserData"}, [&](const TextsByKey&) { seen = "kept"; });
    drain();
    EXPECT_TRUE(shows("MalformedAnswer"));
    EXPECT_NE(seen, "kept");
}

TEST_F(Answers, ANameOfTheServicesLengthIsKeptWholeThoughItHasMoreCodePoints) {
    // Ten flags, and ten kana with a combining mark each: twenty code points, ten characters.
    for (const std::string name :
         {"🇯🇵🇯🇵🇯🇵🇯🇵🇯🇵🇯🇵🇯🇵🇯🇵🇯🇵🇯🇵", "か\u3099か\u3099か\u3099か\u3099か\u3099か\u3099か\u3099か\u3099か\u3099か\u3099"}) {
        // The flags take 80 bytes and the kana 60, yet neither text may be cut or marked: a limit
        // counted in bytes or code points could spoil them.
        faults().answerWith(1, success(R"({"leaderboard": [{"playerId": "p", "position": 0, "displayName": ")" + name +
                                       R"(", "statValue": 1}]})"));
        std::string seen;
        queue().GetLeaderboard("EventRanking1", 0, 100,
                               [&](const Leaderboard& rows) { seen = rows.at(0).DisplayName; });
        drain();
        EXPECT_EQ(seen, name);
    }
}

TEST_F(Answers, AProfilesLongNameIsKeptCut) {
    const std::string name(10'000, 'a');
    // The skip lets the first call of the login through, so the made-up profile answers the second
    // one.
    faults().answerWith(1, success(R"({"displayName": ")" + name + R"("})"), /*skip=*/1);
    queue().Login({});
    drain();
    EXPECT_EQ(UserDate::Instance()->UserName, std::string(answers::kNameCharacters, 'a') + textOf("Answer/Cut"));
    // The one character more is the mark, which comes on top of the limit and does not take the
    // place of a kept character.
    EXPECT_EQ(charactersIn(UserDate::Instance()->UserName), answers::kNameCharacters + 1);
}

} // namespace
} // namespace morvex
