#pragma once

#include "engine/core/scenes.hpp"
#include "foundation/base/events.hpp"

namespace morvex {

/// Roots that only name a role.
class BaseComponent : public Component {};
class BaseControllerComponent : public BaseComponent {};

inline constexpr std::string_view kControllerTag = "GameController";
inline constexpr std::string_view kViewTag = "GameView";

namespace detail {

template <class T>
struct InstanceSlot {
    Ref<T> instance;
};

/// The first active object tagged as a controller (or, failing that, with `tag`) that `holdsOne`.
Ref<Object> findTagged(std::string_view tag, const std::type_info& type, bool (*holdsOne)(Object&));

/// A component that a layout places once and others reach through `Instance()`. It is found by its object's tag, which
/// it sets itself unless the layout has, and is never created. A class that overrides awake() calls its base's first.
template <class T, class Base, const std::string_view& Tag>
class TaggedSingleton : public Base {
public:
    using Base::Base;

    /// Empty in a scene that holds none.
    static Ref<T> Instance() {
        Ref<T>& instance = runWide<InstanceSlot<T>>().instance;
        if (instance) return instance;
        const auto holdsOne = [](Object& object) { return static_cast<bool>(object.get<T>()); };
        if (const Ref<Object> holder = findTagged(Tag, typeid(T), holdsOne)) instance = holder->get<T>();
        return instance;
    }

protected:
    enum class Duplicate { DestroysObject, DestroysComponent };

    void onAttach() override {
        std::string& tag = this->object().tag;
        if (tag.empty() || tag == kViewTag) tag = Tag;
    }
    void awake() override { CheckInstance(); }

    /// True if this is the instance; a later duplicate destroys itself.
    bool CheckInstance() {
        Ref<T>& instance = runWide<InstanceSlot<T>>().instance;
        if (!instance) instance = static_cast<T*>(this);
        if (instance.get() != this) this->destroy();
        return instance.get() == this;
    }

    /// The creation hook of a manager that outlives its scene. True if this is the instance.
    bool persist(Duplicate duplicate = Duplicate::DestroysObject) {
        if (CheckInstance()) {
            this->object().keepAcrossLoads();
            return true;
        }
        if (duplicate == Duplicate::DestroysObject) this->object().destroy();
        return false;
    }
};

} // namespace detail

template <class T>
using SingletonComponentFast = detail::TaggedSingleton<T, Component, kControllerTag>;
template <class T>
using BaseSingletonEventControllerComponent = detail::TaggedSingleton<T, ComponentEventDispatcher, kControllerTag>;
template <class T>
using BaseView = detail::TaggedSingleton<T, ComponentEventDispatcher, kViewTag>;

/// A service that is found anywhere or, if it needs no layout, created on first use. On a root object it is kept across
/// scene loads, and a later duplicate destroys its whole object.
template <class T>
class SingletonComponent : public Component {
public:
    static Ref<T> Instance() {
        Ref<T>& instance = runWide<detail::InstanceSlot<T>>().instance;
        if (instance) return instance;
        if (const auto holder = scenes().findIf([](Object& object) { return static_cast<bool>(object.get<T>()); })) {
            instance = holder->template get<T>();
        } else if constexpr (std::is_default_constructible_v<T>) {
            instance = scenes().active().child(typeName(typeid(T))).template add<T>();
        }
        return instance;
    }

protected:
    /// A class that overrides awake() begins it with `if (!CheckInstance()) return;`.
    void awake() override { CheckInstance(); }

    /// True if this is the instance. A duplicate destroys its object, and itself at once, so that it does nothing more.
    bool CheckInstance() {
        Ref<T>& instance = runWide<detail::InstanceSlot<T>>().instance;
        if (instance && instance.get() != this) {
            destroy();
            object().destroy();
            return false;
        }
        instance = static_cast<T*>(this);
        object().keepAcrossLoads();
        return true;
    }
};

/// Rules and counters that are made on first use and last for the run.
template <class T>
class BaseModel : public Referable {
public:
    static Ref<T> Instance() { return runWide<T>(); }
};

template <class T>
class BaseSingletonEventModelComponent : public BaseModel<T>, public EventDispatcher {};

} // namespace morvex
