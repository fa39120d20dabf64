#pragma once

#include "puzzle/play_manager.hpp"

namespace morvex {

class Button;

struct Hud {
    Object& panel;
    Button& pause;
    Button& skill;
    Button& shake;
    /// The chain-score pop-up is filled in.
    PuzzleSystemManager::Setup manager;
};

/// The displays and buttons around the field. Their views go onto `controllers`.
Hud addHud(Object& canvas, Object& controllers);

} // namespace morvex
