#pragma once

namespace morvex {

class Button;
class Object;
class Stamina;
class VideoAdController;

/// Hearts and countdown in white, for a dark area of 306×60.
Stamina& addLifeDisplay(Object& area);

struct LifeZeroPanel {
    Object& root;
    Button& recover;
};
/// It covers what the canvas holds so far. The life window, added later, shows and hides it.
LifeZeroPanel addLifeZeroPanel(Object& canvas);
void addLifeWindow(Object& canvas, const LifeZeroPanel& zeroPanel, VideoAdController& adverts);

/// The developer's display of the lives, with buttons that spend one and buy a refill, in the bottom corners.
Stamina& addLifeTools(Object& canvas);

} // namespace morvex
