#pragma once

#include "engine/draw/graphic.hpp"
#include "engine/draw/picture.hpp"

namespace morvex {

/// Lengths are in the object's units: world units, or pixels on a canvas.
struct ParticleStyle {
    /// Each particle draws its own value between the two bounds.
    struct Range {
        float low = 0;
        float high = 0;
    };

    Picture picture;
    Sorting sorting;
    /// Each particle takes one of them; without any, particles are white.
    std::vector<Color> colors{Color{}};
    /// Sent out at once, whenever the object is shown.
    int burst = 0;
    /// Sent out each second, for as long as it is shown.
    float rate = 0;
    Range life{0.5f, 0.5f};
    Range speed;
    /// Degrees, anticlockwise from the right.
    Range direction{0, 360};
    Range size{1, 1};
    /// The size at the end of its life, as a multiple of that at the start.
    float growth = 1;
    /// Degrees a second.
    Range spin;
    Vec2 gravity;
    /// How fast speed is lost: at 5, most of it within a third of a second.
    float drag = 0;
};

/// Small pictures that start anywhere in the object's rectangle, fly apart and fade. They move with the object.
class Particles : public Graphic, public ParticleStyle {
public:
    using Setup = ParticleStyle;
    explicit Particles(Setup style) : ParticleStyle(std::move(style)) {}

    void emit(int count);
    int liveCount() const { return static_cast<int>(particles_.size()); }

    void draw(const Painter& painter) override;
    const Sorting* worldSorting() const override { return &sorting; }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size;
        float degrees;
        float spin;
        float life;
        float age = 0;
    };

    void onEnable() override { emit(burst); }
    void onDisable() override { particles_.clear(); }
    void update() override;

    std::vector<Particle> particles_;
    float owed_ = 0;
};

} // namespace morvex
