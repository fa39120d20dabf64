#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

class Animator;

struct WindowParts {
    /// With the triggers "IsFadeIn" and "IsFadeOut".
    Ref<Animator> _anm;
    /// Dims the screen and keeps touches from it.
    Ref<Object> _backPanel;
    Ref<Object> panel;
};

/// The one way in which a window opens and closes. It counts as open in the global state exactly while it is shown, and
/// a double tap neither opens nor closes it twice. A window adds its own steps through the three hooks.
class Window : public ComponentEventDispatcher {
public:
    using Setup = WindowParts;
    explicit Window(WindowParts parts, float closeDelay = 0.1f) : window_(std::move(parts)), closeDelay_(closeDelay) {}

    void OnFadeIn();
    /// The close button: the window fades for a moment and then closes.
    void OnFadeOut();
    /// Closes it at once.
    void FadeOut();
    bool isOpen() const;

protected:
    virtual void beforeOpening() {}
    virtual void afterOpening() {}
    virtual void afterClosing() {}

private:
    void show(bool shown);
    Routine closeSoon();

    WindowParts window_;
    float closeDelay_;
    bool closing_ = false;
};

/// A window that others reach through `Instance()`:
///
///     explicit OptionController(Setup parts) : WindowController(parts.window), parts_(std::move(parts)) {}
template <class T>
class WindowController : public detail::TaggedSingleton<T, Window, kControllerTag> {
public:
    using detail::TaggedSingleton<T, Window, kControllerTag>::TaggedSingleton;
};

} // namespace morvex
