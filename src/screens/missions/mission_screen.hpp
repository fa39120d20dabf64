#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

class Graphic;
class Image;
class Text;
struct MasterMissionDto;

/// The mission scene's manager. It has the list built when the scene opens, and leads back home.
class MissionSystemManager : public SingletonComponentFast<MissionSystemManager> {
public:
    void OnBackHome();

private:
    void start() override;
};

/// Shows one row for each group of missions and pays out their rewards. A group's next mission takes the place of a
/// received one when the reward's pop-up is closed.
class MissionListController : public BaseSingletonEventControllerComponent<MissionListController> {
public:
    explicit MissionListController(Ref<Object> missionList) : missionList_(std::move(missionList)) {}

    /// Builds the rows anew.
    void BeginMissionList();
    /// Does nothing if the goal is not met or the reward can't be granted.
    void OnMissionGivingItemReceved(int missionId);
    /// The pop-up's close button.
    void OnClose();
    static void OnButtonSound();

private:
    void start() override;
    void showReceived(const MasterMissionDto& mission);

    Ref<Object> missionList_;
};

/// One row of the list. Beside the progress it shows the reward to come, the button that claims it, or the mark of a
/// finished group.
class MissionNodeController : public BaseComponent {
public:
    struct Setup {
        Ref<Text> missionName;
        Ref<Text> _description;
        Ref<Text> _activeValue;
        Ref<Text> _maxValue;
        Ref<Graphic> gauge;
        Ref<Text> _givingItem;
        Ref<Text> amount;
        /// Holds the two texts above.
        Ref<Object> _givingItemLabel;
        Ref<Object> _givingButton;
        Ref<Object> _givingFinishButton;
    };
    explicit MissionNodeController(Setup parts) : parts_(std::move(parts)) {}

    /// Also raises the status of a mission whose goal is met.
    void Initialize(MasterMissionDto& mission);
    void OnReceive();

private:
    void SetMissionValue(const MasterMissionDto& mission);
    void showReward(const MasterMissionDto& mission);

    Setup parts_;
    int missionId_ = 0;
};

/// The pop-up that shows a reward: money, or a character.
class MissionPopupWindowView : public BaseView<MissionPopupWindowView> {
public:
    struct Setup {
        Ref<Text> _description;
        Ref<Object> _image;
        Ref<Image> _characterImage;
        /// With an animator that calls FadeOutAnimation at the end of "IsFadeOut".
        Ref<Object> _popUpWindow;
    };
    explicit MissionPopupWindowView(Setup parts) : parts_(std::move(parts)) {}

    /// Without a path it shows the money.
    void InitializeSet(const std::string& description, const std::string& imagePath);
    void FadeIn() { parts_._popUpWindow->setActive(true); }
    void FadeOut();
    void FadeOutAnimation() { parts_._popUpWindow->setActive(false); }

private:
    Setup parts_;
};

} // namespace morvex
