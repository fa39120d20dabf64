/*
 * Downloads sheets, checks them against the master tables and writes them as CSV. `importSheets`
 * checks the source, fetches the sheet names and then each sheet in turn, and holds the finished
 * texts in memory until all have passed. Both kinds of request go through `fetch`, which blocks
 * the calling thread and turns a failed answer or an unexpected body into an empty optional.
 */
#include "foundation/master/sheet_import.hpp"

#include "engine/files/files.hpp"
#include "engine/net/http.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/util/strings.hpp"

#include <algorithm>
#include <thread>

#include <fmt/format.h>

namespace morvex {
namespace {

using namespace std::chrono_literals;
using Progress = SpreadSheetReader::Progress;

/// What `parse` makes of the body. It throws std::invalid_argument for one that it doesn't expect.
template <class Result>
std::optional<Result> fetch(std::string_view address, Result (*parse)(std::string_view), const std::string& doneMessage,
                            const Progress& progress) {
    HttpTransfer transfer(address, {.timeout = 60s});
    std::string message = "download";
    progress(message);
    // Adds a dot about every 100 ms, calling `progress` on the caller's own thread. The loop has
    // no limit of its own and relies on the transfer to finish, which is why a timeout is set.
    while (!transfer.finished()) {
        progress(message += '.');
        std::this_thread::sleep_for(100ms);
    }
    std::optional<Result> result;
    try {
        if (const HttpAnswer answer = transfer.take(); answer.ok()) result = parse(answer.body);
    } catch (const std::invalid_argument&) {
        result.reset();
    }
    progress(result ? doneMessage : "Failed.");
    return result;
}

/// A row stays on one line, so a line break is written as the two characters \n.
std::string csvCell(std::string text) {
    // Carriage returns go first, so a Windows line break leaves a single \n mark. Quotes are
    // doubled before the whole is wrapped, or the outer pair would be doubled too: a,"b" becomes
    // "a,""b""".
    std::erase(text, '\r');
    replaceAll(text, "\n", "\\n");
    replaceAll(text, "\"", "\"\"");
    return text.find_first_of(",\"") == std::string::npos ? text : fmt::format("\"{}\"", text);
}

std::string toCsv(const Sheet& sheet) {
    std::string csv;
    for (std::vector<std::string> row : sheet) {
        // The first row sets the greatest width: under three headings, a row of five cells loses
        // its last two, and a row of two stays short. `front()` is reached only inside the loop,
        // so an empty sheet gives an empty text.
        row.resize(std::min(row.size(), sheet.front().size()));
        std::ranges::transform(row, row.begin(), csvCell);
        csv += fmt::format("{}\n", fmt::join(row, ","));
    }
    return csv;
}

} // namespace

bool SpreadSheetReader::IsTargetSource(std::string_view source) const {
    const auto address = WebAddress::parse(source);
    return address && address->host + address->port == host_ && (address->scheme == "https" || address->isLoopback());
}

std::optional<std::vector<std::string>> SpreadSheetReader::GetSheetNames(std::string_view source,
                                                                         const Progress& progress) const {
    return fetch(source, parseRow, "", progress);
}

std::optional<Sheet> SpreadSheetReader::GetSheet(std::string_view source, std::string_view sheetName,
                                                 const Progress& progress) const {
    // Escaping keeps a space or an & in the sheet's name from altering the query. The source must
    // not bring a query of its own, since the ? is added here.
    return fetch(fmt::format("{}?sheetName={}", source, escapeUrl(sheetName)), parseSheet, "Complete.", progress);
}

std::vector<std::string> importSheets(const SpreadSheetReader& reader, std::string_view source,
                                      const std::filesystem::path& folder, const Progress& progress) {
    if (!reader.IsTargetSource(source))
        throw std::runtime_error("The source is not an HTTPS address on the given host");
    auto names = reader.GetSheetNames(source, progress);
    if (!names) throw std::runtime_error("Could not fetch the names of the sheets");
    // Besides leaving scratch sheets alone, this keeps a sheet's name from choosing a path.
    const auto tables = masterTableNames();
    std::erase_if(*names, [&](const std::string& name) { return std::ranges::count(tables, name) == 0; });

    // Keyed by path, so a name that the source lists twice is fetched twice but written once, with
    // the later text.
    std::map<std::filesystem::path, std::string> files;
    for (const std::string& name : *names) {
        const auto sheet = reader.GetSheet(source, name, progress);
        if (!sheet) throw std::runtime_error(fmt::format("Could not fetch the sheet {}", name));
        // The table is dropped at once. The call is made for its exception, which stops the import
        // while the folder is still untouched.
        buildMasterTable(name, *sheet);
        files[folder / (name + ".csv")] = toCsv(*sheet);
    }
    for (const auto& [file, csv] : files) writeFileWhole(file, csv);
    return *names;
}

} // namespace morvex
