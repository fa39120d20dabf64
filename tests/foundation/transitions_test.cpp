/*
 * Times and orders the changes between scenes: the black fade, the wipe, and the loading scene
 * that leads from a route to its target. The scenes are bare and only append their name to a list
 * when laid out, so the tests see what was loaded, in which order and how often. A change runs
 * over the frames after its request, which the tests step through and count.
 */
#include "foundation/state/game_system_manager.hpp"
#include "foundation/transitions/fade_controller.hpp"
#include "foundation/transitions/load_controller.hpp"

#include "scenes/transitions.hpp"
#include "support/engine_test.hpp"

namespace morvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The real fade between bare scenes that note their loading.
class TransitionTest : public EngineTest {
protected:
    // The fade is built first, since changing() asks its controller from the first test step on.
    TransitionTest() {
        build(addFade);
        for (const char* name : {"Main", "Home", "Title_v3", "Opening"})
            scenes().defineScene(name, [this, name](Object&) { loaded.emplace_back(name); });
    }

    /// How many frames it took; gives up after ten seconds.
    int framesUntil(const std::function<bool()>& condition) {
        int count = 0;
        for (; !condition() && count < 10 * kFramesPerSecond; ++count) frames(1);
        // Asking once more makes a timeout fail the test instead of passing as a large count.
        EXPECT_TRUE(condition());
        return count;
    }
    static bool changing() { return FadeController::Instance()->isChanging(); }
    int finishChange() { return framesUntil(std::not_fn(changing)); }

    std::vector<std::string> loaded;
};

TEST_F(TransitionTest, ABlackFadeDarkensLoadsAndClearsAndIgnoresASecondRequest) {
    changeScene("Main", TYPE_BLACK);
    changeScene("Home", TYPE_BLACK);
    const Ref<Object> black = scenes().find("FadeController/BlackCanvas");
    // After 33 frames the cover is half dark, and about 34 more close it; the scene loads only
    // then.
    frames(33);
    EXPECT_NEAR(black->tint.a, 0.5, 0.03);
    EXPECT_NEAR(framesUntil([&] { return !loaded.empty(); }), 34, 1);
    EXPECT_EQ(black->tint.a, 1);

    clocks().timeScale = 0; // A pause must not leave the player behind the cover.
    changeScene("Home", TYPE_BLACK);
    // Clearing takes as long as darkening did, 33 + 34 = 67 frames, even with game time stopped.
    EXPECT_NEAR(finishChange(), 67, 2);
    EXPECT_THAT(loaded, ElementsAre("Main"));
}

TEST_F(TransitionTest, AWipeLoadsTheLastTargetOnceCoveredAndCanReloadAScene) {
    changeScene("Home", TYPE_WIPE);
    frames(5);
    EXPECT_THAT(loaded, IsEmpty());
    // The wipe has not covered the screen yet, so the new target replaces the old one and "Home"
    // is never loaded.
    changeScene("Main", TYPE_WIPE);
    framesUntil([&] { return !loaded.empty(); });
    EXPECT_GT(finishChange(), 10);
    changeScene("Main", TYPE_WIPE);
    finishChange();
    EXPECT_THAT(loaded, ElementsAre("Main", "Main"));
}

TEST_F(TransitionTest, AWipeAskedForRightAfterALoadIsNotLost) {
    // The next wipe is asked for at once, one frame later, or ten frames later, when the screen is
    // still being uncovered.
    for (const int delay : {0, 1, 10}) {
        loaded.clear();
        changeScene("Home", TYPE_WIPE);
        framesUntil([&] { return !loaded.empty(); });
        frames(delay);
        changeScene("Main", TYPE_WIPE);
        finishChange();
        EXPECT_THAT(loaded, ElementsAre("Home", "Main")) << delay;
    }
}

TEST_F(TransitionTest, EachRouteLeavesTheLoadingSceneForItsTarget) {
    std::function<void()> answer;
    // Keeps the callback instead of calling it, so the test decides when the events have arrived.
    LoadDataController::Instance()->fetchEvents = [&](auto done) { answer = done; };
    scenes().defineScene("Load", layOutLoad);
    const struct {
        const char* route;
        const char* target;
        bool fetches;
    } cases[] = {
        {"Home", "Main", false},
        {"Main", "Home", false},
        {"Home_Title", "Title_v3", false},
        {"Ending", "Title_v3", false},
        {"Title_v3_First", "Opening", false},
        {"Opening", "Home", true},
        {"Title_v3", "Home", true},
        {"", "Home", true},
    };
    for (const auto& [route, target, fetches] : cases) {
        SCOPED_TRACE(route);
        // Emptied for each route, or the callback of an earlier one would pass for a fetch.
        answer = {};
        loadRoute() = route;
        clocks().timeScale = 0;
        scenes().load("Load");
        frames(2);
        ASSERT_EQ(bool(answer), fetches);
        if (fetches) {
            // Without the answer the loading scene stays, however long it takes.
            seconds(5);
            EXPECT_FALSE(changing());
            answer();
        }
        // A fetching route leaves 60 frames after its answer, the others after 120 frames, and
        // stopped game time delays neither.
        EXPECT_NEAR(framesUntil(changing), fetches ? 60 : 120, 1);
        finishChange();
        EXPECT_EQ(scenes().activeName(), target);
        EXPECT_EQ(gameState().FadeFlag, scenes().activeName() != "Main");
    }
}

} // namespace
} // namespace morvex
