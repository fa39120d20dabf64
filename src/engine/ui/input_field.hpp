#pragma once

#include "engine/core/signal.hpp"
#include "engine/ui/input_system.hpp"

namespace morvex {

class Text;

struct InputFieldStyle {
    std::string placeholder;
    int size = 28;
    Color color = Color::grey(0);
    /// The most characters that can be typed; 0 for any number.
    std::size_t limit = 0;
    /// Shows dots, for a password.
    bool masked = false;
    /// Free at the left and the right.
    float padding = 18;
};

/// One line to type into, over its object's rectangle; put a Box under it. A touch gives it the keyboard. Typing goes
/// on at the end, where it also shows what the input method is still composing.
class InputField : public Touchable {
public:
    using Setup = InputFieldStyle;
    explicit InputField(Setup style = {}) : style_(std::move(style)) {}

    /// After the player has changed the text.
    Signal<const std::string&> onChange;
    /// On the enter key, which also ends the typing.
    Signal<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    bool isFocused() const;

private:
    friend class InputSystem;

    void onAttach() override;
    void onDisable() override;
    void update() override;
    void beginTyping();
    void endTyping();
    void type(const std::string& typed);
    void compose(const std::string& composition);
    void erase();
    void submit();
    void show();

    InputFieldStyle style_;
    std::string text_;
    std::string composition_;
    double shownAt_ = 0;
    Ref<Text> label_;
    Ref<Object> placeholder_;
    Ref<Object> underline_;
    Ref<Object> caret_;
};

} // namespace morvex
