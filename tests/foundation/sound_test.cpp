/*
 * Plays music, effects and voices and checks what fake speakers report as sounding, by clip name
 * and mix. Each test starts in a scene laid out with the scene's sound; loading that scene again
 * ends whatever belonged to the first one. Volumes follow the user's settings, and numbered tunes
 * and voices come from the master tables, so several expectations are read from those tables
 * rather than written out.
 */
#include "foundation/audio/sound.hpp"

#include "foundation/audio/scene_sound.hpp"
#include "foundation/audio/sound_system.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/master/sound_records.hpp"
#include "foundation/player/user_model.hpp"
#include "support/engine_test.hpp"
#include "support/fake_speakers.hpp"

namespace morvex {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        scenes().defineScene("Room", addSceneSound);
        loadRoom();
    }

    void loadRoom() {
        scenes().load("Room");
        frames(1);
    }

    // `choose` is a ranges algorithm such as min_element, given the table, an order and the
    // priority as projection. Its result is dereferenced at once, so the table must not be empty.
    static const VoiceMasterRecord& voiceOfPriority(auto choose) {
        return *choose(masterTable<VoiceMasterRecord>(), std::less(), &VoiceMasterRecord::Priority);
    }

    FakeSpeakers speakers;
};

TEST_F(SoundTest, OneTuneSoundsAtATimeAndEachStartsAfresh) {
    UserModel::SetUserConfigDtoByBgm(0.25f);
    SoundSystemManager::LoadBgm("gacha", "Bgm/pop");
    EXPECT_TRUE(SoundSystemManager::PlayBgm("gacha"));
    // A key that was not loaded starts nothing and leaves the running tune active.
    EXPECT_FALSE(SoundSystemManager::PlayBgm("unknown"));
    EXPECT_EQ(SoundSystemManager::GetActiveBgmKey(), "gacha");

    playMusic(4);
    SoundSystemManager::SetPitchBgm(1.5f);
    SoundSystemManager::SetBgmVolume(0);
    // A tune started by number has no key, so the active key is empty although music sounds.
    EXPECT_EQ(SoundSystemManager::GetActiveBgmKey(), "");
    EXPECT_THAT(speakers.mixesOf("play1"), ElementsAre(FieldsAre(0, 1.5f, true)));

    EXPECT_EQ(playMusic(7), SoundManager::GetSoundLength(7));
    // A number that starts nothing leaves the running tune alone.
    playMusic(999);
    EXPECT_THAT(speakers.names(), ElementsAre("clear"));
    // The slider's 0.25 is halved to 0.125. The pitch of 1.5 and the volume of 0 set during the
    // tune before are not carried over.
    EXPECT_THAT(speakers.mixesOf("clear"), ElementsAre(FieldsAre(0.125f, 1, false)));
    SoundSystemManager::StopBgm();
    EXPECT_THAT(speakers.names(), IsEmpty());
}

TEST_F(SoundTest, RowsAndVoicesEndWithTheirSceneButAKeyedTuneGoesOn) {
    playMusic(3);
    playVoice(1);
    loadRoom();
    EXPECT_THAT(speakers.names(), IsEmpty());

    playMusic(3);
    SoundSystemManager::LoadBgm("gacha", "Bgm/pop");
    SoundSystemManager::PlayBgm("gacha");
    loadRoom();
    // The keyed tune has also taken the place of the numbered one, as only one sounds at a time.
    EXPECT_THAT(speakers.names(), ElementsAre("pop"));
}

TEST_F(SoundTest, AChannelRestartsWhileTheDefaultSourceOverlaps) {
    // The same channel twice: the second sound replaces the first, so one is left.
    for (const int channel : {3, 3}) SoundSystemManager::PlaySe("button", channel);
    EXPECT_THAT(speakers.names(), SizeIs(1));
    // Channels -1 and 6 each add a sound instead of replacing one, so 1 becomes 3; the refused
    // "skill" adds none.
    for (const int channel : {-1, 6}) SoundSystemManager::PlaySe("button", channel);
    EXPECT_FALSE(SoundSystemManager::PlaySe("skill"));
    EXPECT_THAT(speakers.names(), SizeIs(3));
}

