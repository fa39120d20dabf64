#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

class Button;

/// The ways into and out of the home scene. On entry it settles the last play and has every part of the screen
/// prepare itself; its buttons lead to the play, the side scenes and the title.
class HomeSelectController : public BaseSingletonEventControllerComponent<HomeSelectController> {
public:
    explicit HomeSelectController(Ref<Button> gameStartButton) : gameStartButton_(std::move(gameStartButton)) {}

    /// The stage panel's start button.
    void OnClickStage_All();
    /// The developer's way straight into the play, past the loading scene and the skill rule.
    void OnChnageGameStar();
    void OnStartButtonEnable();
    void OnStartButtonDisable();

    void OnChangeMissionStart();
    void OnChangeGachaStart();
    void OnClickShop();
    void OnOpening();
    void OnEnding();
    void OnClickTitle();

    void OnMorvexTouch();

private:
    void start() override;

    Ref<Button> gameStartButton_;
};

} // namespace morvex
