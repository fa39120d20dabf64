/*
 * Runs a Box2D world in fixed steps and keeps it in line with objects that code may also move.
 * Each frame, changes made to objects go into their bodies first, then the due steps run, and then
 * the objects are shown between the last two steps. Body::shown_ is the pose last agreed between
 * object and body, and any difference from it means that code has moved the object. Box2D owns the
 * bodies and fixtures, so the raw pointers to them are cleared when they are destroyed. Contacts
 * are collected during a step and told after it.
 */
#include "engine/physics/physics.hpp"

#include "engine/time/clock.hpp"

#include <box2d/box2d.h>

namespace morvex {
namespace {

constexpr float kGravity = -9.81f;
// Box2D rejects a polygon without area, which an object scaled to nothing would have.
constexpr float kSmallestScale = 0.1f;

b2Vec2 toBox2d(Vec2 v) {
    return {v.x, v.y};
}

Vec2 fromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

void shapeInto(b2CircleShape& out, const CircleShape& circle, Vec2 scale) {
    out.m_p = toBox2d(circle.centre * scale);
    // A circle cannot become an ellipse, so the larger factor counts: radius 0.5 at scale (2, 1)
    // gives 1.
    out.m_radius = circle.radius * std::max(scale.x, scale.y);
}

void shapeInto(b2PolygonShape& out, const PolygonShape& polygon, Vec2 scale) {
    std::vector<b2Vec2> corners;
    for (const Vec2 corner : polygon) corners.push_back(toBox2d(corner * scale));
    out.Set(corners.data(), static_cast<int>(corners.size()));
}

template <class Shape>
using Box2dShape = std::conditional_t<std::is_same_v<Shape, CircleShape>, b2CircleShape, b2PolygonShape>;

Collider& colliderOf(b2Fixture& fixture) {
    // The pointer is the one that Collider::fit() stores in each fixture it creates.
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

} // namespace

/// The run's one Box2D world, with the bodies that are active in it.
class PhysicsWorld : private b2ContactListener {
public:
    PhysicsWorld() { world_.SetContactListener(this); }

    b2Body* enter(Body& body, const b2BodyDef& definition) {
        // Appending keeps the order of activation, in which objectsOverlapping() lists its
        // results.
        bodies_.push_back(&body);
        return world_.CreateBody(&definition);
    }

    void leave(Body& body) {
        std::erase(bodies_, &body);
        world_.DestroyBody(body.body_);
    }

    void advance() {
        followObjects();
        // Needs the poses that followObjects() has just put into shown_.
        for (Body* body : bodies_) body->takeObjectsSpeed(clocks().delta());
        // With frames of 1/60 s the first owes 0.0167 s and runs no step; the second owes 0.0333
        // s, runs one and keeps 0.0133 s. The allowance in hasReached() can leave a tiny negative
        // rest.
        for (owed_ += clocks().delta(); hasReached(owed_, kPhysicsStep); owed_ -= kPhysicsStep) step();
        // Contact handlers may have moved objects during the steps; show() would overwrite that if
        // it were not taken over first.
        followObjects();
        for (Body* body : bodies_) body->show(static_cast<float>(owed_ / kPhysicsStep));
    }

    const b2World& box2d() const { return world_; }

    std::vector<Ref<Object>> objectsOverlapping(const b2Shape& area) {
        // Code may have moved objects since the last frame's phase, and the query should find them
        // where they are now.
        followObjects();
        const b2Transform origin({0, 0}, b2Rot(0));
        std::vector<Ref<Object>> found;
        for (Body* body : bodies_) {
            for (b2Fixture* fixture = body->body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
                if (!b2TestOverlap(&area, 0, fixture->GetShape(), 0, origin, body->body_->GetTransform())) continue;
                found.emplace_back(body->object());
                // One overlapping fixture is enough, and leaving here lists each object once.
                break;
            }
        }
        return found;
    }

private:
    struct Contact {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger;
    };

    void BeginContact(b2Contact* contact) override {
        b2Fixture& a = *contact->GetFixtureA();
        b2Fixture& b = *contact->GetFixtureB();
        // Only recorded here: Box2D calls this inside its step, while the world is locked and
        // bodies or fixtures must not be created or destroyed.
        contacts_.push_back({colliderOf(a), colliderOf(b), a.IsSensor() || b.IsSensor()});
    }

    // A sleeping body would notice neither a wall that has moved nor a zone that has appeared around it.
    void followObjects() {
        bool sceneryChanged = false;
        // followObject() stands first and is joined with |=, so it runs for each body even after a
        // change has been found.
        for (Body* body : bodies_) sceneryChanged |= body->followObject() && body->setup_.isStatic;
        if (!sceneryChanged) return;
        for (Body* body : bodies_) body->body_->SetAwake(true);
    }

