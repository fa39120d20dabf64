/*
 * Checks the life of objects and components, and the timers, routines, signals, pools and pointer
 * that hang on it. Probes write each hook into one shared log, and a test compares the log with
 * the exact lines it expects. Time moves only when a test steps it with frames, seconds or
 * engine->step. Taking the log empties it, so each comparison covers what happened since the last
 * one.
 */
#include "engine/animation/tween.hpp"
#include "engine/core/pool.hpp"
#include "engine/core/random.hpp"
#include "engine/input/pointer.hpp"
#include "support/engine_test.hpp"

namespace morvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Log = std::vector<std::string>;

/// Writes each of its hooks into a log.
class Probe : public Component, public Poolable {
public:
    explicit Probe(Log& log) : log_(log) {}

    std::function<void()> whenAwake = [] {};
    std::function<void()> whenUpdated = [] {};

    // The object's name comes first, so one log shows the order among several probes.
    void note(std::string_view what) { log_.push_back(object().name + " " + std::string(what)); }
    void ring() { note("ring"); }
    void knock() { note("knock"); }
    void OnTakenFromPool() override { note("taken"); }
    void OnReturnedToPool() override { note("returned"); }

    Routine pause() {
        co_await waitSeconds(0.1f);
        note("paused");
    }
    // Goes through four kinds of wait in turn: a frame, another routine, game time within that
    // routine, and real time. Where the log stops tells which clock is standing still.
    Routine sequence() {
        note("first");
        co_await nextFrame();
        note("second");
        co_await pause();
        co_await waitRealSeconds(0.1f);
        note("last");
    }
    // Throws only after a wait, so the error comes up inside a frame of the engine and not in the
    // call that started the routine.
    Routine fail() {
        co_await nextFrame();
        throw std::runtime_error("routine broke");
    }

private:
    // Notes itself before the callback, which may hide the object.
    void awake() override {
        note("awake");
        whenAwake();
    }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { whenUpdated(); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    Log& log_;
};

// A base class, not a member of CoreTest, and named before EngineTest: bases are built in that
// order and destroyed in reverse. The log therefore outlives EngineTest, and a probe that is
// destroyed as late as that still has a log to write to.
struct Logged {
    Log log;
};

class CoreTest : protected Logged, public EngineTest {
protected:
    Log taken() { return std::exchange(log, {}); }
    // The one frame gets awake, enable and start over with, so a test begins with a probe at work.
    // The clear empties the whole log, with the lines of any other probe.
    Probe& running(const std::string& name) {
        Probe& probe = scenes().active().child(name).add<Probe>(log);
        frames(1);
        log.clear();
        return probe;
    }
};

TEST_F(CoreTest, HooksRunInLayoutOrderOnceTheLayoutIsWhole) {
    build([&](Object& scene) {
        // The callback is set after `add` returns, and still in time, because awake waits until
        // the whole layout is built. That is also why a can find b, which is added later.
        scene.child("a").add<Probe>(log).whenAwake = [&] { EXPECT_TRUE(scenes().find("/b")); };
        scene.child("hidden", {.active = false}).child("c").add<Probe>(log);
        scene.child("b").add<Probe>(log);
    });
    frames(2);
    EXPECT_THAT(taken(), ElementsAre("a awake", "a enable", "b awake", "b enable", "a start", "b start"));

    Object& hidden = *scenes().find("/hidden");
    hidden.setActive(true);
    frames(1);
    // Off and on again between two frames gives a disable and an enable, but no second awake or
    // start.
    hidden.setActive(false);
    hidden.setActive(true);
    frames(1);
    EXPECT_THAT(taken(), ElementsAre("c awake", "c enable", "c start", "c disable", "c enable"));
}

TEST_F(CoreTest, AComponentThatHidesItselfOnCreationStartsWhenShown) {
    build([&](Object& scene) {
        Object& panel = scene.child("panel");
        panel.add<Probe>(log).whenAwake = [&panel] { panel.setActive(false); };
    });
    frames(1);
    // It was never enabled, so there is no enable, no start, and no disable either.
    EXPECT_THAT(taken(), ElementsAre("panel awake"));
    scenes().find("/panel")->setActive(true);
    frames(1);
    EXPECT_THAT(taken(), ElementsAre("panel enable", "panel start"));
}

TEST_F(CoreTest, DestroyingFromAnUpdateTakesEffectAtTheEndOfTheFrame) {
    Probe& probe = running("a");
    const Ref<Probe> child = probe.object().child("b").add<Probe>(log);
    frames(1);
    log.clear();
    // Both objects stay usable until the frame is over. Destroyed by its own call and again as a
    // child of a, b still logs each of its hooks once.
    probe.whenUpdated = [&] {
        child->object().destroy();
        probe.object().destroy();
        EXPECT_TRUE(child);
    };
    frames(1);
    EXPECT_FALSE(child);
    EXPECT_THAT(taken(), ElementsAre("b disable", "b destroy", "a disable", "a destroy"));
}

TEST_F(CoreTest, ADeadHandleIsAProblemAndTheFrameGoesOn) {
    const Ref<Probe> gone = running("gone");
    // The frame that the next call of running() steps completes this, and its clear drops the
    // hooks that it logged.
    gone->destroy();
    running("a").whenUpdated = [&] { gone->ring(); };
    Probe& other = scenes().active().child("b").add<Probe>(log);
    int updates = 0;
    other.whenUpdated = [&] { ++updates; };
    frames(2);
    EXPECT_EQ(updates, 2);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Probe")));
}

TEST_F(CoreTest, ALoadFromATimerReplacesAllButTheKeptObjects) {
    scenes().defineScene("Next", [&](Object& scene) { scene.child("new").add<Probe>(log); });
    Probe& kept = running("kept");
    kept.object().keepAcrossLoads();
    Probe& old = running("old");
    Signal<> signal;
    signal(old, &Probe::ring)(kept, &Probe::knock);
    // The load removes old, and with it the timer due at 0.2 and its place in the signal. What
    // belongs to kept goes on, so of ring and knock only kept's are heard, and the old scene is
    // gone before the new one wakes.
    old.after(0.1f, [] { scenes().load("Next"); });
    old.after(0.2f, &Probe::ring);
    kept.after(0.2f, &Probe::ring);
    seconds(0.3);
    signal.emit();
    EXPECT_EQ(scenes().activeName(), "Next");
    EXPECT_THAT(taken(), ElementsAre("old disable", "old destroy", "new awake", "new enable", "new start", "kept ring",
                                     "kept knock"));
}

TEST_F(CoreTest, TimersFireInOrderOfTimeAlsoWhileInactiveAndAreCancelledByMember) {
    Probe& probe = running("a");
    probe.after(0.105f, &Probe::ring);
    probe.after(0.1f, [&] { probe.note("early"); });
    probe.after(0.1f, &Probe::knock);
    // A timer is found by the member it calls. The lambda due at the same time names no member and
    // stays.
    probe.cancel(&Probe::knock);
    probe.object().setActive(false);
    frames(5);
    EXPECT_TRUE(probe.isPending(&Probe::ring));
    EXPECT_FALSE(probe.isPending(&Probe::knock));
    EXPECT_THAT(taken(), ElementsAre("a disable"));
    // Five frames come to 0.083 seconds and this step to 0.133, so both timers fall due in one
    // step. They run by their time, 0.1 before 0.105, though ring was set first.
    engine->step(0.05);
    EXPECT_THAT(taken(), ElementsAre("a early", "a ring"));
}

TEST_F(CoreTest, AtTimeScaleZeroOnlyFramesAndRealTimeGoOn) {
    Probe& probe = running("a");
    clocks().timeScale = 0;
    probe.after(0.05f, &Probe::ring);
    probe.run(probe.sequence());
    // The routine gets past nextFrame but not past the game time that pause() waits for.
    seconds(1);
    EXPECT_THAT(taken(), ElementsAre("a first", "a second"));
    clocks().timeScale = 1;
    // Six frames are 0.1 seconds of game time: enough for the timer of 0.05 and for the pause. The
    // real wait begins only then, and runs at scale 0 below.
    frames(6);
    EXPECT_THAT(taken(), ElementsAre("a ring", "a paused"));
    clocks().timeScale = 0;
    frames(6);
    EXPECT_THAT(taken(), ElementsAre("a last"));
}

TEST_F(CoreTest, RoutinesEndOnDeactivationAndOnAnError) {
    Probe& probe = running("a");
    probe.run(probe.pause());
    probe.object().setActive(false);
    // Showing the object again does not take the routine up where it was: "paused" is never
    // logged.
    probe.object().setActive(true);
    probe.run(probe.fail());
    seconds(1);
    EXPECT_THAT(taken(), ElementsAre("a disable", "a enable"));
    EXPECT_THAT(takeProblems(), ElementsAre("routine broke"));
}

TEST_F(CoreTest, APooledObjectComesBackOnceAndWithoutItsTimers) {
    scenes().defineTemplate("Things/t", [&](Object& thing) { thing.add<Probe>(log); });
    ObjectPool pool("Things/t");
    Object& first = pool.take({1, 2});
    frames(1);
    log.clear();
    first.get<Probe>()->after(0.1f, &Probe::ring);
    pool.giveBack(first);
    // The second return must count for nothing. With the object in the pool twice, the next two
    // calls of take would hand out the same one, which the last line rules out.
    pool.giveBack(first);
    EXPECT_EQ(&pool.take({3, 4}), &first);
    seconds(1);
    EXPECT_THAT(taken(), ElementsAre("t disable", "t returned", "t enable", "t taken"));
    EXPECT_NE(&pool.take({}), &first);
}

TEST_F(CoreTest, APooledObjectComesBackWithoutTheTweensItLeftWith) {
    scenes().defineTemplate("Things/t", [](Object&) {});
    ObjectPool pool("Things/t");
    Object& thing = pool.take({});
    bool completed = false;
    tween::moveTo(thing, {5, 0}, {.time = 1, .onComplete = [&] { completed = true; }});
    seconds(0.5);
    pool.giveBack(thing);
    ASSERT_EQ(&pool.take({1, 1}), &thing);
    // Long enough for the tween to have ended at {5, 0} and called back, had it stayed with the
    // object.
    seconds(1);
    EXPECT_EQ(thing.position, (Vec2{1, 1}));
    EXPECT_FALSE(completed);
}

TEST_F(CoreTest, AnObjectCannotBecomeItsOwnDescendant) {
    Object& top = scenes().active().child("top");
    Object& middle = top.child("middle");
    Object& bottom = middle.child("bottom");
    EXPECT_THROW(top.setParent(bottom), std::invalid_argument);
    EXPECT_THROW(top.setParent(top), std::invalid_argument);
    // A refused move leaves the tree as it was.
    EXPECT_EQ(top.parent(), &scenes().active());
    EXPECT_EQ(scenes().find("top/middle/bottom").get(), &bottom);
    bottom.setParent(top);
    EXPECT_EQ(scenes().find("top/bottom").get(), &bottom);
}

TEST_F(CoreTest, TheTimersOfADestroyedOwnerLetGoOfWhatTheyHoldAtOnce) {
    Probe& probe = running("a");
    const auto held = std::make_shared<int>(0);
    probe.after(60, [held] { ++*held; });
    probe.object().destroy();
    frames(1);
    // The timer's copy is gone with the owner, not a minute later when the timer would have been
    // due. While the timer held it the count was 2.
    EXPECT_EQ(held.use_count(), 1);
    taken();
}

TEST_F(CoreTest, AProblemThatRecursIsNewOnlyOnceItIsForgotten) {
    NewProblems printer;
    reportProblem("every frame");
    EXPECT_THAT(printer.take(), ElementsAre("every frame"));
    reportProblem("every frame");
    EXPECT_THAT(printer.take(), testing::IsEmpty());
    // More problems than the printer remembers, so the oldest, "every frame", is pushed out and
    // counts as new again, while "problem 999" is still known.
    for (int i = 0; i < 1000; ++i) reportProblem(fmt::format("problem {}", i));
    EXPECT_EQ(printer.take().size(), 1000u);
    EXPECT_LE(printer.remembered(), NewProblems::kRemembered);
    reportProblem("problem 999");
    reportProblem("every frame");
    EXPECT_THAT(printer.take(), ElementsAre("every frame"));
}

TEST_F(CoreTest, PlacesCombineAnchorsTurnsAndScales) {
    Object& panel = scenes().active().child("panel", {.at = {100, 0}, .size = {200, 400}});
    Object& title = panel.child("title", {.at = {0, -50}, .anchor = side::top});
    panel.rotation = 90;
    panel.scale = uniform(2);
    // The title hangs 50 below the middle of the top edge, at {0, 150} in the panel. Scaled by 2
    // that is {0, 300}, turned by 90 degrees {-300, 0}, and moved by the panel's place {-200, 0}.
    EXPECT_LT(distance(title.worldPosition(), {-200, 0}), 0.01f);
    title.setWorldPosition({7, 9});
    EXPECT_LT(distance(title.worldPosition(), {7, 9}), 0.01f);
    EXPECT_EQ(scenes().find("panel/title")->path(), "/panel/title");
}

TEST_F(CoreTest, AFastDragVisitsThePointsBetweenItsSamples) {
    Probe& probe = running("a");
    std::vector<Vec2> points;
    const auto visit = [&](const Gesture& gesture) { points.push_back(gesture.position); };
    pointer().onSwipeStart(probe, visit);
    pointer().onSwipe(probe, visit);
    pointer().onSwipeEnd(probe, [&] { probe.note(pointer().wentUp() ? "released" : "held"); });
    pointer().feedDown({-200, 0});
    // Down and up come within one frame, 400 apart, so the points between have to be made up. With
    // less than 20 from one to the next there are more than 20 steps.
    pointer().feedUp({200, 0});
    frames(1);
    ASSERT_GT(points.size(), 2u);
    EXPECT_EQ(points.front(), (Vec2{-200, 0}));
    EXPECT_EQ(points.back(), (Vec2{200, 0}));
    for (std::size_t i = 1; i < points.size(); ++i) EXPECT_LT(distance(points[i - 1], points[i]), 20);
    EXPECT_THAT(taken(), ElementsAre("a released"));
}

TEST_F(CoreTest, RandomIntsCoverTheirHalfOpenRange) {
    std::set<int> seen;
    for (int draw = 0; draw < 100; ++draw) seen.insert(randomInt(-1, 2));
    // The upper end, 2, is never drawn. An empty range such as 5 to 2 gives its lower end.
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    EXPECT_EQ(randomInt(5, 2), 5);
}

} // namespace
} // namespace morvex
