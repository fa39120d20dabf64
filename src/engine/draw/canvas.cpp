/*
 * Flattens the active scene and the kept objects into one list of canvas items. The walk hands
 * each item down by value, so what a component changes reaches its object and the descendants but
 * not the siblings. The list is then sorted by canvas order.
 */
#include "engine/draw/canvas.hpp"

#include "engine/core/scenes.hpp"

namespace morvex {
namespace {

/// `item` comes as the parent's and becomes the object's.
void collect(Object& object, CanvasItem item, bool onCanvas, std::vector<CanvasItem>& items) {
    if (!object.active()) return;
    item.object = &object;
    item.tint = item.tint * object.tint;
    // A topmost canvas starts afresh from its local transform: the placement of the objects above
    // it does not count.
    item.toScreen = onCanvas ? item.toScreen * object.localTransform() : object.localTransform();
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
            onCanvas = true;
            item.order = canvas->order;
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            item.interactable &= group->interactable;
            item.blocksTouches &= group->blocksTouches;
        } else if (dynamic_cast<const Clip*>(component.get())) {
            item.clip = item.visibleArea();
        }
    }
    // Descendants can only narrow the clip, so the whole branch is left out.
    if (item.clip.empty()) return;
    if (onCanvas) items.push_back(item);
    for (const auto& child : object.children()) collect(*child, item, onCanvas, items);
}

} // namespace

bool CanvasItem::contains(Vec2 screenPoint) const {
    // A transform scaled to zero has no inverse, hence the test before it.
    return clip.contains(screenPoint) && toScreen.determinant() != 0 && !object->rect().empty() &&
           object->rect().contains(toScreen.inverse() * screenPoint);
}

std::vector<CanvasItem> canvasItems() {
    std::vector<CanvasItem> items;
    for (const auto& root : scenes().active().children()) collect(*root, {}, false, items);
    for (const auto& root : scenes().kept().children()) collect(*root, {.kept = true}, false, items);
    // Stable, so equal orders keep the hierarchy's order, with kept objects after the scene's.
    std::ranges::stable_sort(items, {}, &CanvasItem::order);
    return items;
}

} // namespace morvex
