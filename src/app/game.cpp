/*
 * Brings up one run of the game and closes it again. The constructor goes from the engine through
 * master data, the service's connection and the layouts to the persistent managers, and only then
 * lets the first scene or `begin` come.
 */
#include "app/game.hpp"

#include "backend/queue/connection.hpp"
#include "engine/core/application.hpp"
#include "engine/core/scenes.hpp"
#include "engine/files/settings.hpp"
#include "foundation/master/master_data.hpp"
#include "scenes/catalog.hpp"

namespace morvex {

Game::Game(const GameOptions& options) : engine_(options.engine) {
    GameMasterDataManager::Instance()->loadAll();
    connectToService({.location = options.service.empty() ? settings().text("service") : options.service,
                      .simulated = !options.engine.devices,
                      .seed = options.engine.seed});
    defineLayouts();
    scenes().build(scenes().active(), addPersistentManagers);
    if (options.begin) {
        options.begin();
    } else {
        scenes().load(kLaunchScene);
    }
    scenes().endFrame();
}

void Game::quit() {
    application().setPaused(true);
    application().onQuit.emit();
    // Comes last, so that requests made in answer to the pause or to onQuit are still finished.
    finishRequests();
}

} // namespace morvex
