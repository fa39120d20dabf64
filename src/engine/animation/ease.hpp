#pragma once

namespace morvex {

/// How a change spreads over its time. `Step` holds the old value to the end; the "Back" and "Elastic" curves
/// overshoot.
enum class Ease { Linear, Step, InQuad, OutQuad, OutCubic, InOutSine, OutExpo, InBack, OutBack, OutElastic, OutBounce };

/// The share of the change that is done at share `t` of the time: exactly 0 at the start and 1 at the end.
float eased(Ease ease, float t);

} // namespace morvex
