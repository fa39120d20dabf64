#pragma once

#include "foundation/windows/window.hpp"

#include <array>

namespace morvex {

class InputField;
class Text;

enum class ModelChangeType { Registration = 0, Return = 1 };

/// The account transfer window. A player registers an e-mail address and a password on one device, and with them
/// returns to that account on another. After a return the way leads to the title, whose login loads the account.
class ModelChange : public Window {
public:
    struct Setup {
        WindowParts window;
        /// The two forms, by ModelChangeType.
        std::array<Ref<Object>, 2> objs;
        Ref<Object> resultPanel;
        Ref<Text> resultText;
    };
    explicit ModelChange(Setup parts) : Window(parts.window), parts_(std::move(parts)) {}

    /// Shows that form, and opens the window if it is closed.
    void OnView(ModelChangeType type);
    void OnRegistration(const std::string& email, const std::string& password);
    void OnReturn(const std::string& email, const std::string& password);
    void OnResultClosed();

private:
    void OnResult(std::string text);

    Setup parts_;
    bool returned_ = false;
};

/// One of the two forms. The password leaves its field as soon as it is sent or the form is hidden.
class ModelChangeUI : public Component {
public:
    struct Setup {
        ModelChangeType type;
        Ref<InputField> email_InputField;
        Ref<InputField> password_InputField;
        Ref<ModelChange> modelChange;
    };
    explicit ModelChangeUI(Setup parts) : parts_(std::move(parts)) {}

    void OnClick();

private:
    void onDisable() override;

    Setup parts_;
};

} // namespace morvex
