#pragma once

namespace morvex {

class Object;

/// The FadeController with its wipe and its black cover.
void addFade(Object& scene);

/// The scene "Load".
void layOutLoad(Object& scene);

} // namespace morvex
