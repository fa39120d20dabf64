#include "scenes/catalog.hpp"

#include "engine/core/scenes.hpp"

namespace morvex {

void defineLayouts() {
    // From launch to home.

    // Play.

    // Beside home.

    // The story.
}

void addPersistentManagers([[maybe_unused]] Object& scene) {
    // The foundation.

    // The back end.

    // Play.
}

} // namespace morvex
