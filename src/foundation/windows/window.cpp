/*
 * Shows and hides a panel with its backdrop and reports both to the global state. OnFadeOut only
 * starts the animation and a timer, while FadeOut does the closing, so the window still counts as
 * open in between.
 */
#include "foundation/windows/window.hpp"

#include "engine/animation/animator.hpp"
#include "foundation/state/game_system_manager.hpp"

namespace morvex {

void Window::OnFadeIn() {
    if (isOpen() && !closing_) return;
    // Reopening during the fade clears the flag, and the waiting closeSoon then leaves the window
    // alone.
    closing_ = false;
    beforeOpening();
    show(true);
    window_._anm->setTrigger("IsFadeIn");
    gameState().WindowOpen(*this);
    afterOpening();
}

void Window::OnFadeOut() {
    if (!isOpen() || std::exchange(closing_, true)) return;
    window_._anm->setTrigger("IsFadeOut");
    run(closeSoon());
}

void Window::FadeOut() {
    if (!isOpen()) return;
    closing_ = false;
    show(false);
    gameState().WindowClose(*this);
    afterClosing();
}

bool Window::isOpen() const {
    return window_.panel->active();
}

void Window::show(bool shown) {
    window_._backPanel->setActive(shown);
    window_.panel->setActive(shown);
}

// In real time, so that a window over a paused play closes too.
Routine Window::closeSoon() {
    co_await waitRealSeconds(closeDelay_);
    if (closing_) FadeOut();
}

} // namespace morvex
