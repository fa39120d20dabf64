/*
 * Turns an SE_ID into a clip and hands it to the sound system, which plays it over what already
 * sounds. The id indexes a table of names, and the name completes a path; preloading and playing
 * build that path the same way, so both reach the same clip. Three effects go on to draw a random
 * voice, and the clear stamp also emits a signal that lasts for the run.
 */
#include "foundation/audio/sound.hpp"

#include "foundation/audio/scene_sound.hpp"
#include "foundation/audio/sound_system.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

/// In the order of SE_ID.
constexpr std::array kSlotNames{"Click",
                                "DeleteStress",
                                "SkillBomb",
                                "SkillDeleteLine",
                                "SkillColorChange",
                                "SkillBigBlock",
                                "SkillRainbowBlock",
                                "Swipe",
                                "OpenWindow",
                                "CloseWindow",
                                "Promotion",
                                "PromotionTelop",
                                "SkillSet",
                                "Test",
                                "Register",
                                "FullRecovery",
                                "StartBusiness",
                                "Avoid",
                                "Link",
                                "StressDelete",
                                "ClearStamp",
                                "NotCrearStamp",
                                "Inspiration_Combo",
                                "ScreenShake",
                                "Continue",
                                "ResultPreveiw",
                                "HighScore",
                                "MCoinGet",
                                "GachaSpin",
                                "GachaPhotoGet",
                                "Appearance_Stress",
                                "SkillBombTap",
                                "SkillDeleteLine_DeleteBlock"};
// Catches an id or a name added on one side only: the last id is 32, so 33 names are needed. Two
// names in swapped places still pass.
static_assert(kSlotNames.size() == kSeId_SkillDeleteLine_DeleteBlock + 1);

std::string slotPath(std::string_view name) {
    return fmt::format("Sounds/Slot/{}", name);
}

// A type of its own, because `runWide` tells its objects apart by type.
struct ClearStampSignal : Signal<> {};

} // namespace

// A value past the table makes `at` throw std::out_of_range.
void Sound::PlaySE(SE_ID se_id) {
    SoundSystemManager::playEffect(audio().clip(slotPath(kSlotNames.at(se_id))));
}

void Sound::preload() {
    for (const char* name : kSlotNames) audio().preload(slotPath(name));
}

void Sound::PlaySE_ClearStamp() {
    PlaySE(kSeId_ClearStamp);
    // Listeners are told whatever becomes of the voice, which the priority rule may drop.
    onClearStamp().emit();
    playVoice(275, 284);
}

void Sound::PlaySE_Inspration_Combo() {
    PlaySE(kSeId_Inspiration_Combo);
    // Both ends count, so this draws one of sixteen voices.
    playVoice(236, 251);
}

void Sound::PlaySE_Shake() {
    PlaySE(kSeId_ScreenShake);
    playVoice(270, 274);
}

Signal<>& Sound::onClearStamp() {
    return runWide<ClearStampSignal>();
}

} // namespace morvex
