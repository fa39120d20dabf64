#pragma once

namespace morvex {

class Object;
class Stamina;

/// Hearts and countdown in white, for a dark area of 306×60.
Stamina& addLifeDisplay(Object& area);

/// It covers what the canvas holds so far. The life window, added later, shows and hides it.
void addLifeZeroPanel(Object& canvas);
void addLifeWindow(Object& canvas);

/// The developer's display of the lives, with buttons that spend one and buy a refill, in the bottom corners.
Stamina& addLifeTools(Object& canvas);

} // namespace morvex
