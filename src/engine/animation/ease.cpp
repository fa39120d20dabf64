/*
 * Maps a share of time to a share of change, with the formulas for inner values and the two ends
 * settled beforehand.
 */
#include "engine/animation/ease.hpp"

#include <cmath>
#include <numbers>

namespace morvex {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Dips below zero before it rises: 0.5 gives about -0.088.
float inBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// The lowest of four parabolas, which meet at height 1: with x = 2.75t, the first two both reach 1
// at x = 1.
float outBounce(float t) {
    const auto arc = [x = t * 2.75f](float middle, float peak) { return (x - middle) * (x - middle) + peak; };
    return std::fmin(std::fmin(arc(0, 0), arc(1.5f, 0.75f)), std::fmin(arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)));
}

} // namespace

float eased(Ease ease, float t) {
    // Makes the ends exact; `OutExpo` alone would stop at about 0.999.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::Step: return 0;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InBack: return inBack(t);
    // `InBack` run backwards and upside down, so it overshoots 1 near the end.
    case Ease::OutBack: return 1 - inBack(1 - t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * kPi * 20 / 3);
    case Ease::OutBounce: return outBounce(t);
    }
    return t;
}

} // namespace morvex
