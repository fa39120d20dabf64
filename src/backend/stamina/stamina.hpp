#pragma once

#include "backend/stamina/stamina_controller.hpp"

#include <array>

namespace morvex {

class Text;

/// Shows the lives as five icons, and the time to the next one.
class Stamina : public Component {
public:
    struct Setup {
        std::array<Ref<Object>, StaminaController::kMaxStaminaNum> staminaImages;
        Ref<Text> staminaText;
    };
    explicit Stamina(Setup parts) : parts_(std::move(parts)) {}

    // For the developer's buttons.
    /// Spends a life, or sends `onNoLife`.
    void OnDecrease();
    Signal<> onNoLife;
    /// Buys a refill with paid coins only.
    void OnGetLifeShop();

private:
    void onEnable() override { update(); }
    void update() override;

    Setup parts_;
};

} // namespace morvex
