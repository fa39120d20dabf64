#pragma once

#include "engine/core/object.hpp"
#include "engine/core/signal.hpp"

#include <variant>

class b2Body;
class b2Fixture;
class b2World;

namespace morvex {

class Collider;
class PhysicsWorld;

inline constexpr double kPhysicsStep = 0.02;
/// What each step asks of Box2D's solver.
inline constexpr int kVelocityIterations = 8;
inline constexpr int kPositionIterations = 3;

/// Lets gravity, forces and contacts move its object, which is shown between its last two steps. Code may still place,
/// turn or scale the object: the body jumps there and keeps its mass. It starts from rest whenever it is activated.
class Body : public Component {
public:
    struct Setup {
        float mass = 1;
        float gravityScale = 1;
        float linearDamping = 0;
        float angularDamping = 0.05f;
        /// Moved only by code, pushing aside what is in its way.
        bool isStatic = false;
        /// For a static body that code moves smoothly: it passes its speed on to what it pushes.
        bool throws = false;
    };
    Body() = default;
    explicit Body(Setup setup) : setup_(setup) {}

    void setGravityScale(float scale);
    /// Acts for the next step.
    void addForce(Vec2 force) { force_ += force; }
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Degrees a second, anticlockwise.
    void setSpin(float spin);

private:
    friend class Collider;
    friend class PhysicsWorld;
    struct Pose {
        Vec2 position;
        float degrees = 0;
        friend bool operator==(Pose, Pose) = default;
    };

    void onEnable() override;
    void onDisable() override;

    Pose objectPose() const;
    Pose bodyPose() const;
    /// Takes over what code has done to the object and its colliders. True if anything has changed.
    bool followObject();
    void takeObjectsSpeed(float seconds);
    void restoreMass();
    void show(float shareOfStep);

    Setup setup_;
    b2Body* body_ = nullptr;
    std::vector<Ref<Collider>> colliders_;
    Vec2 force_;
    Pose beforeStep_;
    Pose shown_;
    Vec2 placeLastFrame_;
};

struct CircleShape {
    float radius = 0.5f;
    Vec2 centre;
};
/// Convex, with three to eight corners.
using PolygonShape = std::vector<Vec2>;
PolygonShape boxShape(const Rect& rect);

/// A shape that is solid or, as a trigger, only notices overlaps. It belongs to the Body on its object; without one it
/// is static. Contacts are told to both sides after the step in which they began.
///
///     ball.add<Collider>({.shape = CircleShape{0.45f}}).onCollision(controller, &Ball::OnCollision);
class Collider : public Component {
public:
    struct Setup {
        std::variant<CircleShape, PolygonShape> shape;
        bool trigger = false;
        float friction = 0.4f;
        float restitution = 0;
    };
    explicit Collider(Setup setup) : setup_(std::move(setup)) {}

    /// An overlap that is under way goes on, and is not told again.
    void setTrigger(bool trigger);

    /// With the other side's object. A contact is a trigger contact if either side is a trigger.
    Signal<Object&> onTrigger;
    Signal<Object&> onCollision;

private:
    friend class Body;
    friend class PhysicsWorld;

    void awake() override;
    void onDisable() override;
    /// Makes the fixture, or fits it to a new scale. True if anything has changed.
    bool fit(Vec2 scale);

    Setup setup_;
    Ref<Body> body_;
    b2Fixture* fixture_ = nullptr;
    Vec2 scale_;
};

namespace physics {

/// The objects with an enabled collider there, triggers included: each once, the longest active first.
std::vector<Ref<Object>> objectsAt(Vec2 point);
std::vector<Ref<Object>> objectsInCircle(Vec2 centre, float radius);
std::vector<Ref<Object>> objectsInRect(Vec2 corner, Vec2 oppositeCorner);

/// The frame's phase, for the engine: runs the steps that are due.
void advance();

/// The run's Box2D world as it stands, for a tool that compares it with Box2D alone.
const b2World& box2dWorld();

} // namespace physics
} // namespace morvex
