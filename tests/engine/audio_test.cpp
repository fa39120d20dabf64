/*
 * Plays clips on an AudioSource and checks them from three sides: what the source says of itself,
 * what the fake speakers are mixing, and which clips audio() lists as started.
 */
#include "support/engine_test.hpp"
#include "support/fake_speakers.hpp"

namespace morvex {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AudioTest : public EngineTest {
protected:
    FakeSpeakers speakers;
    AudioSource& source = scenes().active().child("Source").add<AudioSource>();
    const AudioClip tune = audio().clip("Sounds/Bgm/clear");
    const AudioClip click = audio().clip("Sounds/Slot/Click");
};

TEST_F(AudioTest, AClipLastsItsLengthOfRealTimeAtItsPitch) {
    // The waits below need a quarter of the length to be more than 0.1 seconds.
    ASSERT_GT(tune.length, 2);
    clocks().timeScale = 0;
    source.play(tune);
    seconds(tune.length / 2);
    source.setPitch(2);
    // Half the clip is left, and at pitch 2 it takes a quarter of the length. A clip of 8 seconds
    // ends after 4 + 2, so it is checked at 5.9 and at 6.1.
    seconds(tune.length / 4 - 0.1);
    EXPECT_TRUE(source.isPlaying());
    seconds(0.2);
    EXPECT_FALSE(source.isPlaying());

    source.setLoop(true);
    source.play();
    seconds(tune.length * 2);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapFollowTheVolumeAndEndWithTheSource) {
    source.setLoop(true);
    source.play(tune);
    source.playOneShot(click);
    // This starts the tune again in place of the one that is running, so "clear" is mixed once
    // though it was started twice. The click goes on, and does not loop though its source does.
    source.play();
    source.setVolume(0.5f);
    EXPECT_THAT(speakers.mixesOf("clear"), ElementsAre(FieldsAre(0.5f, 1, true)));
    EXPECT_THAT(speakers.mixesOf("Click"), ElementsAre(FieldsAre(0.5f, 1, false)));
    source.setMuted(true);
    EXPECT_THAT(speakers.mixesOf("clear"), ElementsAre(FieldsAre(0, 1, true)));
    EXPECT_THAT(audio().takeStarted(), ElementsAre(tune.path, click.path, tune.path));

    source.object().destroy();
    frames(1);
    EXPECT_THAT(speakers.names(), IsEmpty());
}

TEST_F(AudioTest, AMissingClipIsAProblemAndPlaysNothing) {
    source.play(audio().clip("Sounds/none"));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Sounds/none")));
}

} // namespace
} // namespace morvex
