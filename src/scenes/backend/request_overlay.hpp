#pragma once

namespace morvex {

class Object;

/// The request queue with its overlay, which is kept across scene loads.
void addRequestOverlay(Object& scene);

} // namespace morvex
