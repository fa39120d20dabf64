#pragma once

#include "engine/core/math.hpp"

namespace morvex {

class Button;
class HomeSelectController;
class Object;
class StageSelectContoroller;
class Text;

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
void addSkillWindow(Object& canvas, Object& skillPlace);
/// The camera, and the little stresses that drift through the world between the two canvases.
void addDecor(Object& scene);
struct StageMap {
    Object& board;
    StageSelectContoroller& controller;
};
StageMap addStageMap(Object& canvas);
/// What other parts of the scene fill or listen to.
struct StagePanel {
    Object& photoPlace;
    Object& skillPlace;
    Button& play;
    Text& jobClass;
};
StagePanel addStagePanel(Object& canvas);
void addOptionWindow(Object& canvas);
void addRuleWindow(Object& canvas);
/// The office and the heroine go on `room`, behind the world; her card goes on `front`. Her dots and portrait go on the
/// map, and the stage panel names her job class.
void addCarousel(Object& room, Object& front, const StageMap& map, Text& jobClass);
/// The test fills and the coin tools, with their openers in the option window.
void addDeveloperWindow(Object& canvas, HomeSelectController& select);

} // namespace morvex
