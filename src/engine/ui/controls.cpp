/*
 * Turns touches into signals: a button reports presses and clicks, while a slider maps the
 * finger's place to a clamped value, moves its parts to it and then reports the change.
 */
#include "engine/ui/controls.hpp"

namespace morvex {

void Button::setInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) onInteractable.emit(interactable);
}

void Button::touchDown(Vec2) {
    onPressed.emit(true);
}

void Button::touchUp(bool tapped) {
    onPressed.emit(false);
    if (tapped) onClick.emit();
}

void Slider::setValue(float value) {
    value = std::clamp(value, 0.f, 1.f);
    if (std::exchange(value_, value) == value) return;
    show();
    onChange.emit(value);
}

void Slider::touchMove(Vec2 point) {
    // With a width of 300 and a handle of 60, travel is 240, so a finger 60 right of the centre
    // gives 0.75.
    if (travel() > 0) setValue(0.5f + (point.x - object().rect().centre().x) / travel());
}

float Slider::travel() const {
    return object().size.x - (handle_ ? handle_->size.x : 0);
}

void Slider::show() {
    if (fill_) fill_->fillAmount = value_;
    if (handle_) handle_->position.x = (value_ - 0.5f) * travel();
}

} // namespace morvex
