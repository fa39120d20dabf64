/*
 * Plays the house video, pays out the advert buttons and shows the banner. A press checks the
 * network flag, starts the video if it can, muting the music, and gives the reward without waiting
 * for the end. Closing the video only clears a flag; the next update sees that and unmutes the
 * music.
 */
#include "backend/adverts/adverts.hpp"

#include "backend/stamina/life_window_controller.hpp"
#include "engine/core/random.hpp"
#include "engine/draw/graphic.hpp"
#include "engine/net/network.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/controls.hpp"
#include "foundation/audio/sound_system.hpp"
#include "stage/loss/continue.hpp"

namespace morvex {

void HouseVideo::show() {
    // A spot is drawn from the list here, so it must not be empty; canShow() checks that.
    const Ref<Object> chosen = randomOf(parts_.spots);
    for (const Ref<Object>& spot : parts_.spots) spot->setActive(spot == chosen);
    parts_.screen->setActive(true);
    run(play());
}

Routine HouseVideo::play() {
    for (float shown = 0; shown < kSeconds; shown += clocks().realDelta()) {
        parts_.progress->fillAmount = shown / kSeconds;
        co_await nextFrame();
    }
    close();
}

void HouseVideo::close() {
    // Ends play() too, so a video closed after 2 of its 5 seconds doesn't come back here and
    // report a second end.
    stopRoutines();
    parts_.screen->setActive(false);
    onClosed.emit();
}

void VideoAdController::update() {
    if (HomeChack) NetworkChackHome();
    if (MainChack) NetworkChackMain();
    if (!is_adShow) giveMusicBack();
}

void VideoAdController::NetworkChackHome() {
    followNetwork(LifeWindowController::Instance()->LIfeAdsButton());
}

void VideoAdController::NetworkChackMain() {
    followNetwork(ContinueWindowController::Instance()->ContinueAdsButton());
}

void VideoAdController::followNetwork(Object& button) {
    // Both buttons share this flag, so it holds the answer for the one followed last.
    NetworkFlag = network().isReachable();
    button.tint = Color::grey(NetworkFlag ? 1 : 0.4f);
}

void VideoAdController::OnShowAdLife() {
    if (!NetworkFlag) return;
    OnShowAd();
    LifeWindowController::Instance()->OnLifeAd();
}

void VideoAdController::OnShowAdContinue() {
    NetworkChackMain();
    if (!NetworkFlag) return;
    OnShowAd();
    ContinueWindowController::Instance()->OnContinueAd();
}

// The music is touched only once the video is up, so one that fails to show leaves it playing.
void VideoAdController::OnShowAd() {
    if (!video_->canShow()) return;
    guarded([this] {
        video_->show();
        is_adShow = is_adPlaying = true;
        SoundSystemManager::music().setMuted(true);
    });
}

void VideoAdController::giveMusicBack() {
    // Called on each update without a video; the exchange lets only the first call after one
    // unmute.
    if (std::exchange(is_adPlaying, false)) SoundSystemManager::music().setMuted(false);
}

void BannerAdController::awake() {
    if (!CheckInstance()) return;
    scenes().onLoaded(*this, &BannerAdController::followScene);
    // Sets the banner for the scene already open, without waiting for the next load.
    followScene();
}

void BannerAdController::followScene() {
    SetVisible(std::ranges::find(parts_.scenes, scenes().activeName()) != parts_.scenes.end());
}

} // namespace morvex
