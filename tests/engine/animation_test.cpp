/*
 * Starts tweens and animator states on one object, steps the engine's time, and compares where the
 * object stands and which callbacks ran in which order. The callbacks made by `note` append to a
 * log that the fixture holds. The numbers rest on 60 frames a second, so 30 frames are half a
 * second.
 */
#include "engine/animation/animator.hpp"
#include "engine/animation/tween.hpp"
#include "support/engine_test.hpp"

namespace morvex {
namespace {

using testing::ElementsAre;

class AnimationTest : public EngineTest {
protected:
    // The word is captured by value, as the callback runs long after the call to `note` has
    // returned.
    auto note(std::string word) {
        return [this, word] { log.push_back(word); };
    }

    Object& box = scenes().active().child("Box");
    std::vector<std::string> log;
};

TEST_F(AnimationTest, ANewerTweenReplacesOnlyOneOfItsKind) {
    tween::moveTo(box, {100, 0}, {.ease = Ease::Linear, .onComplete = note("first")});
    tween::scaleTo(box, {3, 3}, {.onComplete = note("scale")});
    seconds(0.5);
    EXPECT_NEAR(box.position.x, 50, 0.01);
    // The new move ends the old one at once, not after its own delay: 0.2 of the 0.25 seconds
    // later the box still stands at 50. The scale is of another kind and runs to its end.
    tween::moveTo(box, {0, 10}, {.delay = 0.25f, .onComplete = note("second")});
    seconds(0.2);
    EXPECT_NEAR(box.position.x, 50, 0.01);
    seconds(1.05);
    EXPECT_EQ(box.position, (Vec2{0, 10}));
    EXPECT_THAT(log, ElementsAre("scale", "second"));
}

TEST_F(AnimationTest, ShakesThatAreCutShortLeaveTheObjectWhereItWas) {
    box.position = {3, 4};
    for (int i = 0; i < 3; ++i) {
        // Each shake begins while the last is under way. One that took the shaken place for its
        // origin would let the box drift from {3, 4} a little further each time.
        tween::shake(box, {1, 1});
        frames(7);
        EXPECT_NE(box.position, (Vec2{3, 4}));
    }
    tween::stop(box);
    EXPECT_EQ(box.position, (Vec2{3, 4}));
}

TEST_F(AnimationTest, APingPongAskedForEveryFrameKeepsSwinging) {
    for (const float expected : {0.f, 1.f, 0.f}) {
        for (int frame = 0; frame < 30; ++frame) {
            // 30 frames are one swing of 0.5 seconds. If asking again began the tween anew, the
            // tint would never get far from where it started.
            tween::colorTo(box, Color::grey(0), {.time = 0.5f, .ease = Ease::Linear, .pingPong = true});
            frames(1);
        }
        EXPECT_NEAR(box.tint.r, expected, 0.001);
    }
}

TEST_F(AnimationTest, OnlyRealTimeRunsInAPauseAndNothingOutlivesItsObject) {
    clocks().timeScale = 0;
    tween::moveTo(box, {1, 1}, {.onComplete = note("game")});
    tween::fadeTo(box, 0, {.realTime = true, .onComplete = note("real")});
    seconds(2);
    // The first move has made no progress at time scale 0, so its callback is still due when the
    // box goes and must not run once time does.
    box.destroy();
    clocks().timeScale = 1;
    seconds(2);
    EXPECT_THAT(log, ElementsAre("real"));
}

TEST_F(AnimationTest, ATriggeredStatePlaysItsTracksAndEventsThenHandsOver) {
    auto& animator = box.add<Animator>();
    animator.state("Idle");
    animator.state("Slide")
        .on("IsPlay", "Idle")
        .moveX(box, {{0, 0}, {1, 60}})
        .atEnd(box, note("end"))
        .at(0.01f, box, note("early"))
        .onExit(box, note("exit"))
        .then("Idle");
    EXPECT_TRUE(animator.isIn("Idle"));
    animator.setTrigger("IsPlay");
    frames(20);
    // The state is entered from Idle alone, so a second trigger does not restart it: after 20 + 10
    // frames at one unit a frame the box is at 30, not at 10.
    animator.setTrigger("IsPlay");
    frames(10);
    EXPECT_NEAR(box.position.x, 30, 0.01);
    frames(30);
    EXPECT_TRUE(animator.isIn("Idle"));
    EXPECT_EQ(box.position.x, 60);
    // Events run in order of their time: "early" comes first though it was added after "end".
    EXPECT_THAT(log, ElementsAre("early", "end", "exit"));

    animator.setTrigger("IsTypo");
    frames(1);
    EXPECT_THAT(takeProblems(), ElementsAre("/Box has no trigger IsTypo"));
}

TEST_F(AnimationTest, ADisabledAnimatorWaitsAndAHiddenOneBeginsAnew) {
    auto& animator = box.add<Animator>();
    animator.state("Spin").rotate(box, {{0, 0}, {1, 60}}).at(0.5f, box, note("half")).loop();
    animator.state("Hide").on("IsHide").at(0.1f, box, [&] { box.setActive(false); }).at(0.1f, box, note("late"));
    seconds(2);
    animator.setEnabled(false);
    // The trigger waits for the animator to be enabled again. The first event of Hide then
    // switches the box off, which keeps back "late", due at the same moment.
    animator.setTrigger("IsHide");
    seconds(1);
    EXPECT_TRUE(box.active());
    animator.setEnabled(true);
    seconds(1);
    EXPECT_FALSE(box.active());
    box.setActive(true);
    frames(10);
    // Shown again, the animator is back at the start of Spin, its first state, and turns one
    // degree a frame.
    EXPECT_NEAR(box.rotation, 10, 0.01);
    EXPECT_THAT(log, ElementsAre("half", "half"));
}

} // namespace
} // namespace morvex
