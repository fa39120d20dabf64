/*
 * Binds scene names to the functions that lay them out, and puts the long-lived objects into a
 * scene it is given. The scene names are registered partly here and partly by the define function
 * of a feature. The second function fills the scene with the fade, sound, request overlay, banner
 * and back-end managers, and keeps no state here.
 */
#include "scenes/catalog.hpp"

#include "backend/events/event_data.hpp"
#include "backend/stamina/stamina_controller.hpp"
#include "engine/core/scenes.hpp"
#include "foundation/audio/sound_system.hpp"
#include "scenes/backend/adverts.hpp"
#include "scenes/backend/request_overlay.hpp"
#include "scenes/collection/collection_layouts.hpp"
#include "scenes/home/home_scene.hpp"
#include "scenes/missions/mission_scene.hpp"
#include "scenes/play/play_scene.hpp"
#include "scenes/shop/shop_layouts.hpp"
#include "scenes/story/story_scenes.hpp"
#include "scenes/title/title_scenes.hpp"
#include "scenes/transitions.hpp"

namespace morvex {

void defineLayouts() {
    // From launch to home.
    defineTitle();
    scenes().defineScene("Load", layOutLoad);
    // The string is the key by which other code loads the scene: the archive test scene calls
    // changeScene with "Home", so both places must change together.
    scenes().defineScene("Home", layOutHome);

    // Play.
    definePlay();

    // Beside home.
    defineMissions();
    defineCollection();
    scenes().defineScene("Shop", layOutShop);

    // The story.
    scenes().defineScene("Opening", layOutOpening);
    scenes().defineScene("Ending", layOutEnding);
}

void addPersistentManagers(Object& scene) {
    // The foundation.
    addFade(scene);
    scene.child("SoundSystemManager").add<SoundSystemManager>();

    // The back end.
    addRequestOverlay(scene);
    addBanner(scene);
    scene.child("EventDataManager").add<EventDataManager>();
    scene.child("StaminaController").add<StaminaController>();

    // Play.
}

} // namespace morvex
