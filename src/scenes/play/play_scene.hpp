#pragma once

#include "engine/core/object.hpp"

namespace morvex {

class Button;
class Image;

/// The parts of "Main" on which the panels of the stage flow build.
struct PlayParts {
    Object& scene;
    /// Always active: the place for controllers.
    Object& controllers;
    Object& mainCamera;
    /// A trigger in the gutter.
    Object& deadZone;
    /// "UICanvas"; what is added lies over the displays.
    Object& canvas;
    /// "UICanvas/Panel", as large as the screen, with the displays.
    Object& hud;
    Button& pauseButton;
    /// The body of the card that shows during the ready sequence.
    Object& startCard;
    /// Shown from a clear until its result.
    Object& fireworks;
};

/// The scene "Main" and its templates.
void definePlay();

/// A row of the five photo slots, shown only in an event stage; for the play manager to fill.
std::vector<Ref<Image>> addPhotoSlots(Object& parent, float y);

} // namespace morvex
