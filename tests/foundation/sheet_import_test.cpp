/*
 * Runs the spreadsheet reader, and the import that turns sheets into CSV files, against an HTTP
 * server living in the test process. The server answers "/exec" from a map, so a test fills the
 * map first and then asks the reader. Progress messages gather in a vector, and imported tables
 * land in a temporary folder.
 */
#include "foundation/master/sheet_import.hpp"

#include "engine/files/files.hpp"
#include "support/temp_folder.hpp"

#include <gmock/gmock.h>
#include <httplib.h>

namespace morvex {
namespace {

using testing::ElementsAre;

class SheetImport : public testing::Test {
protected:
    SheetImport() {
        server.Get("/exec", [this](const httplib::Request& request, httplib::Response& response) {
            const auto body = bodies.find(request.get_param_value("sheetName"));
            if (body == bodies.end())
                response.status = 404;
            else
                response.set_content(body->second, "application/json");
        });
        // The port is already bound by the initialiser of `host`, so the thread only has to
        // listen; the loop holds the test back until it does.
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping lets the listening call return. The thread is declared last and so destroyed first,
    // which joins it while the server and the map still exist.
    ~SheetImport() override { server.stop(); }

    std::map<std::string, std::string> bodies; ///< By sheet name; the list of names is under "".
    httplib::Server server;
    // Must stay below `server`, since members are initialised in declaration order and the port
    // comes from binding it.
    const std::string host = fmt::format("127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    const std::string source = fmt::format("http://{}/exec", host);
    const SpreadSheetReader reader{host};
    std::vector<std::string> messages;
    const SpreadSheetReader::Progress progress = [this](const std::string& message) { messages.push_back(message); };
    TempFolder folder;
    std::jthread thread;
};

TEST(SpreadSheetReader, ServesOnlyHttpsOnExactlyItsHost) {
    const SpreadSheetReader reader("sheets.example");
    EXPECT_TRUE(reader.IsTargetSource("https://sheets.example/exec"));
    // In turn: the wrong scheme, the host as a mere prefix, the host as a user name, another port,
    // and no scheme.
    for (const char* source : {"http://sheets.example/exec", "https://sheets.example.evil.test/exec",
                               "https://sheets.example@evil.test/", "https://sheets.example:8/", "sheets.example"})
        EXPECT_FALSE(reader.IsTargetSource(source)) << source;
}

TEST_F(SheetImport, FetchesASheetUnderAnyNameAndDropsTheByteOrderMark) {
    // The name holds characters that mean something in a query, so the server finds it only if the
    // reader escapes them.
    bodies["a b&c=表#"] = "\xEF\xBB\xBF[[\"text\",1.5,true,3],[]]";
    EXPECT_EQ(reader.GetSheet(source, "a b&c=表#", progress), (Sheet{{"text", "1.5", "true", "3"}, {}}));
    EXPECT_EQ(messages.front(), "download");
    EXPECT_EQ(messages.back(), "Complete.");
}

TEST_F(SheetImport, AnythingButRowsIsAFailure) {
    bodies = {{"empty", ""}, {"page", "<html>"}, {"object", "{}"}, {"flat", "[1]"}, {"deep", "[[[1]]]"}};
    for (const char* name : {"empty", "page", "object", "flat", "deep", "absent"}) {
        EXPECT_EQ(reader.GetSheet(source, name, progress), std::nullopt) << name;
        EXPECT_EQ(messages.back(), "Failed.") << name;
    }
}

TEST_F(SheetImport, WritesTheTablesOnlyWhenAllOfThemFit) {
    bodies = {{"", R"(["testdata","../scratch","Gacha"])"},
              {"testdata", R"([["ID","Name"],[],[1,"a,\"b\"\nc","past the header"]])"},
              {"Gacha", R"([["id","characterId","rate"],[],[1,2,"often"]])"}};
    // "often" is no number. The sheet before it fits, yet the folder stays empty, so nothing is
    // written until all have been checked.
    EXPECT_THROW(importSheets(reader, source, folder.path(), progress), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    bodies["Gacha"] = R"([["id","characterId","rate"],[],[1,2,3]])";
    EXPECT_THAT(importSheets(reader, source, folder.path(), progress), ElementsAre("testdata", "Gacha"));
    // The cell past the header is cut, the empty second row is kept, quotes are doubled, and the
    // line break becomes a backslash and an n.
    EXPECT_EQ(readFile(folder.path() / "testdata.csv"), "ID,Name\n\n1,\"a,\"\"b\"\"\\nc\"\n");
    EXPECT_THROW(importSheets(SpreadSheetReader("other"), source, folder.path(), progress), std::runtime_error);
}

} // namespace
} // namespace morvex
