#pragma once

#include "engine/animation/ease.hpp"
#include "engine/core/object.hpp"
#include "engine/core/signal.hpp"

/// Changes that run by themselves, from the value that the object has when their delay is over:
///
///     tween::moveTo(card, {0, 200}, {.time = 0.4f, .onComplete = tied(*this, &Deck::OnArrived)});
///
/// A tween ends with its object and waits while that is inactive. It replaces a running one that changes the same thing
/// (position, scale, rotation or tint), whose `onComplete` is then never called.
namespace morvex::tween {

struct Options {
    float time = 1;
    float delay = 0;
    Ease ease = Ease::OutExpo;
    /// There and back for ever. Asking again for the same running ping-pong leaves it alone.
    bool pingPong = false;
    /// Runs on while the game is paused or slowed.
    bool realTime = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

void moveTo(Object& object, Vec2 position, Options options = {});
void moveToWorld(Object& object, Vec2 point, Options options = {});
void scaleTo(Object& object, Vec2 scale, Options options = {});
void rotateTo(Object& object, float degrees, Options options = {});
void colorTo(Object& object, Color tint, Options options = {});
void fadeTo(Object& object, float alpha, Options options = {});

/// These swing by up to `amount`, ever less, and put the object back exactly, also when cut short. They ignore `ease`.
void shake(Object& object, Vec2 amount, Options options = {});
void punch(Object& object, Vec2 amount, Options options = {});
void punchScale(Object& object, Vec2 amount, Options options = {});

/// Hands each step of a number to `apply`. Value tweens run side by side, and end with `owner`.
void value(Component& owner, float from, float to, std::function<void(float)> apply, Options options = {});

/// Ends all tweens of the object and of its components where they are.
void stop(Object& object);

/// The frame's phase, for the engine.
void advanceAll();

} // namespace morvex::tween
