#pragma once

#include "engine/core/math.hpp"

namespace morvex {

class HomeSelectController;
class Object;

void layOutHome(Object& scene);

/// The board of the stage map, on the canvas. The event stage slides over it.
inline constexpr Vec2 kMapAt{0, -178};
inline constexpr Vec2 kMapSize{616, 392};

// The parts of the scene, most of which add themselves to the home canvas.
void addTransferWindow(Object& canvas);
void addEventStage(Object& canvas);
void addRankingWindow(Object& canvas);
void addNoticeBoard(Object& canvas);
void addHelpWindow(Object& canvas);
/// Also fills the skill button and the stage panel's place for the skill.
void addSkillWindow(Object& canvas);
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
