#pragma once

#include <string>
#include <string_view>

namespace morvex::service {

/// Whether a display name shows as itself, on one line, for every player who sees it: it holds no control, format
/// character or line or paragraph separator, no space at either end, no mark at its start, no code point that Unicode
/// leaves unassigned or keeps as a noncharacter, and something more than spaces, fillers, marks and characters that
/// no font of ours draws. Of valid UTF-8, which the JSON parser has made sure of.
bool isShowableName(std::string_view name);

/// Whether a display name is 3 to 10 characters long, as a person counts them: a letter with its marks, a flag or an
/// emoji sequence is one. The name entry asks it before it sends a name. Of valid UTF-8.
bool hasNameLength(std::string_view name);

/// The name without the spaces at its ends, which no ranking shows apart from the name without them: what the name
/// entry makes of what the player typed. Of valid UTF-8.
std::string_view withoutSpacesAtEnds(std::string_view name);

/// What a name looks like in a ranking, with its case folded: two names with the same key could pass for each other.
/// It folds case, width, compatibility forms and characters drawn alike, drops what shows as nothing, and counts a
/// run of spaces as one and none at the ends. Only for comparing; it changes when ICU's data does.
std::string nameKey(std::string_view name);

/// What a name looks like as it is written: the key of the characters its letters are drawn like before their case is
/// folded, as a capital I like an l. A name passes for another when either of its two keys is either of the other's.
std::string writtenNameKey(std::string_view name);

/// What shows of a name as it is written, and of the name in capitals, each as the characters that it is drawn like,
/// with nothing folded. A name passes for another also when its key as written is the other's in capitals, as `ALlCE`
/// passes for `Alice` in capitals; `Lia` and `Ila` stay apart, as `LlA` and `lLA`.
std::string asWrittenNameKey(std::string_view name);
std::string inCapitalsNameKey(std::string_view name);

} // namespace morvex::service
