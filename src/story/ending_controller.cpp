/*
 * Runs the ending on two tracks: update() moves the roll, while a routine begun in start()
 * cross-fades the pictures. Every way out goes through leave(): a timer as long as the music, the
 * picture routine when there is no music, or the skip button. hasMusic_ decides between the first
 * two, so only one of them ends the scene.
 */
#include "story/ending_controller.hpp"

#include "backend/queue/comm_contoller.hpp"
#include "engine/physics/physics.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/master/item_records.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/text/text.hpp"
#include "foundation/transitions/fade_controller.hpp"
#include "foundation/transitions/load_controller.hpp"

namespace morvex {
namespace {

constexpr int kEndingMusic = 11;
constexpr int kFirstFarewell = 376;
constexpr int kLastFarewell = 382;
constexpr int kRanks = 15;

// A frame as long as two steps gives 2, one half as long as a step gives 0.5.
float stepsThisFrame() {
    return static_cast<float>(clocks().delta() / kPhysicsStep);
}

} // namespace

void EndingController::start() {
    parts_.EndingText->setText(textOf("Ending/Staff_Roll"));
    loadRoute() = "Ending";
    const float musicSeconds = playMusic(kEndingMusic);
    hasMusic_ = musicSeconds > 0;
    if (hasMusic_) after(musicSeconds, &EndingController::leave);
    run(UpdateEndImageChange());
    playVoice(kFirstFarewell, kLastFarewell);
}

void EndingController::update() {
    parts_.EndingText->object().position.y += parts_.EndingScrollSpeed * stepsThisFrame();
}

Routine EndingController::UpdateEndImageChange() {
    for (const auto& layer : parts_.EndImage) layer->color.a = 0;
    parts_.TitleLogo->color.a = 0;
    Ref<Image> shown = slide(1);
    shown->color.a = 1;

    // The extra pass, with rank 16, brings in the title logo.
    for (int rank = 2; rank <= kRanks + 1; ++rank) {
        co_await waitSeconds(parts_.SetChangeImageTime);
        const Ref<Image> next = rank <= kRanks ? slide(rank) : *parts_.TitleLogo;
        // The clamp ends the fade at exactly 1 and 0, so the old layer is clear when its turn
        // comes again. ImageChangeSpeed must be above 0 for this loop to end.
        while (next->color.a < 1) {
            co_await nextFrame();
            next->color.a = std::min(1.f, next->color.a + parts_.ImageChangeSpeed * stepsThisFrame());
            shown->color.a = 1 - next->color.a;
        }
        shown = next;
    }

    if (hasMusic_) co_return;
    co_await waitSeconds(parts_.SetChangeImageTime);
    leave();
}

Image& EndingController::slide(int rank) {
    // Ranks 1, 2, 3 and 4 take layers 0, 1, 2 and 0, so neighbours never share a layer while they
    // fade.
    Image& layer = *parts_.EndImage[(rank - 1) % parts_.EndImage.size()];
    layer.picture = masterRecord<CharacterRecord>(rank).largeSizeFilePath;
    return layer;
}

void EndingController::OnSkipButton() {
    Sound::PlaySE_ButtomClick();
    leave();
}

void EndingController::leave() {
    CommContoller::Instance()->SetBlack(true);
    changeScene("Load", TYPE_BLACK);
}

} // namespace morvex
