#include "app/game.hpp"

#include "engine/core/application.hpp"
#include "engine/core/scenes.hpp"
#include "foundation/master/master_data.hpp"
#include "scenes/catalog.hpp"

namespace morvex {

Game::Game(const GameOptions& options) : engine_(options.engine) {
    GameMasterDataManager::Instance()->loadAll();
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
}

} // namespace morvex
