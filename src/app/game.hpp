#pragma once

#include "engine/engine.hpp"

#include <functional>
#include <string>

namespace morvex {

struct GameOptions {
    EngineOptions engine;
    /// A database file or a server's address, in place of the setting.
    std::string service;
    /// Chooses what comes first, once the managers stand. Without it the game starts at its logos.
    std::function<void()> begin;
};

/// One run of the game: the engine with all layouts, the persistent managers and the connection to the service.
class Game {
public:
    explicit Game(const GameOptions& options);

    Engine& engine() { return engine_; }

    /// Closes in good order: saves, and lets what is on its way to the service arrive.
    void quit();

private:
    Engine engine_;
};

} // namespace morvex
