#pragma once

namespace morvex {

struct PlayParts;

/// All that surrounds the field in "Main": the targets, the pause, the loss, the clear and the result.
void addStagePanels(const PlayParts& play);

} // namespace morvex
