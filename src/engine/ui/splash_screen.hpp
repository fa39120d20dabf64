#pragma once

#include "engine/draw/picture.hpp"

/// The engine's own splash screen: a logo that swells on a dark ground, drawn over everything else. It takes all
/// touches, runs on real time, and removes itself when it has finished.
namespace morvex::SplashScreen {

void begin(Picture logo);
/// Also true if none was begun.
bool isFinished();

} // namespace morvex::SplashScreen
