#include "scenes/catalog.hpp"

#include "backend/events/event_data.hpp"
#include "engine/core/scenes.hpp"
#include "scenes/backend/request_overlay.hpp"

namespace morvex {

void defineLayouts() {
    // From launch to home.

    // Play.

    // Beside home.

    // The story.
}

void addPersistentManagers(Object& scene) {
    // The foundation.

    // The back end.
    addRequestOverlay(scene);
    scene.child("EventDataManager").add<EventDataManager>();

    // Play.
}

} // namespace morvex
