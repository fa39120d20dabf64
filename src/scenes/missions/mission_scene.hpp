#pragma once

namespace morvex {

/// The scene "Mission" and the template of its rows.
void defineMissions();

} // namespace morvex
