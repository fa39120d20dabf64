/*
 * Paints one frame, back to front: black, the main camera's background, canvas items of negative
 * order, the world, then the other canvas items. World graphics are first collected from the
 * object trees with their painters and depths, then sorted and drawn, while canvas items are drawn
 * in the order they arrive. Both ways end in the same per-graphic step, which applies the fill
 * amount.
 */
#include "engine/draw/screen.hpp"

#include "engine/core/scenes.hpp"
#include "engine/draw/camera.hpp"
#include "engine/draw/canvas.hpp"
#include "engine/draw/graphic.hpp"
#include "engine/draw/painter.hpp"

namespace morvex {
namespace {

Graphic* asGraphic(const std::unique_ptr<Component>& component) {
    return component->enabled() ? dynamic_cast<Graphic*>(component.get()) : nullptr;
}

void paint(Graphic& graphic, const Painter& painter) {
    Rect filled = graphic.object().rect();
    // The fill runs from the left: a rectangle from x 10 to 50 with a fillAmount of 0.25 is cut at
    // 20. From 1 up there is no clip, so a graphic may then draw beyond its rectangle.
    filled.max.x = std::lerp(filled.min.x, filled.max.x, graphic.fillAmount);
    guarded([&] { graphic.draw(graphic.fillAmount < 1 ? painter.clipped(filled) : painter); });
}

void paint(const CanvasItem& item, const Painter& screen) {
    for (const auto& component : item.object->components()) {
        if (Graphic* graphic = asGraphic(component)) {
            paint(*graphic, screen.clipped(item.clip).transformed(item.toScreen).tinted(item.tint));
        }
    }
}

/// All the graphics outside canvases, as one camera sees them.
class WorldPass {
public:
    // Keeps a reference to the camera and never empties its entries, so it serves for one draw
    // while the camera lives.
    explicit WorldPass(const Camera& camera) : camera_(camera) {}

    void draw(const Painter& screen) {
        const Painter view = screen.clipped(camera_.screenArea()).transformed(camera_.view());
        const Depth depth = depthOf({});
        for (const Object* scene : {&scenes().active(), &scenes().kept()}) {
            for (const auto& root : scene->children()) collect(*root, view, depth);
        }
        // Stable, so graphics of equal depth keep the order of the walk: parents before their
        // children, earlier siblings before later ones.
        std::ranges::stable_sort(entries_, {}, &Entry::depth);
        for (const Entry& entry : entries_) paint(*entry.graphic, entry.painter);
    }

private:
    using Depth = std::pair<std::ptrdiff_t, int>;
    struct Entry {
        Graphic* graphic;
        Painter painter;
        Depth depth;
    };

    Depth depthOf(const Sorting& sorting) const {
        const auto layer = std::ranges::find(camera_.layers, sorting.layer);
        if (layer == camera_.layers.end()) reportProblem("The camera has no sorting layer " + sorting.layer);
        // Pairs compare by layer first: {1, -5} is drawn after {0, 100}. If the report returns, an
        // unknown layer gets the index past the last one and lands in front.
        return {layer - camera_.layers.begin(), sorting.order};
    }

    void collect(const Object& object, const Painter& parent, Depth depth) {
        // A canvas ends the walk for its whole subtree, which is drawn from the canvas items
        // instead.
        if (!object.active() || object.get<Canvas>()) return;
        const Painter painter = parent.transformed(object.localTransform()).tinted(object.tint);
        for (const auto& component : object.components()) {
            Graphic* graphic = asGraphic(component);
            if (!graphic) continue;
            // The depth is this call's own copy: a graphic's sorting carries on to the object's
            // later components and to its children, but not to its siblings.
            if (const Sorting* sorting = graphic->worldSorting()) depth = depthOf(*sorting);
            entries_.push_back({graphic, painter, depth});
        }
        for (const auto& child : object.children()) collect(*child, painter, depth);
    }

    const Camera& camera_;
    std::vector<Entry> entries_;
};

} // namespace

const Bitmap& Screen::draw(PaintWatcher* watcher) {
    const Painter screen(frame_, watcher);
    const Ref<Camera> camera = Camera::main();
    screen.fill(Rect::around({}, kScreenSize), Color::grey(0));
    if (camera) screen.fill(camera->screenArea(), camera->background);

    const std::vector<CanvasItem> items = canvasItems();
    auto item = items.begin();
    // This relies on items sorted by order, as it stops at the first that is not negative; the
    // loop after the world goes on from there.
    for (; item != items.end() && item->order < 0; ++item) paint(*item, screen);
    if (camera) WorldPass(*camera).draw(screen);
    for (; item != items.end(); ++item) paint(*item, screen);
    return frame_;
}

} // namespace morvex
