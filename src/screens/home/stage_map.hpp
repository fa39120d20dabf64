#pragma once

#include "engine/input/swipe.hpp"
#include "foundation/base/singleton.hpp"

#include <array>

namespace morvex {

class Button;
class Text;

/// One stage's button on the map: dimmed while the stage is locked, and else with the coins taken there.
class StageView : public Component {
public:
    struct Setup {
        int stageID = 0;
        Ref<Button> button;
        Ref<Text> stageName;
        std::array<Ref<Object>, 3> mCoinIcons;
    };
    explicit StageView(Setup parts) : parts_(std::move(parts)) {}

    bool IsStageUnlocked() const;
    /// Chooses the stage and opens its panel.
    void OnClickButton();

private:
    void awake() override { UpdateView(); }
    void UpdateView();

    Setup parts_;
};

/// The stage map: a strip of areas, the higher ranks further up, of which one is in view. Swipes and arrows move it an
/// area at a time, as far as the player has come, and the carousel with it. The area in view is the kept character's.
class StageSelectContoroller : public BaseSingletonEventControllerComponent<StageSelectContoroller> {
public:
    struct Setup {
        /// The children of the strip, on which this component sits.
        std::vector<Ref<Object>> areas;
        Ref<Object> topArrow;
        Ref<Object> botomArrow;
    };
    explicit StageSelectContoroller(Setup parts) : parts_(std::move(parts)) {}

    /// On entry: shows the kept character's area, or the next one if its last stage has just been cleared.
    void StageScroll();
    void OnButtonTop2();
    void OnButtonBotom2();

private:
    void update() override;
    void Flick();
    void GetDirection(Vec2 travel);
    void TouchMoveNumReset() { TouchMoveNum = kLeastSwipeTravel; }
    void SetArrow();
    /// By +1 or -1 areas. False if the map stays where it is.
    bool step(int direction);
    /// Switches off the areas that cannot come into view, and gives the strip's position for the kept character's.
    Vec2 prepareArea();

    Setup parts_;
    /// How far a touch has to travel to be a swipe.
    float TouchMoveNum = kLeastSwipeTravel;
};

} // namespace morvex
