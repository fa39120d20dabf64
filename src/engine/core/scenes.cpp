/*
 * Builds object trees from layouts, drives their components through first runs and updates, and
 * swaps scenes at the end of a frame. Work that could upset a running loop is queued: build and
 * admit collect components until a layout is complete, doom collects what is to be destroyed, and
 * load only notes a name. endFrame then empties these queues in a fixed order. The queues hold
 * Refs, so an entry whose target has died can be recognised and skipped.
 */
#include "engine/core/scenes.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

// Depth first, a parent before its children. `parent` itself is not tested, and an inactive child
// hides everything below it.
Object* findBelow(Object& parent, const std::function<bool(Object&)>& matches) {
    for (const auto& child : parent.children()) {
        if (!child->active()) continue;
        if (matches(*child)) return child.get();
        if (Object* found = findBelow(*child, matches)) return found;
    }
    return nullptr;
}

} // namespace

void Scenes::defineScene(std::string name, Layout layout) {
    scenes_.insert_or_assign(std::move(name), std::move(layout));
}

void Scenes::defineTemplate(std::string path, Layout layout) {
    templates_.insert_or_assign(std::move(path), std::move(layout));
}

Layout Scenes::findTemplate(std::string_view path) const {
    if (const auto found = templates_.find(path); found != templates_.end()) return found->second;
    reportProblem(fmt::format("missing template {}", path));
    return {};
}

void Scenes::load(std::string name) {
    if (scenes_.contains(name)) {
        requested_ = std::move(name);
    } else {
        // An earlier valid request of the same frame stays in force.
        reportProblem(fmt::format("missing scene {}", name));
    }
}

void Scenes::build(Object& object, const Layout& layout) {
    ++buildDepth_;
    // Guarded, so that a layout that throws a standard exception still lets the depth count down;
    // what it added before the error is wired as usual.
    if (layout) guarded([&] { layout(object); });
    if (--buildDepth_ > 0) return;
    // Only the outermost build gets here. The list is emptied before any hook runs, so a hook that
    // builds something starts a list of its own.
    const auto added = std::exchange(unwired_, {});
    // Two passes, since the first component's hooks may already reach the last one.
    for (const auto& component : added) component->wired_ = true;
    for (const auto& component : added) component->syncWithObject();
}

void Scenes::admit(Component& component) {
    if (buildDepth_ > 0) {
        unwired_.emplace_back(component);
    } else {
        component.wired_ = true;
        component.syncWithObject();
    }
}

Ref<Object> Scenes::findIf(const std::function<bool(Object&)>& matches) {
    Object* found = findBelow(*kept_, matches);
    return found ? found : findBelow(*active_, matches);
}

std::vector<Ref<Object>> Scenes::findAllWithTag(std::string_view tag) {
    std::vector<Ref<Object>> tagged;
    findIf([&](Object& object) {
        if (object.tag == tag) tagged.emplace_back(object);
        // Never matching keeps the walk going through every active object of both trees.
        return false;
    });
    return tagged;
}

Ref<Object> Scenes::find(std::string_view path) {
    if (path.starts_with('/')) {
        // Here the scene comes before the kept objects, the reverse of findIf.
        const auto found = active_->find(path.substr(1));
        return found ? found : kept_->find(path.substr(1));
    }
    const auto slash = path.find('/');
    Ref<Object> found;
    findIf([&](Object& object) {
        if (object.name != path.substr(0, slash)) return false;
        // If this object has the right name but lacks the rest of the path, the search goes on to
        // the next one of that name.
        found = slash == std::string_view::npos ? Ref<Object>(object) : object.find(path.substr(slash + 1));
        return static_cast<bool>(found);
    });
    return found;
}

void Scenes::runFirstRuns() {
    // A start() may bring in more components; they get their first run in this same call.
    while (!starting_.empty()) {
        for (const auto& component : std::exchange(starting_, {})) {
            // A component that is skipped leaves the queue and has to be queued again to get its
            // first run.
            if (!component || !component->running_ || component->doomed_ || component->started_) continue;
            // Set before the call, so a start() that fails is not repeated; the component is
            // updated all the same.
            component->started_ = true;
            updating_.push_back(component);
            guarded([&] { component->start(); });
        }
    }
}

void Scenes::runUpdates() {
    // Dropped before the loop, not within it: nothing may change updating_ while the updates run.
    std::erase_if(updating_, [](const Ref<Component>& component) { return !component || !component->updates_; });
    for (const auto& handle : updating_) {
        Component& component = *handle;
        if (component.running_ && !component.doomed_) guarded([&] { component.update(); });
    }
}

void Scenes::endFrame() {
    destroyDoomed();
    // Taken before the new scene is built, so a load() from its hooks stands as a request for the
    // next frame.
    const auto name = std::exchange(requested_, std::nullopt);
    if (name) replaceScene(*name);
    // What was made during this frame is about to be drawn, and should not be seen before it has set itself up.
    runFirstRuns();
    if (name) onStarted.emit();
}

void Scenes::destroyAll() {
    active_->retire();
    kept_->retire();
    // The empty object is in place before the old tree is destroyed, so active() stays usable
    // throughout.
    std::exchange(active_, std::make_unique<Object>("")).reset();
    std::exchange(kept_, std::make_unique<Object>("")).reset();
}

void Scenes::destroyDoomed() {
    // Retiring one thing may doom others, so this repeats until both lists stay empty. Each list
    // is swapped out before its loop, which leaves doom() free to add to it.
    while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
        for (const auto& component : std::exchange(doomedComponents_, {})) {
            if (!component) continue;
            component->retire();
            std::erase_if(component->object().components_,
                          [target = component.get()](const auto& owned) { return owned.get() == target; });
        }
        for (const auto& object : std::exchange(doomedObjects_, {})) {
            if (!object) continue;
            object->retire();
            object->detach();
        }
    }
}

void Scenes::replaceScene(const std::string& name) {
    active_->retire();
    std::exchange(active_, std::make_unique<Object>(name)).reset();
    // The lookup cannot fail: load() accepts only defined names, and definitions are never
    // removed.
    build(*active_, scenes_.at(name));
    destroyDoomed();
    onLoaded.emit();
}

Object& instantiate(const Layout& layout, Vec2 position, Ref<Object> parent) {
    // Inside a running layout the new object's hooks wait for the outermost build to end.
    Object& object = (parent ? *parent : scenes().active()).child("Object", {.at = position});
    scenes().build(object, layout);
    return object;
}

Object& instantiate(std::string_view path, Vec2 position, Ref<Object> parent) {
    // The part after the last slash is the name, so "ui/Button" gives "Button"; without a slash,
    // rfind's npos plus one is 0 and the whole path is used. It is set within the layout so that
    // the hooks see it.
    const auto named = [name = path.substr(path.rfind('/') + 1), layout = scenes().findTemplate(path)](Object& object) {
        object.name = name;
        if (layout) layout(object);
    };
    return instantiate(named, position, std::move(parent));
}

void preloadPictures(std::string_view path, Object& holder) {
    Object& shelf = holder.child("Preloaded");
    // Must come before the copy is made, or its components would wake.
    shelf.setActive(false);
    instantiate(path, {}, shelf);
}

} // namespace morvex
