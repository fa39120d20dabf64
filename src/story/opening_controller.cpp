/*
 * Steps through the comic's script, one step a tap. A tap raises PageKomaNum and starts play() as
 * a routine, which goes through the step's beats and waits between them; update() carries out the
 * slow pans beside it. The two share only panEnd_, so a tap that cuts off the routine does not end
 * a pan. The subclasses supply the camera values, the waits and the hint.
 */
#include "story/opening_controller.hpp"

#include "engine/animation/tween.hpp"
#include "engine/draw/camera.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/text/text.hpp"
#include "foundation/transitions/fade_controller.hpp"
#include "foundation/transitions/load_controller.hpp"

namespace morvex {
namespace {

constexpr int kComicMusic = 2;
constexpr const char* kNoCaption = "\u3000";
constexpr opening::Delay kBeforeLeaving{1};
constexpr float kFirstLayoutFixedDelay = 2;

/// Pages and overlays are opaque, so those underneath need not be drawn. `number` counts from 1.
void showOnly(std::span<const Ref<Object>> pictures, int number) {
    // Number 0 matches no index and so hides them all.
    for (int index = 0; index < std::ssize(pictures); ++index) pictures[index]->setActive(index + 1 == number);
}

} // namespace

void ComicPlayer::start() {
    showOnly(parts_.OpeningImage, 1);
    showOnly(parts_.HoleAna, 1);
    loadRoute() = "Opening";
    parts_.PageKomaText->setText(kNoCaption);
    playMusic(kComicMusic);
}

void ComicPlayer::update() {
    if (!panEnd_) return;
    Object& camera = parts_.cam->object();
    // Only x drifts; y is reached in the closing glide, which also takes back the last move past
    // the end. A camera already left of the end glides there at once.
    if (camera.position.x >= panEnd_->x) {
        camera.position.x -= parts_.MoveSpeed;
    } else {
        tween::moveTo(camera, *panEnd_);
        panEnd_.reset();
    }
}

void ComicPlayer::OnNextPageKoma() {
    ++PageKomaNum;
    OpeningCameraMove();
}

void ComicPlayer::OnSkipButton() {
    Sound::PlaySE_ButtomClick();
    changeScene("Load", TYPE_BLACK);
}

void ComicPlayer::OndebugPage(int page) {
    const auto steps = opening::script();
    // PageKomaNum counts from 1: page 2 first appears at index 8, which gives 9. A page that no
    // step turns to gives a number past the end, and the comic leaves.
    PageKomaNum = static_cast<int>(std::ranges::find(steps, page, &opening::Step::page) - steps.begin()) + 1;
    // The steps that are passed over would have done this.
    panEnd_.reset();
    // Page 4's first beat sets no view and counts on finding this one.
    look(opening::kWholePage);
    OpeningCameraMove();
}

void ComicPlayer::OpeningCameraMove() {
    stopRoutines();
    showHint(false);
    const auto steps = opening::script();
    if (PageKomaNum <= std::ssize(steps)) {
        run(play(steps[PageKomaNum - 1]));
    } else {
        parts_.PageKomaText->setText(kNoCaption);
        changeScene("Load", TYPE_BLACK);
    }
}

// The step is held by reference across the waits, so it must come from the lasting table of
// script(), not from a temporary.
Routine ComicPlayer::play(const opening::Step& step) {
    parts_.PageKomaText->setText(textOf("Opening/" + std::string(step.caption)));
    if (step.page) showOnly(parts_.OpeningImage, *step.page);
    if (step.overlay) showOnly(parts_.HoleAna, *step.overlay);
    if (step.stopsPan) panEnd_.reset();

    float voiceSeconds = 0;
    for (const opening::Beat& beat : step.beats) {
        // A beat without a voice keeps the length of the line before it, which its own delay may
        // still count from.
        if (beat.voice) voiceSeconds = playVoice(*beat.voice);
        look(viewOf(beat));
        if (beat.pan) panEnd_ = endOf(*beat.pan);
        co_await waitSeconds(secondsOf(beat.then, voiceSeconds));
    }
    showHint(true);

    // Compared by address, since only the table's own last element ends the comic by itself. The
    // wait is 1 second in the revised player and 0 in the first layout, which takes the voice
    // length passed here.
    if (&step != &opening::script().back()) co_return;
    co_await waitSeconds(secondsOf(kBeforeLeaving, 0));
    OnSkipButton();
}

void ComicPlayer::look(const opening::View& view) {
    Object& camera = parts_.cam->object();
    if (view.size) parts_.cam->orthographicSize = *view.size;
    if (view.centred) tween::moveTo(camera, pageCentre());
    // A y without an x has no effect; an x alone keeps the camera's present height.
    if (view.x) tween::moveTo(camera, {*view.x, view.y.value_or(camera.position.y)});
}

void OpeningController2::start() {
    // Must come first, as it blanks the caption that the prompt then fills.
    ComicPlayer::start();
    parts_.PageKomaText->setText("タップで進めてね。");
    parts_.cam->orthographicSize = kScreenSize.y / 2;
    for (const auto& page : parts_.OpeningImage) page->setWorldPosition(pageCentre());
    showHint(true);
}

float OpeningController2::secondsOf(opening::Delay delay, float voiceSeconds) const {
    // A delay of -1.5 after a voice of 1 second gives 0, not a negative wait.
    return std::max(0.f, delay.seconds + (delay.plusVoice ? voiceSeconds : 0));
}

void OpeningController2::showHint(bool shown) {
    TapFlash->setActive(shown);
    if (shown) tween::colorTo(*TapFlash, Color::grey(0.7f), {.time = 0.5f, .ease = Ease::Linear, .pingPong = true});
}

float OpeningController::secondsOf(opening::Delay delay, float voiceSeconds) const {
    // The script's seconds are not used here: fixed(1) and fixed(2) both wait 2, and {0.5f} waits
    // just for the voice.
    return delay.plusVoice ? voiceSeconds : kFirstLayoutFixedDelay;
}

} // namespace morvex
