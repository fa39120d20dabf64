/*
 * Keeps the object tree, in which a child is owned by its parent's list and `parent_` is a plain
 * back pointer. World placement is worked out afresh by walking up that chain. Activity goes the
 * other way: it is cached in the nodes and pushed down, and components hear of it only once the
 * subtree has been marked. Destroying only marks and queues the object; retire() runs the closing
 * hooks, from the top down.
 */
#include "engine/core/object.hpp"

#include "engine/core/scenes.hpp"

#include <stdexcept>

namespace morvex {

Transform Object::localTransform() const {
    // The way from the parent's pivot to the anchor point. In a 200 by 100 parent with a centred
    // pivot, the top left anchor gives {-100, 50}.
    const Vec2 base = parent_ ? (anchor - parent_->pivot) * parent_->size : Vec2{};
    return Transform::of(base + position, rotation, scale);
}

// A scene's own node never moves, so the walk up ends below it.
Transform Object::worldTransform() const {
    return parent_ && parent_->parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

void Object::setWorldPosition(Vec2 point) {
    const Vec2 inParent = parent_ ? parent_->worldTransform().inverse() * point : point;
    // The bracket is the anchor offset alone, since localTransform() puts its origin at that
    // offset plus `position`.
    position = inParent - (localTransform().origin - position);
}

Object& Object::child(std::string childName, const Placement& placement) {
    Object& child = *children_.emplace_back(std::make_unique<Object>(std::move(childName)));
    child.parent_ = this;
    child.position = placement.at;
    child.size = placement.size;
    child.anchor = placement.anchor;
    child.pivot = placement.pivot;
    child.active_ = placement.active;
    child.activeInHierarchy_ = placement.active && activeInHierarchy_;
    return child;
}

void Object::setParent(Object& parent) {
    for (const Object* above = &parent; above; above = above->parent_) {
        if (above == this) throw std::invalid_argument(path() + " cannot go under itself or its own children");
    }
    // detach() searches the list of the old parent, so `parent_` may change only afterwards. The
    // object must already have a parent.
    parent.children_.push_back(detach());
    parent_ = &parent;
    propagateActivity();
}

Ref<Object> Object::find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return *child;
        // A dead end does not stop the search: a later sibling of the same name may still hold the
        // rest of the path.
        if (auto found = child->find(path.substr(slash + 1))) return found;
    }
    return {};
}

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name : "";
}

void Object::keepAcrossLoads() {
    if (isRoot() && parent_ != &scenes().kept()) setParent(scenes().kept());
}

void Object::setActive(bool active) {
    if (std::exchange(active_, active) != active) propagateActivity();
}

void Object::destroy() {
    if (!std::exchange(doomed_, true)) scenes().doom(*this);
}

void Object::destroyChildren() {
    for (const auto& child : children_) child->destroy();
}

Component& Object::attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.object_ = this;
    attached.onAttach();
    scenes().admit(attached);
    return attached;
}

std::unique_ptr<Object> Object::detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

// The whole subtree changes before the first hook runs, so that hooks see a settled tree.
void Object::propagateActivity() {
    std::vector<Component*> affected;
    markActivity(affected);
    for (Component* component : affected) component->syncWithObject();
}

void Object::markActivity(std::vector<Component*>& affected) {
    const bool active = active_ && (!parent_ || parent_->activeInHierarchy_);
    // An unchanged result ends the descent, as nothing below can differ either: switching on a
    // child of an inactive parent reaches no component.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) {
        if (!active) component->stopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children_) child->markActivity(affected);
}

// By index: a hook may add components and children.
void Object::retire() {
    // Set before the hooks, so that a destroy() from one of them does not queue this object again.
    doomed_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->retire();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->retire();
}

} // namespace morvex
