#pragma once

#include "engine/core/object.hpp"

namespace morvex {

struct CanvasStyle {
    /// A higher one is drawn over a lower one and gets touches first. Below zero it lies behind the world.
    int order = 0;
};

/// Puts its object and all below it on the screen, in reference pixels, and gives the object the screen's size.
/// A canvas inside another one only changes the order.
class Canvas : public Component, public CanvasStyle {
public:
    using Setup = CanvasStyle;
    explicit Canvas(Setup style = {}) : CanvasStyle(style) {}

private:
    void onAttach() override {
        if (object().size == Vec2{}) object().size = kScreenSize;
    }
};

struct CanvasGroupStyle {
    /// If not, the widgets here still stop touches but do not react.
    bool interactable = true;
    /// If not, touches pass through to what lies behind.
    bool blocksTouches = true;
};

/// Switches all the widgets on and below its object at once. Their opacity is the object's `tint.a`.
class CanvasGroup : public Component, public CanvasGroupStyle {
public:
    using Setup = CanvasGroupStyle;
    explicit CanvasGroup(Setup style = {}) : CanvasGroupStyle(style) {}
};

/// On a canvas: what lies outside its object's rectangle, here and below, is neither drawn nor touched.
class Clip : public Component {};

/// An active object under a canvas, with all that the hierarchy does to it.
struct CanvasItem {
    Object* object = nullptr;
    Transform toScreen;
    Color tint;
    Rect clip = Rect::around({}, kScreenSize);
    int order = 0;
    bool interactable = true;
    bool blocksTouches = true;
    /// Its root is kept across scene loads.
    bool kept = false;

    /// The box around it on the screen, as far as the clip leaves it.
    Rect visibleArea() const { return toScreen.bounds(object->rect()).intersection(clip); }
    bool contains(Vec2 screenPoint) const;
};

/// All that stands on canvases now, from the back to the front. Good until the hierarchy changes.
std::vector<CanvasItem> canvasItems();

} // namespace morvex
