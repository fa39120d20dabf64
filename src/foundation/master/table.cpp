/*
 * Turns a JSON array of rows into text cells, and those cells into typed fields. parseSheet builds
 * the Sheet; forEachDataRow then hands each row that holds data to its visitor as a Row, whose
 * read pulls one cell per field through nextCell into the parseCell overload of that type. A bad
 * cell throws std::invalid_argument, which forEachDataRow wraps with the row's number.
 */
#include "foundation/master/table.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace morvex {
namespace {

constexpr std::size_t kFirstDataRow = 2;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // With blanks only, npos is cut down to the full length here, and below npos + 1 wraps to 0,
    // so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

template <class Number>
Number parseNumber(std::string_view cell, std::string_view kind) {
    std::string_view text = trimmed(cell);
    // from_chars accepts no leading plus, so one is dropped: "+5" reads as 5. "+-5" keeps its plus
    // and fails there.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const char* const last = text.data() + text.size();
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // from_chars stops at the first character it can't use, so "1.5" as an int would pass as 1
    // without the test against last. isfinite turns away "inf" and "nan", which from_chars accepts
    // for a float.
    if (error != std::errc{} || end != last || !std::isfinite(number))
        throw std::invalid_argument(fmt::format("\"{}\" is not {}", cell, kind));
    return number;
}

std::string cellText(const nlohmann::json& cell) {
    if (cell.is_structured()) throw std::invalid_argument("a cell is not a text, a number or a boolean");
    if (cell.is_null()) return {};
    return cell.is_string() ? cell.get<std::string>() : cell.dump();
}

template <class Result>
std::vector<Result> eachElement(const nlohmann::json& array, Result (*convert)(const nlohmann::json&)) {
    if (!array.is_array()) throw std::invalid_argument("a JSON array was expected");
    std::vector<Result> results;
    for (const auto& element : array) results.push_back(convert(element));
    return results;
}

std::vector<std::string> rowTexts(const nlohmann::json& row) {
    return eachElement(row, cellText);
}

nlohmann::json parseJson(std::string_view text) {
    // Bad JSON gives a discarded value, which is no array, so eachElement throws for it as for any
    // wrong shape.
    return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

bool holdsData(const std::vector<std::string>& cells) {
    // A row without cells counts as all empty, which keeps front() from being called on it.
    return !std::ranges::all_of(cells, &std::string::empty) && !cells.front().starts_with("//");
}

} // namespace

std::vector<std::string> parseRow(std::string_view json) {
    return rowTexts(parseJson(json));
}

Sheet parseSheet(std::string_view json) {
    return eachElement(parseJson(json), rowTexts);
}

void parseCell(std::string_view cell, int& field) {
    field = parseNumber<int>(cell, "a whole number");
}

void parseCell(std::string_view cell, float& field) {
    field = parseNumber<float>(cell, "a number");
}

void parseCell(std::string_view cell, bool& field) {
    std::string word(trimmed(cell));
    for (char& letter : word) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (word != "true" && word != "false")
        throw std::invalid_argument(fmt::format("\"{}\" is not true or false", cell));
    field = word == "true";
}

void parseCell(std::string_view cell, std::string& field) {
    field = cell;
}

std::string_view Row::nextCell() {
    if (cells_.empty()) throw std::invalid_argument("the header has too few columns");
    const std::string& cell = cells_.front();
    cells_ = cells_.subspan(1);
    return cell;
}

void ITable::forEachDataRow(const Sheet& data, const std::function<void(Row)>& visit) {
    if (data.empty()) throw TableParseException("The sheet has no header row.");
    for (std::size_t index = kFirstDataRow; index < data.size(); ++index) {
        if (!holdsData(data[index])) continue;
        std::vector<std::string> cells = data[index];
        // A short row gains empty texts, which a text field accepts and a number or boolean field
        // refuses. Cells beyond the header are dropped.
        cells.resize(data.front().size());
        try {
            visit(Row(cells));
        } catch (const std::exception&) {
            // The message counts rows from 1, so the first data row, index 2, is reported as 3.
            std::throw_with_nested(TableParseException(fmt::format("{} 行目のパースに失敗。", index + 1)));
        }
    }
}

} // namespace morvex
