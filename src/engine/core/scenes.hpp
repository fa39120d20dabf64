#pragma once

#include "engine/core/object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/signal.hpp"

#include <map>
#include <optional>

namespace morvex {

/// Fills an object with components and children: a whole scene, or one copy of a template.
using Layout = std::function<void(Object&)>;

/// The scene that is shown and the objects kept across loads. It knows scenes and templates by name, runs the
/// components' hooks in order, and puts off destroying and loading to the end of the frame.
class Scenes {
public:
    void defineScene(std::string name, Layout layout);
    void defineTemplate(std::string path, Layout layout);
    /// Empty, and a problem, if there is none under that path.
    Layout findTemplate(std::string_view path) const;

    /// Replaces the scene at the end of this frame, also by itself. The last request of a frame wins.
    void load(std::string name);
    const std::string& activeName() const { return active_->name; }
    bool isLoading() const { return requested_.has_value(); }
    /// After the creation hooks of a new scene, before its first runs.
    Signal<> onLoaded;
    /// After the first runs of a new scene, which may choose what it shows, before its first frame is drawn.
    Signal<> onStarted;

    /// The parents of the scene's root objects, and of those kept across loads.
    Object& active() { return *active_; }
    Object& kept() { return *kept_; }

    /// Runs `layout` on `object` and only then the hooks of what it added, so that they see it wired whole.
    /// (Outside a layout a component gets its hooks as soon as it is added.)
    void build(Object& object, const Layout& layout);

    /// The first active object that `matches`, kept objects first, each tree from the top down.
    Ref<Object> findIf(const std::function<bool(Object&)>& matches);
    std::vector<Ref<Object>> findAllWithTag(std::string_view tag);
    /// "/A/B" starts at a root object; "A/B" at any active object of that name.
    Ref<Object> find(std::string_view path);

    // The frame's phases, for the engine.
    void runFirstRuns();
    void runUpdates();
    void endFrame();
    void destroyAll();

private:
    friend class Component;
    friend class Object;

    void admit(Component& component);
    void awaitFirstRun(Component& component) { starting_.emplace_back(component); }
    void doom(Component& component) { doomedComponents_.emplace_back(component); }
    void doom(Object& object) { doomedObjects_.emplace_back(object); }
    void destroyDoomed();
    void replaceScene(const std::string& name);

    std::map<std::string, Layout, std::less<>> scenes_;
    std::map<std::string, Layout, std::less<>> templates_;
    std::unique_ptr<Object> kept_ = std::make_unique<Object>("");
    std::unique_ptr<Object> active_ = std::make_unique<Object>("");
    std::optional<std::string> requested_;
    int buildDepth_ = 0;
    std::vector<Ref<Component>> unwired_;
    std::vector<Ref<Component>> starting_;
    std::vector<Ref<Component>> updating_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<Ref<Object>> doomedObjects_;
};

inline Scenes& scenes() {
    return runWide<Scenes>();
}

/// A new object from a layout, at a local position under `parent` (by default in the scene), with its hooks run.
Object& instantiate(const Layout& layout, Vec2 position = {}, Ref<Object> parent = {});
/// The same from the template under a resource path. Of a missing one comes a problem and a bare object.
Object& instantiate(std::string_view path, Vec2 position = {}, Ref<Object> parent = {});

/// Has the pictures of a template decoded with the scene's, for as long as `holder` lasts, so that its first copy does
/// not decode them in the middle of a frame. It keeps a copy under `holder` that never wakes.
void preloadPictures(std::string_view path, Object& holder);

} // namespace morvex
