/*
 * Gives each fixed effect a number and a method of its own, so that callers need neither paths nor
 * clips. The short methods all go through `PlaySE`, which looks the number up in the name table of
 * sound.cpp and passes the clip on to SoundSystemManager. The class holds no state: volume and
 * sources belong to the sound system, and the signal is kept for the run.
 */
#pragma once

#include "engine/core/signal.hpp"

namespace morvex {

// The numbers run from 0 without gaps and index the name table in sound.cpp. An id inserted in the
// middle shifts all later ones, so its name must go to the same place there.
enum SE_ID {
    kSeId_Click,
    kSeId_DeleteStress,
    kSeId_SkillBomb,
    kSeId_SkillDeleteLine,
    kSeId_SkillColorChange,
    kSeId_SkillBigBlock,
    kSeId_SkillRainbowBlock,
    kSeId_Swipe,
    kSeId_OpenWindow,
    kSeId_CloseWindow,
    kSeId_Promotion,
    kSeId_PromotionTelop,
    kSeId_SkillSet,
    kSeId_Test,
    kSeId_Register,
    kSeId_FullRecovery,
    kSeId_StartBusiness,
    kSeId_Avoid,
    kSeId_Link,
    kSeId_StressDelete,
    kSeId_ClearStamp,
    kSeId_NotCrearStamp,
    kSeId_Inspiration_Combo,
    kSeId_ScreenShake,
    kSeId_Continue,
    kSeId_ResultPreveiw,
    kSeId_HighScore,
    kSeId_MCoinGet,
    kSeId_GachaSpin,
    kSeId_GachaPhotoGet,
    kSeId_Appearance_Stress,
    kSeId_SkillBombTap,
    // Has to stay the last id, because the size check of the name table counts up to it: 32 + 1 =
    // 33.
    kSeId_SkillDeleteLine_DeleteBlock,
};

/// The game's fixed sound effects. Each plays once, at the player's effect volume, on top of whatever is sounding.
class Sound {
public:
    // Uses the overlapping channel, so a quick repeat does not cut the effect before it.
    static void PlaySE(SE_ID se_id);
    /// Has every slot decoded ahead.
    static void preload();

    // These three add a voice.
    static void PlaySE_ClearStamp();
    // The effect sounds in any case; the voice is subject to the priority rule and may be dropped.
    // The same goes for the shake.
    static void PlaySE_Inspration_Combo();
    static void PlaySE_Shake();
    /// The clear stamp has come down. The stamina controller listens, and notes the skill item as used.
    static Signal<>& onClearStamp();

    static void PlaySE_ButtomClick() { PlaySE(kSeId_Click); }
    // Mind the word order: this plays the slot DeleteStress, number 1, while `PlaySE_DeleteStress`
    // plays StressDelete, number 19.
    static void PlaySE_StressDelete() { PlaySE(kSeId_DeleteStress); }
    static void PlaySE_Skill_Bomb() { PlaySE(kSeId_SkillBomb); }
    static void PlaySE_Skill_DeleteLine() { PlaySE(kSeId_SkillDeleteLine); }
    static void PlaySE_Skill_ColorChange() { PlaySE(kSeId_SkillColorChange); }
    static void PlaySE_Skill_BigBlock() { PlaySE(kSeId_SkillBigBlock); }
    static void PlaySE_Skill_RainbowBlock() { PlaySE(kSeId_SkillRainbowBlock); }
    static void PlaySE_Swipe() { PlaySE(kSeId_Swipe); }
    static void PlaySE_OpenWindow() { PlaySE(kSeId_OpenWindow); }
    static void PlaySE_CloseWindow() { PlaySE(kSeId_CloseWindow); }
    static void PlaySE_Promotion() { PlaySE(kSeId_Promotion); }
    static void PlaySE_PromotionTelop() { PlaySE(kSeId_PromotionTelop); }
    static void PlaySE_Skill_Set() { PlaySE(kSeId_SkillSet); }
    static void PlaySE_Test() { PlaySE(kSeId_Test); }
    static void PlaySE_Register() { PlaySE(kSeId_Register); }
    static void PlaySE_FullReCovery() { PlaySE(kSeId_FullRecovery); }
    static void PlaySE_Start_Business() { PlaySE(kSeId_StartBusiness); }
    static void PlaySE_Avoid() { PlaySE(kSeId_Avoid); }
    static void PlaySE_Link() { PlaySE(kSeId_Link); }
    static void PlaySE_DeleteStress() { PlaySE(kSeId_StressDelete); }
    static void PlaySE_NotCrearStamp() { PlaySE(kSeId_NotCrearStamp); }
    static void PlaySE_Continue() { PlaySE(kSeId_Continue); }
    static void PlaySE_ResultPreview() { PlaySE(kSeId_ResultPreveiw); }
    static void PlaySE_HighScore() { PlaySE(kSeId_HighScore); }
    static void PlaySE_MCoinGet() { PlaySE(kSeId_MCoinGet); }
    static void PlaySE_GachaSpin() { PlaySE(kSeId_GachaSpin); }
    static void PlaySE_GachaPhotoGet() { PlaySE(kSeId_GachaPhotoGet); }
    static void PlaySE_StressApperance() { PlaySE(kSeId_Appearance_Stress); }
    static void PlaySE_Skill_BombTap() { PlaySE(kSeId_SkillBombTap); }
    static void PlaySE_Skill_DeleteLine_DeleteBlock() { PlaySE(kSeId_SkillDeleteLine_DeleteBlock); }
};

} // namespace morvex
