#pragma once

namespace morvex {

class Object;
class Stamina;

/// Hearts and countdown in white, for a dark area of 306×60.
Stamina& addLifeDisplay(Object& area);

/// It covers what the canvas holds so far. The life window, added later, shows and hides it.
void addLifeZeroPanel(Object& canvas);
void addLifeWindow(Object& canvas);

} // namespace morvex
