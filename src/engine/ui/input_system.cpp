#include "engine/ui/input_system.hpp"

#include "engine/core/scenes.hpp"
#include "engine/input/pointer.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/touch_map.hpp"

namespace morvex {
namespace {

// In pixels: how far a touch moves before it scrolls, and before it is no tap any more.
constexpr float kScrollSlop = 12;
constexpr float kTapSlop = 48;
constexpr float kPixelsPerNotch = 120;

/// The nearest view around the target that has something to scroll and reacts.
Ref<ScrollView> scrollerOf(const TouchMap& map, const TouchMap::Target* target) {
    for (const Object* object = target ? target->item.object : nullptr; object; object = object->parent()) {
        const Ref<ScrollView> view = object->get<ScrollView>();
        const TouchMap::Target* own = view ? map.of(view.get()) : nullptr;
        if (own && own->reacts && view->maxOffset() > 0) return view;
    }
    return {};
}

} // namespace

InputSystem::InputSystem() {
    pointer().onDown(*this, &InputSystem::down);
    pointer().onMove(*this, &InputSystem::move);
    pointer().onUp(*this, &InputSystem::up);
    pointer().onWheel(*this, &InputSystem::wheel);
}

InputSystem::~InputSystem() = default;

void InputSystem::setEnabled(bool enabled) {
    switchedOffIn_ = enabled ? nullptr : &scenes().active();
    if (!enabled) focus({});
}

void InputSystem::focus(Ref<InputField> field) {
    if (field == focused_) return;
    if (const Ref<InputField> former = std::exchange(focused_, field)) former->endTyping();
    if (field) field->beginTyping();
}

void InputSystem::down(Vec2 point) {
    const TouchMap map;
    const TouchMap::Target* target = map.at(point);
    const bool reacts = target && target->reacts;
    scroller_ = scrollerOf(map, target);
    if (scroller_) scroller_->stop();
    if (target) pointer().claim();
    focus(reacts ? dynamic_cast<InputField*>(target->widget) : nullptr);
    if (reacts) hold(*target->widget, target->item.toScreen.inverse() * point);
}

// A fast drag brings several moves a frame. Moving the widget held changes nothing that this asks of the map: the
// place of the widget itself, and of the view around it that may take the drag over.
void InputSystem::move(Vec2 point) {
    if (!pointer().isDown() || (!held_ && !scroller_)) return;
    const TouchMap& map = mapForMoves();
    const Vec2 start = pointer().touch().start;
    const bool free = !held_ || !held_->keepsDrag();
    const TouchMap::Target* view = map.of(scroller_.get());
    if (free && view && std::abs(point.y - start.y) > kScrollSlop) {
        const Vec2 grip = view->item.toScreen.inverse() * start;
        letGo(false);
        if (const Ref<ScrollView> scroller = std::exchange(scroller_, {})) hold(*scroller, grip);
    } else if (free && distance(point, start) > kTapSlop) {
        return letGo(false);
    }

    const TouchMap::Target* target = map.of(held_.get());
    if (!target || !target->reacts) return letGo(false);
    held_->touchMove(target->item.toScreen.inverse() * point);
}

// A pressed button may sink or shrink from under the finger, so it is only cut off by something else in front.
void InputSystem::up(Vec2 point) {
    scroller_ = {};
    if (!held_) return;
    const TouchMap map;
    const TouchMap::Target* own = map.of(held_.get());
    const TouchMap::Target* front = map.at(point);
    const bool stayed = distance(point, pointer().touch().start) <= kScrollSlop;
    letGo(own && own->reacts && (front == own || (stayed && (!front || front < own))));
}

void InputSystem::wheel(float notches) {
    const TouchMap map;
    if (const auto view = scrollerOf(map, map.at(pointer().position()))) view->glideBy(-notches * kPixelsPerNotch);
}

void InputSystem::hold(Touchable& widget, Vec2 point) {
    movesMapStale_ = true;
    held_ = widget;
    widget.touchDown(point);
}

void InputSystem::letGo(bool tapped) {
    movesMapStale_ = true;
    if (const Ref<Touchable> widget = std::exchange(held_, {})) widget->touchUp(tapped);
}

const TouchMap& InputSystem::mapForMoves() {
    const std::int64_t frame = clocks().frame();
    if (!movesMap_ || movesMapStale_ || movesFrame_ != frame) {
        movesMap_ = std::make_unique<TouchMap>();
        movesFrame_ = frame;
        movesMapStale_ = false;
    }
    return *movesMap_;
}

} // namespace morvex
