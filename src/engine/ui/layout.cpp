/*
 * Stacks children into lists and grids and sets the parent's height to fit. Widgets register on
 * construction, and settleWidgets() settles the newest first, so a list made after the one around
 * it has its height before the outer one reads it.
 */
#include "engine/ui/layout.hpp"

#include "engine/core/problems.hpp"
#include "engine/core/runtime.hpp"

namespace morvex {
namespace {

struct SettlingWidgets {
    struct Entry {
        Ref<Component> component;
        Settling* widget;
    };
    std::vector<Entry> oldestFirst;
};

bool takesPlace(const Object& child) {
    return child.active() && !child.isDoomed();
}

} // namespace

Settling::Settling(Component& self) {
    runWide<SettlingWidgets>().oldestFirst.push_back({self, this});
}

void settleWidgets() {
    auto& entries = runWide<SettlingWidgets>().oldestFirst;
    // Must come before the loop: widget is a plain pointer, and only the Ref beside it tells that
    // the component is gone.
    std::erase_if(entries, [](const auto& entry) { return !entry.component; });
    // An index survives the vector growing if settle() creates another widget; the newcomer waits
    // for the next call.
    for (std::size_t i = entries.size(); i-- > 0;) {
        if (entries[i].component->isRunning()) guarded([&] { entries[i].widget->settle(); });
    }
}

void ListLayout::settle() {
    float depth = padding.top;
    float gap = 0;
    for (const auto& child : object().children()) {
        if (!takesPlace(*child)) continue;
        // Yields 0 before the first child and the spacing before later ones.
        depth += std::exchange(gap, spacing);
        child->anchor.y = side::top.y;
        // Positions refer to the pivot: at depth 10, a child 40 high with its pivot in the middle
        // gets -10 - 20 = -30.
        child->position.y = -depth - (1 - child->pivot.y) * child->size.y;
        depth += child->size.y;
    }
    object().size.y = depth + padding.bottom;
}

void GridLayout::settle() {
    const Vec2 pitch = cell + spacing;
    // The first cell's centre, measured from the top middle: three columns with a pitch of 110 and
    // equal side padding start at -110.
    const Vec2 first{(padding.left - padding.right - (columns - 1) * pitch.x) / 2, -padding.top - cell.y / 2};
    int count = 0;
    for (const auto& child : object().children()) {
        if (!takesPlace(*child)) continue;
        const Vec2 place{static_cast<float>(count % columns), -static_cast<float>(count / columns)};
        child->anchor = side::top;
        child->position = first + place * pitch + (child->pivot - side::centre) * child->size;
        ++count;
    }
    // Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    object().size.y = padding.top + (rows > 0 ? rows * pitch.y - spacing.y : 0) + padding.bottom;
}

} // namespace morvex