    void step() {
        for (Body* body : bodies_) {
            // Overwritten by each step, so after several steps in one frame it holds the pose
            // before the last.
            body->beforeStep_ = body->bodyPose();
            // Taken out, so when several steps are due the force acts in the first only.
            const Vec2 force = std::exchange(body->force_, {});
            if (force != Vec2{}) body->body_->ApplyForceToCenter(toBox2d(force), true);
        }
        world_.Step(static_cast<float>(kPhysicsStep), kVelocityIterations, kPositionIterations);
        for (const Contact& contact : std::exchange(contacts_, {})) {
            // The handler of an earlier contact may have switched off one of these colliders.
            if (!contact.a->isRunning() || !contact.b->isRunning()) continue;
            const auto signal = contact.trigger ? &Collider::onTrigger : &Collider::onCollision;
            ((*contact.a).*signal).emit(contact.b->object());
            ((*contact.b).*signal).emit(contact.a->object());
        }
    }

    b2World world_{{0, kGravity}};
    std::vector<Body*> bodies_;
    std::vector<Contact> contacts_;
    // Game time in seconds that no step has covered yet.
    double owed_ = 0;
};

void Body::setGravityScale(float scale) {
    setup_.gravityScale = scale;
    if (!body_) return;
    body_->SetGravityScale(scale);
    // A sleeping body is not simulated and would not react to the new gravity.
    body_->SetAwake(true);
}

Vec2 Body::velocity() const {
    return body_ ? fromBox2d(body_->GetLinearVelocity()) : Vec2{};
}

void Body::setVelocity(Vec2 velocity) {
    // Without effect while the body is inactive, as nothing is kept for later.
    if (body_) body_->SetLinearVelocity(toBox2d(velocity));
}

void Body::setSpin(float spin) {
    if (body_) body_->SetAngularVelocity(spin * kRadiansPerDegree);
}

void Body::onEnable() {
    beforeStep_ = shown_ = objectPose();
    // Makes the first frame's speed zero, instead of one measured from an old place.
    placeLastFrame_ = shown_.position;
    b2BodyDef definition;
    // Static bodies have no velocity in Box2D, so one that passes on its speed has to be
    // kinematic.
    definition.type = setup_.throws ? b2_kinematicBody : setup_.isStatic ? b2_staticBody : b2_dynamicBody;
    definition.position = toBox2d(shown_.position);
    definition.angle = shown_.degrees * kRadiansPerDegree;
    definition.gravityScale = setup_.gravityScale;
    definition.linearDamping = setup_.linearDamping;
    definition.angularDamping = setup_.angularDamping;
    body_ = runWide<PhysicsWorld>().enter(*this, definition);
    restoreMass();
}

void Body::onDisable() {
    // Destroying the Box2D body destroys its fixtures as well. The colliders' pointers are cleared
    // below, so that their own onDisable() does not destroy them again and a later activation
    // makes new ones.
    runWide<PhysicsWorld>().leave(*this);
    body_ = nullptr;
    force_ = {};
    for (const auto& collider : colliders_) {
        if (collider) collider->fixture_ = nullptr;
    }
}

Body::Pose Body::objectPose() const {
    Pose pose{object().worldPosition()};
    // Turns add up along the parents: 15 degrees under a parent at 30 give 45.
    for (const Object* link = &object(); link; link = link->parent()) pose.degrees += link->rotation;
    return pose;
}

Body::Pose Body::bodyPose() const {
    return {fromBox2d(body_->GetPosition()), body_->GetAngle() / kRadiansPerDegree};
}

bool Body::followObject() {
    const Pose placed = objectPose();
    const bool moved = std::exchange(shown_, placed) != placed;
    // Without this, show() would let the object glide from its old place instead of jumping.
    if (moved) beforeStep_ = placed;

    Vec2 scale{1, 1};
    for (const Object* link = &object(); link; link = link->parent()) scale = scale * link->scale;
    // Only the size of a scale counts, with a lower bound: (-2, 0) becomes (2, 0.1).
    scale = {std::max(std::abs(scale.x), kSmallestScale), std::max(std::abs(scale.y), kSmallestScale)};
    bool reshaped = false;
    for (const auto& collider : colliders_) reshaped |= collider && collider->isRunning() && collider->fit(scale);
    if (reshaped) restoreMass();
    if (!moved && !reshaped) return false;

    // Also after a change of shape: this is what makes Box2D look at the fixtures' bounds again.
    const Pose pose = moved ? placed : bodyPose();
    // If only the shape has changed, the body keeps its own pose, because the object is shown
    // somewhat behind it.
    body_->SetTransform(toBox2d(pose.position), pose.degrees * kRadiansPerDegree);
    body_->SetAwake(true);
    return true;
}

// With a speed the body runs ahead of its object during a step, so it is put back every frame until both have stopped.
void Body::takeObjectsSpeed(float seconds) {
    // No time passes while the game is paused, and the division below needs some.
    if (!setup_.throws || seconds == 0) return;
    // An object moved by 0.1 in a frame of 0.05 s gives its body a speed of 2.
    const Vec2 speed = (shown_.position - std::exchange(placeLastFrame_, shown_.position)) / seconds;
    if (speed == Vec2{} && velocity() == Vec2{}) return;
    body_->SetTransform(toBox2d(shown_.position), body_->GetAngle());
    setVelocity(speed);
}

// Box2D derives the mass from the fixtures whenever they change. Here they only say how it is spread.
void Body::restoreMass() {
    // These values stand in while there is no fixture.
    b2MassData spread{1, {0, 0}, 0.1f};
    if (const b2Fixture* fixture = body_->GetFixtureList()) fixture->GetShape()->ComputeMass(&spread, 1);
    // Inertia grows with the mass set by the game. A centred circle of radius 0.5 has 0.125 for
    // each unit of mass, so a mass of 2 gives 0.25.
    const b2MassData mass{setup_.mass, {0, 0}, spread.I / spread.mass * setup_.mass};
    body_->SetMassData(&mass);
}

void Body::show(float shareOfStep) {
    if (setup_.isStatic) return;
    const Pose afterStep = bodyPose();
    object().setWorldPosition(lerp(beforeStep_.position, afterStep.position, shareOfStep));
    // What the parents contribute, read before the object's own rotation is overwritten: 45
    // degrees in all less 15 of its own leaves 30.
    const float parentsTurn = shown_.degrees - object().rotation;
    object().rotation = std::lerp(beforeStep_.degrees, afterStep.degrees, shareOfStep) - parentsTurn;
    // Remembers the pose just written, so that followObject() does not take it for a move by code.
    shown_ = objectPose();
}

PolygonShape boxShape(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

void Collider::setTrigger(bool trigger) {
    setup_.trigger = trigger;
    if (fixture_) fixture_->SetSensor(trigger);
}

void Collider::awake() {
    body_ = object().get<Body>();
    // An object without a Body gets a static one, so each collider has a body to hang its fixture
    // on.
    if (!body_) body_ = object().add<Body>({.isStatic = true});
    body_->colliders_.emplace_back(this);
}

void Collider::onDisable() {
    // If the body was disabled first, the fixture has already gone with it.
    if (!fixture_) return;
    body_->body_->DestroyFixture(std::exchange(fixture_, nullptr));
    body_->restoreMass();
}

// A new scale changes the shape in place, because a new fixture would begin all of its contacts again.
bool Collider::fit(Vec2 scale) {
    if (std::exchange(scale_, scale) == scale && fixture_) return false;
    const auto fitShape = [&]<class Shape>(const Shape& shape) {
        // The cast holds because the fixture was made from the same alternative of setup_.shape,
        // which does not change afterwards.
        if (fixture_) return shapeInto(*static_cast<Box2dShape<Shape>*>(fixture_->GetShape()), shape, scale);
        Box2dShape<Shape> scaled;
        shapeInto(scaled, shape, scale);
        b2FixtureDef definition;
        // A local shape will do, since CreateFixture() copies it.
        definition.shape = &scaled;
        definition.isSensor = setup_.trigger;
        definition.friction = setup_.friction;
        definition.restitution = setup_.restitution;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        fixture_ = body_->body_->CreateFixture(&definition);
    };
    std::visit(fitShape, setup_.shape);
    return true;
}

namespace physics {

std::vector<Ref<Object>> objectsAt(Vec2 point) {
    // A circle of radius 0 stands for the point.
    return objectsInCircle(point, 0);
}

std::vector<Ref<Object>> objectsInCircle(Vec2 centre, float radius) {
    b2CircleShape area;
    shapeInto(area, {radius, centre}, {1, 1});
    return runWide<PhysicsWorld>().objectsOverlapping(area);
}

std::vector<Ref<Object>> objectsInRect(Vec2 corner, Vec2 oppositeCorner) {
    const Vec2 half = (oppositeCorner - corner) / 2;
    b2PolygonShape area;
    // The corners may come in any order: (3, 1) and (1, 5) give half sizes of 1 and 2 around (2,
    // 3).
    area.SetAsBox(std::abs(half.x), std::abs(half.y), toBox2d(corner + half), 0);
    return runWide<PhysicsWorld>().objectsOverlapping(area);
}

void advance() {
    runWide<PhysicsWorld>().advance();
}

const b2World& box2dWorld() {
    return runWide<PhysicsWorld>().box2d();
}

} // namespace physics
} // namespace morvex
