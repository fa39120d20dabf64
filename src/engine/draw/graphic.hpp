#pragma once

#include "engine/core/object.hpp"

#include <string>

namespace morvex {

class Painter;

/// A place in the world's drawing order: by the camera's list of layers, then by `order`, then by the hierarchy.
struct Sorting {
    std::string layer = "Default";
    int order = 0;
};

/// A component that draws. Under a canvas it is drawn in the order of the hierarchy; elsewhere it is part of the world,
/// seen through the camera and ordered by its sorting.
class Graphic : public Component {
public:
    /// The part of the object's width that is drawn, from the left: what a gauge shows.
    float fillAmount = 1;

    /// The painter is in the object's own coordinates, with the tint and the clip of the hierarchy.
    virtual void draw(const Painter& painter) = 0;
    /// Without one it takes that of the nearest graphic above it in the hierarchy, as the label of a sprite should.
    virtual const Sorting* worldSorting() const { return nullptr; }
};

} // namespace morvex
