#pragma once

#include "foundation/base/singleton.hpp"

namespace morvex {

class Graphic;

/// A few seconds of our own advertising over the whole screen. It ends by itself or when it is closed, and neither
/// fetches nor reports anything.
class HouseVideo : public Component {
public:
    static constexpr float kSeconds = 5;

    struct Setup {
        /// Each showing takes one of them.
        std::vector<Ref<Object>> spots;
        Ref<Object> screen;
        Ref<Graphic> progress;
    };
    explicit HouseVideo(Setup parts) : parts_(std::move(parts)) {}

    Signal<> onClosed;

    bool canShow() const { return !parts_.spots.empty() && !parts_.screen->active(); }
    void show();
    void close();

private:
    Routine play();

    Setup parts_;
};

/// Rewards a press on an advert button, with full lives at home and with a continue in a play. The reward comes at the
/// press, whether or not a video follows; without a network the button is grey and does nothing.
class VideoAdController : public BaseSingletonEventControllerComponent<VideoAdController> {
public:
    explicit VideoAdController(Ref<HouseVideo> video) : video_(std::move(video)) {}

    /// Which advert button follows the network: the life window's or the continue offer's.
    bool HomeChack = false;
    bool MainChack = false;

    void OnShowAdLife();
    void OnShowAdContinue();
    /// Shows a video, if one is ready, and silences the music meanwhile.
    void OnShowAd();

private:
    void start() override { video_->onClosed(*this, &VideoAdController::OnClosedAd); }
    void update() override;
    void onDestroy() override { giveMusicBack(); }

    void NetworkChackHome();
    void NetworkChackMain();
    void followNetwork(Object& button);
    void OnClosedAd() { is_adShow = false; }
    void giveMusicBack();

    Ref<HouseVideo> video_;
    bool NetworkFlag = false;
    bool is_adShow = false;
    /// The music waits to be given back.
    bool is_adPlaying = false;
};

/// The house banner in the bottom strip. It outlives the scenes, and shows in those that leave room for it.
class BannerAdController : public SingletonComponent<BannerAdController> {
public:
    struct Setup {
        Ref<Object> banner;
        std::vector<std::string> scenes;
    };
    explicit BannerAdController(Setup parts) : parts_(std::move(parts)) {}

    /// Until the next scene.
    void SetVisible(bool visible) { parts_.banner->setActive(visible); }

private:
    void awake() override;
    void followScene();

    Setup parts_;
};

} // namespace morvex
