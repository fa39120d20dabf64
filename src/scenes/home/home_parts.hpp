#pragma once

namespace morvex {

class HomeSelectController;
class Object;

// The parts of the home scene, in the order in which it adds them.

/// The camera, and the little stresses that drift through the world between the two canvases.
void addDecor(Object& scene);
void addStageMap(Object& canvas);
void addStagePanel(Object& canvas);
void addOptionWindow(Object& canvas);
void addRuleWindow(Object& canvas);
/// The office and the heroine go on `room`, behind the world; her card goes on `front`. It needs the map and the stage
/// panel on `canvas`.
void addCarousel(Object& room, Object& front, Object& canvas);
/// The test fills and the coin tools, with their openers in the option window.
void addDeveloperWindow(Object& canvas, HomeSelectController& select);

} // namespace morvex
