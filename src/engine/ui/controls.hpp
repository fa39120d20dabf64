#pragma once

#include "engine/core/signal.hpp"
#include "engine/draw/graphic.hpp"
#include "engine/ui/input_system.hpp"

namespace morvex {

/// Makes its object's rectangle something to tap. It has no look of its own: that follows its signals.
class Button : public Touchable {
public:
    struct Setup {
        bool interactable = true;
    };
    Button() = default;
    explicit Button(Setup setup) : interactable_(setup.interactable) {}

    Signal<> onClick;
    /// True as the finger comes down, false as it leaves, with or without a click.
    Signal<bool> onPressed;
    Signal<bool> onInteractable;

    bool interactable() const override { return interactable_; }
    void setInteractable(bool interactable);

private:
    void touchDown(Vec2 point) override;
    void touchUp(bool tapped) override;

    bool interactable_ = true;
};

/// A value from 0 to 1 that is dragged along its object's width.
class Slider : public Touchable {
public:
    struct Setup {
        /// Its fill amount shows the value.
        Ref<Graphic> fill;
        /// A child, anchored in the middle, that is moved to the value. It stays inside the slider's width.
        Ref<Object> handle;
        float value = 0;
    };
    explicit Slider(Setup setup) : fill_(setup.fill), handle_(setup.handle), value_(setup.value) {}

    /// Whenever the value changes, by a finger or by setValue().
    Signal<float> onChange;
    Signal<> onRelease;

    float value() const { return value_; }
    void setValue(float value);

private:
    void onAttach() override { show(); }
    void touchDown(Vec2 point) override { touchMove(point); }
    void touchMove(Vec2 point) override;
    void touchUp(bool) override { onRelease.emit(); }
    bool keepsDrag() const override { return true; }
    float travel() const;
    void show();

    Ref<Graphic> fill_;
    Ref<Object> handle_;
    float value_;
};

} // namespace morvex
