#include "engine/draw/particles.hpp"
#include "support/engine_test.hpp"

namespace morvex {
namespace {

class ParticlesTest : public EngineTest {};

TEST_F(ParticlesTest, ABurstDiesOutWhileASlowStreamGoesOn) {
    Object& emitter = scenes().active().child("Emitter");
    const auto& particles = emitter.add<Particles>({.burst = 20, .rate = 5, .life = {1, 1}});
    seconds(0.5);
    EXPECT_EQ(particles.liveCount(), 22);
    seconds(2);
    EXPECT_EQ(particles.liveCount(), 5);
    emitter.setActive(false);
    emitter.setActive(true);
    EXPECT_EQ(particles.liveCount(), 20);
}

} // namespace
} // namespace morvex
