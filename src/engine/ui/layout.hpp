#pragma once

#include "engine/core/object.hpp"
#include "engine/draw/painter.hpp"

namespace morvex {

/// A component that brings its layout up to date at the end of each frame in which it runs.
class Settling {
public:
    virtual void settle() = 0;

protected:
    /// Takes the component that this is a part of.
    explicit Settling(Component& self);
    ~Settling() = default;
};

/// The last phase of a frame, drawn or not: texts are laid out, then lists, and scroll views keep within bounds.
/// Later components go first, so a row has its height before its list places it.
void settleWidgets();

struct ListLayoutStyle {
    float spacing = 0;
    Insets padding;
};

/// Stacks the active children from the top, each by its own height, and makes its object as high as they need.
/// The children keep their place from left to right.
class ListLayout : public Component, public Settling, public ListLayoutStyle {
public:
    using Setup = ListLayoutStyle;
    explicit ListLayout(Setup style = {}) : Settling(static_cast<Component&>(*this)), ListLayoutStyle(style) {}

    void settle() override;
};

struct GridLayoutStyle {
    int columns = 1;
    Vec2 cell;
    Vec2 spacing;
    Insets padding;
};

/// Puts the active children in the middle of equal cells, row by row from the top, and makes its object as high as
/// they need. The columns are centred between the paddings.
class GridLayout : public Component, public Settling, public GridLayoutStyle {
public:
    using Setup = GridLayoutStyle;
    explicit GridLayout(Setup style) : Settling(static_cast<Component&>(*this)), GridLayoutStyle(style) {}

    void settle() override;
};

} // namespace morvex
