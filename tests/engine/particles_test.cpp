/*
 * Counts live particles as time passes and draws some that have no colours.
 */
#include "engine/draw/canvas.hpp"
#include "engine/draw/particles.hpp"
#include "engine/draw/screen.hpp"
#include "support/engine_test.hpp"

namespace morvex {
namespace {

class ParticlesTest : public EngineTest {};

TEST_F(ParticlesTest, ABurstDiesOutWhileASlowStreamGoesOn) {
    Object& emitter = scenes().active().child("Emitter");
    // After half a second the burst's 20 and two of the stream (5 × 0.5, rounded down) live; after
    // 2.5 only the last second's five.
    const auto& particles = emitter.add<Particles>({.burst = 20, .rate = 5, .life = {1, 1}});
    seconds(0.5);
    EXPECT_EQ(particles.liveCount(), 22);
    seconds(2);
    EXPECT_EQ(particles.liveCount(), 5);
    // Switching off and on starts afresh, burst included.
    emitter.setActive(false);
    emitter.setActive(true);
    EXPECT_EQ(particles.liveCount(), 20);
}

TEST_F(ParticlesTest, ParticlesWithoutColoursAreDrawnAsTheyAre) {
    Object& canvas = scenes().active().child("Canvas").add<Canvas>().object();
    const auto& particles = canvas.child("Emitter").add<Particles>({.colors = {}, .burst = 3});
    frames(2);
    EXPECT_EQ(particles.liveCount(), 3);
    Screen().draw();
}

} // namespace
} // namespace morvex
