/*
 * Announces a block's kind by voice, sound and label. The kind's record is selected first, because
 * the voice and the label both take the name from that selection. How fast blocks are coming
 * decides between the lines that may name the stress and a separate set.
 */
#include "puzzle/blocks/announcement.hpp"

#include "engine/core/random.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/audio/sound.hpp"
#include "foundation/master/cursors.hpp"
#include "puzzle/blocks/spawner.hpp"
#include "puzzle/play_manager.hpp"

namespace morvex {
namespace {

// When blocks come faster than this there is no time to name each.
constexpr float kCalmInterval = 0.7f;

// The four lines of a name have consecutive ids: 140 stands for 140 to 143.
struct NameVoice {
    std::string_view name;
    int firstOfFour;
};

// clang-format off
constexpr NameVoice kNameVoices[] = {
    {"通勤", 140}, {"電話対応", 200}, {"上司の説教", 100}, {"根性論", 104}, {"連絡ミス", 112},
    {"社員登用失敗", 128}, {"初めての部下", 216}, {"飲みの付き合い", 152}, {"安月給", 184}, {"SNS対応", 204},
    {"休日出勤", 188}, {"残業", 144}, {"責任の押し付け", 172}, {"優秀な人に嫉妬", 180}, {"パワハラ", 92},
    {"モラハラ", 96}, {"セクハラ", 88}, {"後輩の期待", 220}, {"クレーム対応", 208}, {"出張", 148},
    {"ライバル企業", 124}, {"納期間近", 116}, {"商談失敗", 120}, {"赤字低迷", 132}, {"株価暴落", 136},
    {"役職の重み", 156}, {"労働法適用外", 192}, {"社内政治", 108}, {"機械音痴", 196}, {"買収", 224},
    {"会社の悪評", 212}, {"世界進出", 160}, {"会社の将来", 168}, {"後継者争い", 176}, {"老後", 164},
};
// clang-format on

std::string_view selectedStressName() {
    // Without a record the name is empty, which matches no entry of the table and so leads to a
    // common line.
    return MasterStressNameMster::hasRecord() ? MasterStressNameMster::record().name : std::string_view();
}

void StressNameVoice_Common() {
    playVoice(228, 235);
}

void StresNameVoice() {
    const auto* voice = std::ranges::find(kNameVoices, selectedStressName(), &NameVoice::name);
    if (voice == std::end(kNameVoices)) return StressNameVoice_Common();
    playVoice(voice->firstOfFour, voice->firstOfFour + 3);
}

// Seventeen lines in two runs of ids.
void StressNameVoice_EX() {
    // The upper bound is exclusive. 0 to 6 give the ids 383 to 389, and 7 to 16 give 366 to 375.
    const int line = randomInt(0, 17);
    playVoice(line < 7 ? 383 + line : 366 + (line - 7));
}

void speak() {
    if (BlockModel::GetIntervalRespawnScond(currentPlay().TotalBlockClearNumber) < kCalmInterval) {
        StressNameVoice_EX();
    } else if (randomInt(0, 2) == 0) {
        StresNameVoice();
    } else {
        StressNameVoice_Common();
    }
}

} // namespace

void announceStress(int kind) {
    MasterStressNameMster::select(kind);
    // A voice that is still speaking suppresses only the new voice; the sound and the label follow
    // in either case.
    if (!VoiceManager::Instance()->IsVoicePlaying()) speak();
    Sound::PlaySE_StressApperance();
    StresNameController::Instance()->StressNameView();
}

void StresNameController::StressNameView() {
    stressNameText->setText(std::string(selectedStressName()));
}

} // namespace morvex
