#pragma once

#include <cstdint>
#include <iterator>

namespace morvex {

/// Restarts the run's one source of random numbers: the same seed gives the same draws on every machine.
void seedRandom(std::uint64_t seed);

/// From `low` up to but not including `high`; `low` if that range is empty.
int randomInt(int low, int high);

/// Between the two bounds, in either order.
float randomFloat(float low, float high);

/// One element of a range that is not empty.
template <class Range>
auto randomOf(const Range& range) {
    return *std::next(std::begin(range), randomInt(0, static_cast<int>(std::size(range))));
}

} // namespace morvex
