#pragma once

#include "engine/core/math.hpp"

#include <vector>

namespace morvex {

class HanabiPointController;
class Object;

void defineBlockTemplates();
void defineEffectTemplates();
void defineSkillTemplates();

/// The colours that blocks have, in turn by kind.
std::vector<Color> blockColors();

/// A launcher with points along the bottom of the world, at that height; it waits for OnPlay.
HanabiPointController& addFireworkLauncher(Object& parent, float y, float secondsBetweenRockets);

} // namespace morvex
