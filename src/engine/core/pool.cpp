/*
 * Reuses objects by switching them off and on, and instantiates the template only when take() has
 * dropped the dead and doomed entries and finds no spare left.
 */
#include "engine/core/pool.hpp"

#include "engine/animation/tween.hpp"

namespace morvex {
namespace {

void tell(Object& object, void (Poolable::*hook)()) {
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        if (auto* item = dynamic_cast<Poolable*>(object.components()[i].get())) (item->*hook)();
    }
}

} // namespace

Object& ObjectPool::take(Vec2 position) {
    std::erase_if(spare_, [](const Ref<Object>& object) { return !object || object->isDoomed(); });
    if (spare_.empty()) return instantiate(templatePath_, position);
    Object& object = *spare_.back();
    spare_.pop_back();
    object.position = position;
    object.rotation = 0;
    // Comes after the placement, so that onEnable() already sees the new position.
    object.setActive(true);
    tell(object, &Poolable::OnTakenFromPool);
    return object;
}

void ObjectPool::giveBack(Object& object) {
    if (std::ranges::find(spare_, &object, &Ref<Object>::get) != spare_.end()) return;
    // Listed before any hook runs, so a nested giveBack() returns at once.
    spare_.emplace_back(object);
    object.setActive(false);
    tween::stop(object);
    // Timers also run while an object is inactive, and onDisable() may just have set one.
    for (const auto& component : object.components()) component->cancelTimers();
    tell(object, &Poolable::OnReturnedToPool);
}

} // namespace morvex
