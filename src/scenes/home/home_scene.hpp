#pragma once

#include "engine/core/math.hpp"

namespace morvex {

class Object;

void layOutHome(Object& scene);

/// The board of the stage map, on the canvas. The event stage slides over it.
inline constexpr Vec2 kMapAt{0, -178};
inline constexpr Vec2 kMapSize{616, 392};

// The parts of the scene, each of which adds itself to the home canvas.
void addTransferWindow(Object& canvas);
void addEventStage(Object& canvas);
void addRankingWindow(Object& canvas);
void addNoticeBoard(Object& canvas);
/// Also fills the skill button and the stage panel's place for the skill.
void addHelpWindow(Object& canvas);
void addSkillWindow(Object& canvas);

} // namespace morvex
