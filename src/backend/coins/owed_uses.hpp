#pragma once

#include <string>

namespace morvex {

/// Uses of items that the game has used up: a skill by a play, an extra life by a lost one. Each is written down with
/// the id of its consume as soon as it is owed, and struck out once the service has it, so a stop of the game neither
/// loses the consume nor sends it twice: the next start sends what is left, under the same ids.
void oweUse(const std::string& itemId, int count = 1);

/// Sends the consumes owed, each under its id. One that the player cancels stays owed.
void consumeOwedUses();

} // namespace morvex
