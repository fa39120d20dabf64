#include "engine/core/random.hpp"

#include "engine/core/runtime.hpp"

#include <random>

namespace morvex {
namespace {

// The standard fixes the generator's output but not that of its distributions, hence the arithmetic below.
struct Source {
    std::mt19937_64 generator;
};

} // namespace

void seedRandom(std::uint64_t seed) {
    runWide<Source>().generator.seed(seed);
}

int randomInt(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(runWide<Source>().generator() % span));
}

float randomFloat(float low, float high) {
    constexpr int kSteps = 1 << 24;
    return low + (high - low) * (static_cast<float>(randomInt(0, kSteps)) / kSteps);
}

} // namespace morvex