// Music and effects at their sliders' top sound at half the full volume, voices at all of it.
TEST_F(SoundTest, EffectsAndVoicesEachKeepToTheirOwnVolume) {
    UserModel::SetUserConfigDtoBySe(0.5f);
    UserModel::SetUserConfigDtoByVoice(0.75f);
    SoundSystemManager::PlayChain();
    playVoice(1);
    EXPECT_EQ(speakers.mixesOf("1").at(0).volume, 0.75f);
    // The new volume reaches a voice that is already sounding, and the effects keep theirs at 0.5
    // * 0.5 = 0.25.
    SoundSystemManager::SetVoiceVolume(0);
    EXPECT_EQ(speakers.mixesOf("1").at(0).volume, 0);
    EXPECT_EQ(speakers.mixesOf("Link").at(0).volume, 0.25f);
    EXPECT_EQ(speakers.mixesOf("s12_link").at(0).volume, 0.25f);

    // A position beyond the slider's end gives no more than its top.
    UserModel::SetUserConfigDtoBySe(3);
    Sound::PlaySE_ButtomClick();
    EXPECT_EQ(speakers.mixesOf("Click").at(0).volume, 0.5f);
}

TEST_F(SoundTest, EverySlotHasItsClip) {
    // Relies on the enumerators being consecutive between these two. The set folds repeats, so 33
    // counts different clips, not slots.
    for (int slot = kSeId_Click; slot <= kSeId_SkillDeleteLine_DeleteBlock; ++slot) Sound::PlaySE(SE_ID(slot));
    const auto names = speakers.names();
    EXPECT_THAT(std::set(names.begin(), names.end()), SizeIs(33));
}

TEST_F(SoundTest, TheClearStampTellsItsListenerAndDrawsFromAllOfItsVoices) {
    int stamps = 0;
    Sound::onClearStamp()(scenes().kept(), [&] { ++stamps; });
    std::set<std::string> voices;
    // With even draws from ten voices, the chance that 200 of them miss a given one is 0.9^200,
    // below one in a billion, so the test does not fail by luck.
    for (int i = 0; i < 200; ++i) {
        Sound::PlaySE_ClearStamp();
        voices.insert(VoiceManager::Instance()->source().clip().path);
    }
    EXPECT_EQ(stamps, 200);
    EXPECT_THAT(voices, SizeIs(10));
    EXPECT_EQ(*voices.begin(), "Sounds/Voice/275");
    EXPECT_EQ(*voices.rbegin(), "Sounds/Voice/284");
}

TEST_F(SoundTest, ALowerVoiceIsDroppedUntilTheHigherOneHasEndedInRealTime) {
    const auto& low = voiceOfPriority(std::ranges::min_element);
    const auto& high = voiceOfPriority(std::ranges::max_element);
    // With game time stopped, the voice can only end if its length is measured in real time.
    clocks().timeScale = 0;
    playVoice(low.ID);
    const float length = playVoice(high.ID);
    seconds(length - 0.1);
    // The lower voice is dropped 0.1 seconds before the end, and the answer is the whole length of
    // the higher one, not what is left of it.
    EXPECT_EQ(playVoice(low.ID), length);
    seconds(0.2);
    EXPECT_FALSE(VoiceManager::Instance()->IsVoicePlaying());
    // Equal priority does not block: the second call starts the clip again, which is why the list
    // ends with it twice.
    playVoice(low.ID);
    playVoice(low.ID);
    EXPECT_THAT(audio().takeStarted(), ElementsAre(low.AudioClip, high.AudioClip, low.AudioClip, low.AudioClip));
}

TEST_F(SoundTest, ARowIsChosenByTypeAndCondition) {
    using enum VoiceConditionTypes;
    // Each case gives the condition, from, to and the values that match. A move leaves out its
    // start and includes its end: up from 5 to 10 matches 8 and 10, down from 10 to 5 matches 8
    // and 5.
    const std::tuple<VoiceConditionTypes, int, int, std::vector<int>> cases[] = {
        {None, 0, 0, {5, 8, 10}}, {Equals, 8, 0, {8}}, {ValueUp, 5, 10, {8, 10}}, {ValueDown, 10, 5, {5, 8}}};
    for (const auto& [condition, from, to, expected] : cases) {
        std::vector<int> matching;
        for (const int value : {5, 8, 10})
            if (conditionHolds({.ConditionType = condition, .Value = value}, from, to)) matching.push_back(value);
        EXPECT_EQ(matching, expected);
    }

    EXPECT_EQ(SoundManager::Instance()->Play(VoiceTypes::CargoFull, 0, 0), 0);
    // Play returns the ID of the row it chose, through which the clip is looked up. A single
    // started clip also shows that the call before started nothing.
    const int chosen = SoundManager::Instance()->Play(VoiceTypes::BGM, 0, 0);
    EXPECT_THAT(audio().takeStarted(), ElementsAre(masterRecord<SoundMasterRecord>(chosen).AudioClip));
}

} // namespace
} // namespace morvex
