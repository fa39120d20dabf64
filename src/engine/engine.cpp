/*
 * Sets up the engine's services, advances them one frame at a time and shuts them down. The
 * services live in the runtime, from where the frame step and the shutdown reach them.
 */
#include "engine/engine.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/tween.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scenes.hpp"
#include "engine/files/profile.hpp"
#include "engine/files/settings.hpp"
#include "engine/input/pointer.hpp"
#include "engine/net/network.hpp"
#include "engine/physics/physics.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/ui/input_system.hpp"
#include "engine/ui/layout.hpp"

namespace morvex {

Engine::Engine(const EngineOptions& options) {
    seedRandom(options.seed);
    // Set before any service is made, so that they all start under the simulated clock.
    if (options.wallStart) clocks().simulateWall(*options.wallStart);

    const auto folder = options.profile.empty() ? Profile::defaultFolder() : options.profile;
    runtime_.emplace<Profile>(folder);
    runtime_.emplace<Settings>(dataPath("settings.json"), folder / "settings.json");
    runtime_.emplace<Network>(options.devices ? Network::Reach::Internet : Network::Reach::ThisMachine);
    // Without devices a plain AudioOutput takes the place of the speakers, and the network reaches
    // this machine only.
    runtime_.emplace<Audio>(options.devices ? openSpeakers() : std::make_unique<AudioOutput>());
    runtime_.emplace<InputSystem>();
}

// Components may use any device while they end, so they go first.
Engine::~Engine() {
    scenes().destroyAll();
    runWide<Scheduler>().dropEnded();
    // Saved last, so that preferences changed by components as they end are kept.
    preferences().save();
}

// Input and network answers come before the updates, which can thus react to them in the same
// frame. Widgets settle last, after all that may have moved or changed them.
void Engine::step(double realSeconds) {
    clocks().advance(realSeconds);
    pointer().dispatch();
    network().deliverAnswers();
    runWide<FrameEvents>().onAnswers.emit();

    scenes().runFirstRuns();
    physics::advance();
    scenes().runUpdates();
    runWide<Scheduler>().tick();
    tween::advanceAll();
    Animator::advanceAll();

    scenes().endFrame();
    settleWidgets();
}

} // namespace morvex
