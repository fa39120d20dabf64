/*
 * Lists what a player can read and touch at the moment of the call. Texts come straight from the
 * canvas items, filtered by opacity and clipping. Controls come from a TouchMap built for the
 * call: freePoint() looks for a spot where the map's foremost target is the control itself, and a
 * control without one is left out.
 */
#include "engine/ui/survey.hpp"

#include "engine/ui/controls.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/touch_map.hpp"

namespace morvex {
namespace {

constexpr float kFaintest = 0.01f;

// Depth first, an object's own text before its children's; an inactive object hides its whole
// subtree, and without any text the label is empty.
std::string labelOf(const Object& object) {
    if (!object.active()) return {};
    if (const auto text = object.get<Text>(); text && text->enabled() && !text->text().empty()) return text->text();
    for (const auto& child : object.children()) {
        if (std::string label = labelOf(*child); !label.empty()) return label;
    }
    return {};
}

/// The middles of the stretches into which the edges cut [from, to], the longest first.
std::vector<float> middles(float from, float to, std::vector<float> edges) {
    for (float& edge : edges) edge = std::clamp(edge, from, to);
    edges.insert(edges.end(), {from, to});
    std::ranges::sort(edges);
    std::vector<std::pair<float, float>> stretches;
    for (std::size_t i = 1; i < edges.size(); ++i) {
        // Lengths are stored negated so that the ascending sort puts the longest first; empty
        // stretches are dropped. Edges 30 and 40 in [0, 100] give lengths 30, 10 and 60, hence the
        // middles 70, 15, 35.
        if (edges[i] > edges[i - 1]) stretches.emplace_back(edges[i - 1] - edges[i], (edges[i - 1] + edges[i]) / 2);
    }
    std::ranges::sort(stretches);
    std::vector<float> result;
    for (const auto& stretch : stretches) result.push_back(std::round(stretch.second));
    return result;
}

// If its middle is covered, the edges of what lies in front cut it into cells, each of which is free or covered whole.
std::optional<Vec2> freePoint(const TouchMap& map, const TouchMap::Target& target) {
    const Rect area = target.item.visibleArea();
    if (area.empty()) return {};
    const Vec2 middle{std::round(area.centre().x), std::round(area.centre().y)};
    if (map.at(middle) == &target) return middle;

    std::vector<float> xs;
    std::vector<float> ys;
    // Targets run from back to front in one vector, so this walks from the foremost down to the
    // target, which must be an element of this very map.
    for (const auto* front = &map.targets().back(); front != &target; --front) {
        const Rect cover = front->item.visibleArea().intersection(area);
        if (cover.empty()) continue;
        xs.insert(xs.end(), {cover.min.x, cover.max.x});
        ys.insert(ys.end(), {cover.min.y, cover.max.y});
        // Something that covers the whole area leaves nothing to find, so edges from further back
        // would only add points to try. Equal rectangles alone do not settle it, hence the two
        // corners.
        if (cover == area && front->item.contains(area.min) && front->item.contains(area.max)) break;
    }
    const std::vector<float> columns = middles(area.min.x, area.max.x, std::move(xs));
    for (const float y : middles(area.min.y, area.max.y, std::move(ys))) {
        for (const float x : columns) {
            // The cells only propose points; at() decides, since it tests the items themselves and
            // not their rectangles.
            if (map.at({x, y}) == &target) return Vec2{x, y};
        }
    }
    return {};
}

} // namespace

std::vector<VisibleText> visibleTexts() {
    std::vector<VisibleText> texts;
    for (const CanvasItem& item : canvasItems()) {
        const Ref<Text> text = item.object->get<Text>();
        // Both alphas count together: a tint of 0.1 on a colour of 0.05 gives 0.005 and is
        // skipped.
        if (!text || !text->enabled() || text->text().empty() || item.tint.a * text->color().a < kFaintest) continue;
        if (item.toScreen.bounds(text->contentArea()).intersection(item.clip).empty()) continue;
        texts.push_back({item.object->path(), text->text()});
    }
    return texts;
}

std::vector<ReachableControl> reachableControls() {
    std::vector<ReachableControl> controls;
    const TouchMap map;
    for (const TouchMap::Target& target : map.targets()) {
        const bool isControl = dynamic_cast<Button*>(target.widget) || dynamic_cast<InputField*>(target.widget);
        if (!isControl || !target.reacts) continue;
        if (const auto point = freePoint(map, target)) {
            controls.push_back({target.item.object->path(), labelOf(*target.item.object), *point});
        }
    }
    return controls;
}

} // namespace morvex
