/*
 * Reads the first language column of the text table and fills placeholders in a copy, so that the
 * text in the row stays untouched.
 */
#include "foundation/text/text.hpp"

#include "foundation/master/item_records.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/util/strings.hpp"

namespace morvex {

const std::string& textOf(std::string_view key) {
    return masterRecord<TextMasterRecord>(key).Language.front();
}

std::string textOf(std::string_view key, std::string_view value) {
    return fillIn(textOf(key), value);
}

std::string fillIn(std::string text, std::string_view value) {
    replaceAll(text, "{0}", value);
    return text;
}

} // namespace morvex
