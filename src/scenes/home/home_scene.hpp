#pragma once

#include "engine/core/math.hpp"

namespace morvex {

class Button;
class GameMcoinView;
class GameMoneyView;
class HomeSelectController;
class Object;
class StageSelectContoroller;
class Text;

void layOutHome(Object& scene);

/// The board of the stage map, on the canvas. The event stage slides over it.
inline constexpr Vec2 kMapAt{0, -178};
inline constexpr Vec2 kMapSize{616, 392};

// The parts of the scene, most of which add themselves to the home canvas.
/// `opener` is the option window's entry.
void addTransferWindow(Object& canvas, Button& opener);
/// The banner goes on `place`. Gives the button that enters the event stage.
Button& addEventStage(Object& canvas, Object& place);
void addRankingWindow(Object& canvas);
void addNoticeBoard(Object& canvas);
void addHelpWindow(Object& canvas);
/// The skill window's buttons that open other windows.
struct SkillWindowOpeners {
    Button& change;
    Button& buy;
};
/// Also fills the skill button and the stage panel's place for the skill.
SkillWindowOpeners addSkillWindow(Object& canvas, Object& skillPlace, Button& setSkill);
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
/// The option window's entries that other parts handle, and its body, where the developer's opener goes.
struct OptionWindow {
    Object& body;
    Button& opening;
    Button& ending;
    Button& transfer;
    Button& toTitle;
};
OptionWindow addOptionWindow(Object& canvas);
void addRuleWindow(Object& canvas);
/// The office and the heroine go on `room`, behind the world; her card goes on `front`. Her dots and portrait go on the
/// map, and the stage panel names her job class. Gives the button on her figure.
Button& addCarousel(Object& room, Object& front, const StageMap& map, Text& jobClass);
/// What the developer's tools change.
struct DeveloperTargets {
    HomeSelectController& select;
    GameMoneyView& money;
    GameMcoinView& coins;
};
/// The test fills and the coin tools, with their opener in the option window's body.
void addDeveloperWindow(Object& canvas, Object& options, const DeveloperTargets& targets);

} // namespace morvex
