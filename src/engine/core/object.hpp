#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace morvex {

/// Points of a rectangle, for `Object::anchor` and `Object::pivot`.
namespace side {
inline constexpr Vec2 centre{0.5f, 0.5f};
inline constexpr Vec2 top{0.5f, 1};
inline constexpr Vec2 bottom{0.5f, 0};
inline constexpr Vec2 left{0, 0.5f};
inline constexpr Vec2 right{1, 0.5f};
inline constexpr Vec2 topLeft{0, 1};
} // namespace side

/// Where a new object stands.
struct Placement {
    Vec2 at;
    Vec2 size;
    Vec2 anchor = side::centre;
    Vec2 pivot = side::centre;
    bool active = true;
};

/// A node of a scene: a place, a rectangle, children and components. It owns both; all else holds a Ref. Under a canvas
/// its unit is the reference pixel, elsewhere the world unit; y points up.
class Object final : public Referable {
public:
    explicit Object(std::string objectName) : name(std::move(objectName)) {}

    std::string name;
    std::string tag;
    /// Of the pivot, from the anchor.
    Vec2 position;
    Vec2 scale{1, 1};
    /// Degrees, anticlockwise.
    float rotation = 0;
    Vec2 size;
    /// The point of the parent's rectangle that `position` counts from.
    Vec2 anchor = side::centre;
    /// The point of this rectangle that stands at `position`, and around which it turns and scales.
    Vec2 pivot = side::centre;
    /// Multiplies the colour and opacity of everything drawn here and below.
    Color tint;

    Rect rect() const { return {-pivot * size, (Vec2{1, 1} - pivot) * size}; }
    Transform localTransform() const;
    Transform worldTransform() const;
    Vec2 worldPosition() const { return worldTransform().origin; }
    void setWorldPosition(Vec2 point);

    /// Adds a child, drawn over the earlier ones.
    Object& child(std::string childName, const Placement& placement = {});
    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    /// Makes this the last child of `parent`, with the same local placement.
    void setParent(Object& parent);
    /// A descendant, active or not, by a path such as "Panel/PauseButton".
    Ref<Object> find(std::string_view path) const;
    /// From the scene down, as in "/UICanvas/Panel/PauseButton".
    std::string path() const;

    /// Whether it stands directly in a scene. Only such an object can be kept across scene loads.
    bool isRoot() const { return parent_ && !parent_->parent_; }
    void keepAcrossLoads();

    bool active() const { return active_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    /// Removes the object and all below it at the end of the frame.
    void destroy();
    void destroyChildren();
    bool isDoomed() const { return doomed_; }

    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// For a component whose constructor takes one struct, `T::Setup`: `add<Text>({.size = 24})`.
    template <class T>
    T& add(typename T::Setup setup) {
        return static_cast<T&>(attach(std::make_unique<T>(std::move(setup))));
    }

    /// The first component that is a T, or an empty handle.
    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scenes;

    Component& attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> detach();
    void propagateActivity();
    void markActivity(std::vector<Component*>& affected);
    void retire();

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool doomed_ = false;
};

} // namespace morvex
