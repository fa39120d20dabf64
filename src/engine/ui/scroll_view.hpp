#pragma once

#include "engine/ui/input_system.hpp"
#include "engine/ui/layout.hpp"

#include <optional>

namespace morvex {

struct ScrollViewStyle {
    std::string contentName = "Content";
    Color thumbColor{0, 0, 0, 0.3f};
};

/// Shows as much of a taller content as its object's rectangle holds. It scrolls up and down by drag, with inertia,
/// and by the wheel, and stops at both ends.
class ScrollView : public Touchable, public Settling {
public:
    using Setup = ScrollViewStyle;
    explicit ScrollView(Setup style = {}) : Settling(static_cast<Component&>(*this)), style_(std::move(style)) {}

    /// The child that moves; it hangs from the top. Give it a height, or a layout or a growing text that does.
    Object& content() const { return *content_; }

    /// Pixels from the top: the content's y.
    float offset() const { return content_->position.y; }
    float maxOffset() const;
    /// Jumps there. It is brought within bounds at the end of the frame, when new rows have been laid out.
    void scrollTo(float offset);
    void scrollToTop() { scrollTo(0); }

    void settle() override;

private:
    friend class InputSystem;

    void onAttach() override;
    void onDisable() override { velocity_ = 0; }
    void update() override;
    void touchDown(Vec2 point) override;
    void touchMove(Vec2 point) override;
    void touchUp(bool) override { fingerY_.reset(); }
    bool keepsDrag() const override { return true; }
    void stop() { velocity_ = 0; }
    void glideBy(float pixels);
    void moveBy(float pixels);

    ScrollViewStyle style_;
    Ref<Object> content_;
    Ref<Object> thumb_;
    std::optional<float> fingerY_;
    float draggedThisFrame_ = 0;
    float velocity_ = 0;
};

} // namespace morvex
