#pragma once

#include "engine/core/math.hpp"

#include <string>

namespace morvex {

class Object;
class Shop;

void layOutShop(Object& scene);
void addSkillShop(Object& canvas);

/// Fills `body` with a catalog as a scrolling list under the coin balance. Its pop-ups go on `root`, which covers the
/// screen and is always active. Call the shop's OnView to show the rows, and again to drop them.
Shop& addItemShop(Object& root, Object& body, std::string catalogVersion);

} // namespace morvex
