#pragma once

#include "engine/core/scenes.hpp"

namespace morvex {

/// For a component that wants to know when its object leaves and enters a pool.
class Poolable {
public:
    /// Only when the object is handed out again; a new one gets the usual hooks.
    virtual void OnTakenFromPool() = 0;
    virtual void OnReturnedToPool() = 0;

protected:
    ~Poolable() = default;
};

/// Reuses the objects of one template. They stand in the scene and end with it.
class ObjectPool {
public:
    explicit ObjectPool(std::string templatePath) : templatePath_(std::move(templatePath)) {}

    Object& take(Vec2 position);
    /// Deactivates the object, ends its tweens where they are and cancels its components' timers. Giving it back twice
    /// does nothing.
    void giveBack(Object& object);

private:
    std::string templatePath_;
    std::vector<Ref<Object>> spare_;
};

} // namespace morvex
