#include "engine/engine.hpp"

#include "engine/core/random.hpp"
#include "engine/core/scenes.hpp"
#include "engine/input/pointer.hpp"
#include "engine/time/scheduler.hpp"

namespace morvex {

Engine::Engine(const EngineOptions& options) {
    seedRandom(options.seed);
    if (options.wallStart) clocks().simulateWall(*options.wallStart);
}

// Components may use any device while they end, so they go first.
Engine::~Engine() {
    scenes().destroyAll();
    runWide<Scheduler>().dropEnded();
}

void Engine::step(double realSeconds) {
    clocks().advance(realSeconds);
    pointer().dispatch();
    runWide<FrameEvents>().onAnswers.emit();

    scenes().runFirstRuns();
    scenes().runUpdates();
    runWide<Scheduler>().tick();

    scenes().endFrame();
}

} // namespace morvex
