#pragma once

namespace morvex {

class GameMcoinView;
class Object;
class Window;

/// The developer's coin window, closed: free coins for a tap, the conversions and the reset of the scene's coin count,
/// `coins`. Add it, and a button that opens it, only with the `developer` setting.
Window& addCoinTools(Object& canvas, GameMcoinView& coins);

} // namespace morvex
