/*
 * Runs the stopover between two scenes: the route decides whether to wait a fixed time or to fetch
 * the events first, and both ways end in leaveAfter, which wipes to the next scene.
 */
#include "foundation/transitions/load_controller.hpp"

#include "engine/time/clock.hpp"
#include "engine/ui/image.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/transitions/fade_controller.hpp"

namespace morvex {
namespace {

constexpr float kPauseSeconds = 2;
constexpr float kSecondsAfterAnswer = 1;

struct Route {
    std::string_view name;
    const char* target;
};

/// Every other route fetches the events and leads home.
constexpr std::array kTimedRoutes{
    Route{"Home", "Main"},
    Route{"Main", "Home"},
    Route{"Home_Title", "Title_v3"},
    Route{"Ending", "Title_v3"},
    Route{"Title_v3_First", "Opening"},
};

} // namespace

void LoadController::start() {
    indicator_->picture = gameState().indicatorPicture();
    // A scale left over from the scene before would otherwise carry on into this one.
    clocks().timeScale = 1;
    gameState().FadeFlag = loadRoute() != "Home";

    if (const auto route = std::ranges::find(kTimedRoutes, loadRoute(), &Route::name); route != kTimedRoutes.end()) {
        leaveAfter(kPauseSeconds, route->target);
    } else {
        // A name without an entry, an empty one included, ends up here. With the default
        // fetchEvents the answer comes before this call returns.
        LoadDataController::Instance()->fetchEvents(tied(*this, &LoadController::OnSuccess_Home));
    }
}

void LoadController::OnSuccess_Home() {
    leaveAfter(kSecondsAfterAnswer, "Home");
}

void LoadController::leaveAfter(float seconds, const char* scene) {
    after(seconds, [scene] { changeScene(scene, TYPE_WIPE); });
}

} // namespace morvex
