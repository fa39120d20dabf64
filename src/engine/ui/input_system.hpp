#pragma once

#include "engine/core/object.hpp"
#include "engine/core/runtime.hpp"

#include <cstdint>
#include <memory>

namespace morvex {

/// A component whose object's rectangle takes touches on a canvas; pictures, boxes and texts take none. The foremost
/// one gets the touch. Points come in the object's own coordinates.
class Touchable : public Component {
public:
    /// Whether it reacts now. If not, it still keeps touches from what lies behind it.
    virtual bool interactable() const { return true; }

protected:
    friend class InputSystem;

    virtual void touchDown(Vec2 /*point*/) {}
    virtual void touchMove(Vec2 /*point*/) {}
    /// `tapped` unless the touch slid away, became a scroll or was cut off.
    virtual void touchUp(bool /*tapped*/) {}
    /// Whether it keeps a touch however far that moves.
    virtual bool keepsDrag() const { return false; }
};

/// Keeps touches from whatever lies behind its object's rectangle: the ground of a window, or a shade over the screen.
class TouchBlocker : public Touchable {};

class InputField;
class ScrollView;
class TouchMap;

/// Passes the pointer's events to the widgets, and knows which field has the keyboard. It listens from its first use.
class InputSystem : public Referable {
public:
    InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;
    ~InputSystem();

    /// While it is off, none of the scene's widgets reacts. The next scene starts with it on. Widgets that are kept
    /// across loads always react, so that a failed request can be tried again.
    void setEnabled(bool enabled);
    bool enabled() const { return !switchedOffIn_; }

    /// Gives the keyboard to a field, or to none.
    void focus(Ref<InputField> field);
    Ref<InputField> focused() const { return focused_; }

private:
    void down(Vec2 point);
    void move(Vec2 point);
    void up(Vec2 point);
    void wheel(float notches);
    void hold(Touchable& widget, Vec2 point);
    void letGo(bool tapped);
    /// The map for a move, made again only in a new frame or once a widget has been held or let go of.
    const TouchMap& mapForMoves();

    Ref<Object> switchedOffIn_;
    Ref<Touchable> held_;
    /// The view that takes the touch over if that becomes a drag.
    Ref<ScrollView> scroller_;
    Ref<InputField> focused_;
    std::unique_ptr<TouchMap> movesMap_;
    std::int64_t movesFrame_ = -1;
    bool movesMapStale_ = true;
};

inline InputSystem& inputSystem() {
    return runWide<InputSystem>();
}

} // namespace morvex
