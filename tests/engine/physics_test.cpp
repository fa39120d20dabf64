#include "engine/animation/tween.hpp"
#include "engine/physics/physics.hpp"
#include "support/engine_test.hpp"

namespace morvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { floor.add<Collider>({.shape = boxShape({{-10, -2}, {10, 0}})}); }

    Object& addBall(std::string name, Vec2 at, Body::Setup body = {}) {
        Object& ball = scenes().active().child(std::move(name), {.at = at});
        ball.add<Body>(body);
        auto& collider = ball.add<Collider>({.shape = CircleShape{0.5f}});
        collider.onCollision(ball, [this](Object& other) { log.push_back("hit " + other.name); });
        collider.onTrigger(ball, [this](Object& other) { log.push_back("enter " + other.name); });
        return ball;
    }

    Object& addZone(Vec2 at) {
        Object& zone = scenes().active().child("Zone", {.at = at});
        zone.add<Collider>({.shape = CircleShape{0.3f}, .trigger = true});
        return zone;
    }

    Object& floor = scenes().active().child("Floor");
    std::vector<std::string> log;
};

TEST_F(PhysicsTest, ABallFallsSmoothlyThroughAZoneAndLands) {
    Object& ball = addBall("Ball", {0, 4});
    addZone({0, 2});
    frames(3);
    for (float lastDrop = 0; ball.position.y > 1;) {
        const float before = ball.position.y;
        frames(1);
        ASSERT_GT(before - ball.position.y, lastDrop);
        lastDrop = before - ball.position.y;
    }
    seconds(2);
    EXPECT_NEAR(ball.position.y, 0.5, 0.02);
    EXPECT_THAT(log, ElementsAre("enter Zone", "hit Floor"));
}

TEST_F(PhysicsTest, AForceActsForOneStepOnAMassThatScalingKeeps) {
    Object& ball = addBall("Ball", {0, 5}, {.mass = 50, .gravityScale = 0});
    ball.scale = {2, 2};
    ball.get<Body>()->addForce({5000, 0});
    clocks().timeScale = 0;
    seconds(1);
    EXPECT_EQ(ball.position, (Vec2{0, 5}));
    clocks().timeScale = 1;
    seconds(1);
    EXPECT_NEAR(ball.get<Body>()->velocity().x, 2, 0.001);
    EXPECT_THAT(physics::objectsAt(ball.position + Vec2{0, 0.9f}), ElementsAre(Ref<Object>(ball)));
}

TEST_F(PhysicsTest, ASleepingBallNoticesANewZoneAndAMovedFloor) {
    Object& ball = addBall("Ball", {0, 0.5f});
    seconds(3);
    addZone({0, 1});
    frames(3);
    ball.scale = uniform(1.1f);
    seconds(3);
    EXPECT_THAT(log, ElementsAre("hit Floor", "enter Zone"));
    tween::moveTo(floor, {0, 1});
    seconds(2);
    EXPECT_NEAR(ball.position.y, 1.55, 0.02);
}

TEST_F(PhysicsTest, AHandlerMayTakeItsBodyOutOfTheWorld) {
    Object& ball = addBall("Ball", {0, 0.4f});
    addZone({0, 0.5f});
    const auto hide = [&] { ball.setActive(false); };
    ball.get<Collider>()->onCollision(ball, hide);
    ball.get<Collider>()->onTrigger(ball, hide);
    frames(5);
    EXPECT_EQ(log.size(), 1u);

    ball.position = {5, 5};
    ball.setActive(true);
    EXPECT_THAT(physics::objectsAt({5, 5}), ElementsAre(Ref<Object>(ball)));
    ball.get<Collider>()->setEnabled(false);
    EXPECT_THAT(physics::objectsAt({5, 5}), IsEmpty());
}

TEST_F(PhysicsTest, QueriesGiveEachObjectOnceInAStableOrder) {
    const Ref<Object> right = addBall("Right", {2, 3});
    const Ref<Object> left = addBall("Left", {0, 3});
    left->add<Collider>({.shape = boxShape(Rect::around({}, {0.5f, 0.5f}))});
    EXPECT_THAT(physics::objectsInRect({-1, 4}, {1.6f, 2}), ElementsAre(right, left));
    EXPECT_THAT(physics::objectsInCircle({0, 3}, 1.4f), ElementsAre(left));
    EXPECT_THAT(physics::objectsAt({0.45f, 3.45f}), IsEmpty());
}

} // namespace
} // namespace morvex
