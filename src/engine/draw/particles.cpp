/*
 * Keeps a list of live particles in the object's own coordinates. Each update moves and ages them,
 * drops the expired and only then emits what the rate owes, so new ones stay where they started
 * until the next update. Drawing works out size and opacity from age and changes nothing.
 */
#include "engine/draw/particles.hpp"

#include "engine/core/random.hpp"
#include "engine/draw/painter.hpp"
#include "engine/time/clock.hpp"

namespace morvex {
namespace {

constexpr float kFadingShareOfLife = 0.4f;

float drawFrom(ParticleStyle::Range range) {
    return randomFloat(range.low, range.high);
}

} // namespace

void Particles::emit(int count) {
    const Rect area = object().rect();
    while (count-- > 0) {
        const float heading = drawFrom(direction);
        particles_.push_back({.position = {randomFloat(area.min.x, area.max.x), randomFloat(area.min.y, area.max.y)},
                              .velocity = Transform::of({}, heading).xAxis * drawFrom(speed),
                              .color = colors.empty() ? Color{} : randomOf(colors),
                              .size = drawFrom(size),
                              .degrees = spin.low == spin.high ? 0 : heading,
                              .spin = drawFrom(spin),
                              .life = drawFrom(life)});
    }
}

void Particles::update() {
    const float delta = clocks().delta();
    // Exponential decay makes the loss from drag over a given time independent of how many frames
    // it is split into.
    const float speedKept = std::exp(-drag * delta);
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * speedKept + gravity * delta;
        particle.position += particle.velocity * delta;
        particle.degrees += particle.spin * delta;
        particle.age += delta;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    // The fraction is carried over: at a rate of 30 and frames of 0.05 seconds, 1.5 are due, so
    // one goes out now and two next time.
    float due = 0;
    owed_ = std::modf(owed_ + rate * delta, &due);
    emit(static_cast<int>(due));
}

void Particles::draw(const Painter& painter) {
    for (const Particle& particle : particles_) {
        const float spent = particle.age / particle.life;
        // Growth is quick at first and then slows: halfway through life, three quarters of it is
        // done.
        const float width = particle.size * std::lerp(1.f, growth, spent * (2 - spent));
        const float alpha = particle.color.a * std::min((1 - spent) / kFadingShareOfLife, 1.f);
        painter.transformed(Transform::of(particle.position, particle.degrees))
            .draw(picture, Rect::around({}, uniform(width)), particle.color.withAlpha(alpha));
    }
}

} // namespace morvex
