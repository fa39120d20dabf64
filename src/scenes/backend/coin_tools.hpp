#pragma once

namespace morvex {

class Object;
class Window;

/// The developer's coin window, closed: free coins for a tap, the conversions and the reset of the coin count. The
/// scene needs a GameMcoinView. Add it, and a button that opens it, only with the `developer` setting.
Window& addCoinTools(Object& canvas);

} // namespace morvex
