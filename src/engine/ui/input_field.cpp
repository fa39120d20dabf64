/*
 * Edits a line of UTF-8 text at its end and draws it with a caret and an underlined composition.
 * Between beginTyping() and endTyping() the keyboard's signals reach type(), compose(), erase()
 * and submit(). Changes to text_ or composition_ end in show(), which lays out label, underline
 * and caret again, so the children made in onAttach() must exist by then.
 */
#include "engine/ui/input_field.hpp"

#include "engine/core/utf8.hpp"
#include "engine/draw/canvas.hpp"
#include "engine/input/keyboard.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace morvex {
namespace {

constexpr float kStroke = 2;
constexpr float kPlaceholderOpacity = 0.4f;
constexpr double kBlinkSeconds = 1;

bool isControl(char32_t code) {
    return code < 0x20 || (code >= 0x7f && code < 0xa0);
}

} // namespace

void InputField::onAttach() {
    Object& area = object().child("Area", {.size = object().size - Vec2{2 * style_.padding, 0}});
    area.add<Clip>();
    placeholder_ = area.child("Placeholder", {.size = area.size});
    placeholder_->add<Text>({.text = style_.placeholder,
                             .size = style_.size,
                             .color = style_.color.withAlpha(kPlaceholderOpacity),
                             .align = side::left,
                             .wrap = false,
                             .shrink = true});
    Object& line = area.child("Text", {.anchor = side::left});
    label_ = line.add<Text>({.size = style_.size, .color = style_.color, .align = side::left, .typed = true});

    const auto height = static_cast<float>(style_.size);
    underline_ = line.child("Underline", {.at = {0, -height / 2 - kStroke}, .size = {0, kStroke}, .pivot = side::left});
    underline_->add<Box>({.color = style_.color});
    caret_ = line.child("Caret", {.size = {kStroke, height * 1.2f}, .pivot = side::left, .active = false});
    caret_->add<Box>({.color = style_.color});
}

void InputField::setText(std::string text) {
    text_ = std::move(text);
    composition_.clear();
    show();
}

bool InputField::isFocused() const {
    return inputSystem().focused().get() == this;
}

void InputField::onDisable() {
    // Giving up the focus runs endTyping(), which disconnects the keyboard and keeps any open
    // composition.
    if (isFocused()) inputSystem().focus({});
}

void InputField::update() {
    if (!isFocused()) return;
    // Time counts from the last show(), so the caret is visible right after each change: 1.3
    // seconds later it is on (0.3 < 0.5), after 1.7 it is off.
    caret_->setActive(std::fmod(clocks().realNow() - shownAt_, kBlinkSeconds) < kBlinkSeconds / 2);
    keyboard().typingArea = object().worldTransform().bounds(object().rect());
}

// While the input method composes, the keys are its own.
void InputField::beginTyping() {
    keyboard().onText(*this, &InputField::type);
    keyboard().onComposition(*this, &InputField::compose);
    keyboard().onKey(*this, [this](Key key) {
        if (!composition_.empty()) return;
        if (key == Key::Backspace) erase();
        if (key == Key::Enter) submit();
    });
    show();
}

// What was still being composed is kept as it stands: the player has seen it in the field.
void InputField::endTyping() {
    keyboard().onText.disconnect(*this);
    keyboard().onComposition.disconnect(*this);
    keyboard().onKey.disconnect(*this);
    keyboard().typingArea.reset();
    caret_->setActive(false);
    // The exchange hands type() a string of its own, as setText() clears composition_ on the way.
    // With nothing composed, this adds no text and emits no change.
    type(std::exchange(composition_, {}));
}

void InputField::type(const std::string& typed) {
    std::u32string codes = utf8::decode(text_);
    const std::size_t before = codes.size();
    for (const char32_t code : utf8::decode(typed)) {
        // The limit counts code points, not bytes, and cuts off the rest: with a limit of 5 and
        // "abc" in the field, typing "defg" adds only "de".
        if (!isControl(code) && (style_.limit == 0 || codes.size() < style_.limit)) codes += code;
    }
    setText(utf8::encode(codes));
    // Codes are only ever added here, so an equal count means that everything typed was dropped.
    if (codes.size() != before) onChange.emit(text_);
}

void InputField::compose(const std::string& composition) {
    composition_ = composition;
    show();
}

void InputField::erase() {
    std::u32string codes = utf8::decode(text_);
    if (codes.empty()) return;
    codes.pop_back();
    setText(utf8::encode(codes));
    onChange.emit(text_);
}

void InputField::submit() {
    // The focus goes first, so that a handler of onSubmit can focus a field again without having
    // that undone.
    inputSystem().focus({});
    onSubmit.emit(text_);
}

// A line that is too long slides to the left, so that its end stays in view.
void InputField::show() {
    const auto widthShowing = [&](const std::string& text) {
        // Measures by putting the text into the label itself, masked as one dot for each code
        // point.
        label_->setText(style_.masked ? utf8::encode(std::u32string(utf8::decode(text).size(), U'●')) : text);
        return label_->contentSize().x;
    };
    const float finished = widthShowing(text_);
    // This must be the last measurement: it leaves the whole line in the label, which is what is
    // drawn and what the placeholder's check below reads.
    const float whole = widthShowing(text_ + composition_);
    placeholder_->setActive(label_->text().empty());
    underline_->position.x = finished;
    underline_->size.x = whole - finished;
    caret_->position.x = whole;
    // With 300 visible and a line of 350, the offset is 300 - 350 - 2 = -52, which leaves room for
    // the caret; a line that fits stays at 0.
    label_->object().position.x = std::min(0.f, placeholder_->size.x - whole - kStroke);
    shownAt_ = clocks().realNow();
}

} // namespace morvex
