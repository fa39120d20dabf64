#pragma once

#include "foundation/master/table.hpp"

#include <filesystem>
#include <optional>

// For the people who edit the tables in an online spreadsheet. The running game uses none of this.
namespace morvex {

/// Fetches sheets from a spreadsheet that is published as a web app answering in JSON. A fetch waits for its answer
/// and tells `progress` how it goes; one that fails, or brings anything but the expected array, reports "Failed.".
class SpreadSheetReader {
public:
    using Progress = std::function<void(const std::string& message)>;

    /// `host` is the spreadsheet service's, with its port if it has one.
    explicit SpreadSheetReader(std::string host) : host_(std::move(host)) {}

    /// Whether the address is on exactly that host and uses HTTPS, which only this machine itself may do without.
    bool IsTargetSource(std::string_view source) const;
    std::optional<std::vector<std::string>> GetSheetNames(std::string_view source, const Progress& progress) const;
    std::optional<Sheet> GetSheet(std::string_view source, std::string_view sheetName, const Progress& progress) const;

private:
    std::string host_;
};

/// Writes each of the source's sheets that is named after a master table to "<folder>/<table>.csv" and returns those
/// names. If a sheet can't be fetched or doesn't fit its table, throws std::runtime_error before it writes any.
std::vector<std::string> importSheets(const SpreadSheetReader& reader, std::string_view source,
                                      const std::filesystem::path& folder, const SpreadSheetReader::Progress& progress);

} // namespace morvex
