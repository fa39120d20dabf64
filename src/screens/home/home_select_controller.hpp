#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

/// The ways into and out of the home scene. On entry it settles the last play and has every part of the screen
/// prepare itself; its buttons lead to the play, the side scenes and the title.
class HomeSelectController : public BaseSingletonEventControllerComponent<HomeSelectController> {
public:
    /// The stage panel's start button.
    void OnClickStage_All();

    void OnChangeMissionStart();
    void OnChangeGachaStart();
    void OnClickShop();
    void OnOpening();
    void OnEnding();
    void OnClickTitle();

    void OnMorvexTouch();

private:
    void start() override;
};

} // namespace morvex
