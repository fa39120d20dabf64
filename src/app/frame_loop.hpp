#pragma once

namespace morvex {

class Game;

/// Opens the window and runs the game at 60 frames a second until the player, or a signal, closes it.
void runInWindow(Game& game);

} // namespace morvex
