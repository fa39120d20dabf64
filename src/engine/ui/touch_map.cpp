/*
 * Takes a snapshot of the running touch widgets in canvas order, so that a search from the end of
 * targets_ meets the foremost first. at() and of() return pointers into that vector, which last no
 * longer than the map.
 */
#include "engine/ui/touch_map.hpp"

namespace morvex {

TouchMap::TouchMap() {
    const bool sceneReacts = inputSystem().enabled();
    for (const CanvasItem& item : canvasItems()) {
        if (!item.blocksTouches) continue;
        // Kept as an index because an insertion may move the vector's storage.
        const auto first = static_cast<std::ptrdiff_t>(targets_.size());
        for (const auto& component : item.object->components()) {
            auto* widget = dynamic_cast<Touchable*>(component.get());
            if (!widget || !widget->isRunning()) continue;
            // A widget that does not react is still listed, so at() finds it before whatever lies
            // behind it. A kept item can react even while the input system is disabled.
            const bool reacts = (sceneReacts || item.kept) && item.interactable && widget->interactable();
            // A blocker lies behind the other widgets of its own object.
            const auto place = dynamic_cast<TouchBlocker*>(widget) ? targets_.begin() + first : targets_.end();
            targets_.insert(place, {widget, item, reacts});
        }
    }
}

const TouchMap::Target* TouchMap::at(Vec2 point) const {
    const auto found = std::find_if(targets_.rbegin(), targets_.rend(),
                                    [&](const Target& target) { return target.item.contains(point); });
    return found == targets_.rend() ? nullptr : &*found;
}

const TouchMap::Target* TouchMap::of(const Touchable* widget) const {
    const auto found = std::ranges::find(targets_, widget, &Target::widget);
    return found == targets_.end() ? nullptr : &*found;
}

} // namespace morvex
