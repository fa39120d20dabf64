#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace morvex {

/// Base of whatever a Ref can point at and a callback can be tied to: objects, components and models.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    ~Referable() { expire(); }
    void expire() { *alive_ = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void throwDeadRef(const char* signature);

/// A weak handle. It tests false while it is empty and once its target is destroyed; going through it then raises an
/// error, which the frame loop reports as a problem. T may be incomplete where a Ref is only stored or copied.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : target_(target) {
        if (target) alive_ = static_cast<const Referable*>(target)->alive_;
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!get()) throwDeadRef(__PRETTY_FUNCTION__);
        return target_;
    }

    /// Dead handles equal each other and the empty one.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

} // namespace morvex
