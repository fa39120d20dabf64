#pragma once

#include "engine/ui/controls.hpp"
#include "engine/ui/input_field.hpp"
#include "foundation/windows/window.hpp"

namespace morvex {

/// A dialog that asks for a new name and then only closes: nothing is sent or stored. So only developers get to see it.
class NameChangeController : public WindowController<NameChangeController> {
public:
    struct Setup {
        WindowParts window;
        Ref<InputField> _nameTextField;
        Ref<Button> _okButton;
    };
    explicit NameChangeController(Setup parts) : WindowController(parts.window), parts_(std::move(parts)) {}

    void UpdateName() {
        if (hasText()) OnFadeOut();
    }

private:
    void start() override { parts_._okButton->setInteractable(false); }
    void update() override {
        if (hasText()) parts_._okButton->setInteractable(true);
    }
    bool hasText() const { return !parts_._nameTextField->text().empty(); }

    Setup parts_;
};

} // namespace morvex
