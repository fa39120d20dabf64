/*
 * Two builders, each of which fills the scene it is given.
 */
#pragma once

namespace morvex {

class Object;

void layOutOpening(Object& scene);
void layOutEnding(Object& scene);

} // namespace morvex
