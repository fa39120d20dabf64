/*
 * These tests play the opening comic and the ending as readers of different patience would, and
 * check which voice lines start, where the camera stands and which scene follows. Sounds are
 * collected by draining the game's record, so every reading holds just what was started since the
 * one before. Scene loads are noted by a listener, which shows whether a scene was left once or
 * twice.
 */
#include "engine/audio/audio.hpp"
#include "engine/core/scenes.hpp"
#include "engine/draw/camera.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/master/sound_records.hpp"
#include "foundation/text/text.hpp"
#include "foundation/transitions/load_controller.hpp"
#include "story/opening_controller.hpp"
#include "support/game_test.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <numeric>

namespace morvex {
namespace {

using testing::ElementsAre;

constexpr int kCaptionedSteps = 37;
constexpr std::string_view kVoices = "Sounds/Voice/";

// Goes from the line's id through the master table to its clip, and gives seconds, as the clock
// comparisons need.
float voiceLength(int id) {
    return audio().clip(masterTable<VoiceMasterRecord>().Find(id)->AudioClip).length;
}

class StoryTest : public GameTest {
protected:
    void open(const std::string& scene, const std::function<void()>& prepare = {}) {
        launchAt(scene, prepare);
        // Registered after the launch, so the scene that was opened is not in the list; just the
        // loads that follow it are.
        scenes().onLoaded(*anchor_, [this] { loaded.push_back(scenes().activeName()); });
    }

    void advance(int taps = 1) {
        // The taps follow each other with no wait, like those of a reader who skips ahead.
        for (int count = 0; count < taps; ++count) game().tap({320, 500});
    }
    bool hintShows() { return sees(textOf("Opening/Tap")); }
    void waitForHint() {
        waitUntil([this] { return hintShows(); }, "the tap hint");
    }
    void waitForLoading(double timeLimit = 30) {
        waitUntil([this] { return game().scene() == "Load"; }, "the loading scene", timeLimit);
    }

    /// The ids of the lines started since the last call.
    std::vector<int> voices() {
        // Taking the sounds empties the record, and other sounds are dropped with it. The id is
        // the number behind the folder name, so "Sounds/Voice/444" gives 444.
        std::vector<int> ids;
        for (const std::string& clip : game().takeSounds())
            if (clip.starts_with(kVoices)) ids.push_back(std::stoi(clip.substr(kVoices.size())));
        return ids;
    }

    /// The pictures that the ending shows in full, in their order, until it is over.
    std::vector<std::string> watchSlideshow() {
        std::vector<std::string> shown;
        waitUntil(
            [&] {
                // Looked at first, because the images are gone once the scene has changed.
                if (game().scene() != "Ending") return true;
                for (const char* name : {"EndImage_1", "EndImage_2", "EndImage_3", "TitleLogo"}) {
                    const Image& image = *scenes().find(name)->get<Image>();
                    // The same images are used for one picture after another. A picture counts
                    // when its alpha has reached 1 and its name differs from the last one noted,
                    // so one that stays for many frames is noted once.
                    if (image.color.a < 1 || (!shown.empty() && shown.back() == image.picture.name())) continue;
                    shown.push_back(image.picture.name());
                    shot(fmt::format("ending-{:02}", shown.size()));
                }
                return false;
            },
            "the end of the ending", 90);
        return shown;
    }

    static std::vector<std::string> wholeSlideshow() {
        std::vector<std::string> pictures;
        for (int rank = 1; rank <= 15; ++rank) pictures.push_back(fmt::format("Images/Character/Large/Chara_{}", rank));
        pictures.push_back("Title/Logo");
        return pictures;
    }

    std::vector<std::string> loaded;

private:
    struct Anchor : Referable {};
    // The listener captures the fixture, so the object it is registered on belongs to the fixture
    // too.
    std::unique_ptr<Anchor> anchor_ = std::make_unique<Anchor>();
};

TEST_F(StoryTest, APatientReaderHearsEveryLineToItsEndAndTheComicLeavesByItself) {
    open("Opening");
    EXPECT_TRUE(sees("タップで進めてね。") && hintShows());
    EXPECT_FALSE(canTap("Page2Button"));
    shot("opening-00");

    std::vector<int> heard;
    for (int step = 1; step <= kCaptionedSteps; ++step) {
        advance();
        // The time at which the line now playing ends. A line of 2 seconds that starts at 10 sets
        // it to 12, and the next may start from 11.95 on. It begins at 0 for each step, so the
        // first line always passes.
        double silentFrom = 0;
        waitUntil(
            [&] {
                for (const int id : voices()) {
                    EXPECT_GE(clocks().now() + 0.05, silentFrom) << id << " cuts the line before it";
                    silentFrom = clocks().now() + voiceLength(id);
                    heard.push_back(id);
                }
                return hintShows();
            },
            "the tap hint");
        EXPECT_GE(clocks().now() + 0.05, silentFrom) << "early hint at step " << step;
        shot(fmt::format("opening-{:02}", step));
    }
    // The 74 lines are numbered 444 to 517, and the patient reader hears them in order with none
    // missing or repeated.
    std::vector<int> all(74);
    std::iota(all.begin(), all.end(), 444);
    EXPECT_EQ(heard, all);

    // No tap is made after the last step: the comic has to leave by itself within three seconds.
    waitForLoading(3);
    EXPECT_EQ(loadRoute(), "Opening");
}

TEST_F(StoryTest, AHastyReaderHearsOnlyEachStepsFirstLine) {
    open("Opening");
    // Three taps more than there are steps, so the surplus falls on the end and must not leave the
    // scene twice.
    advance(kCaptionedSteps + 3);
    waitForLoading(3);
    // One line for each of the 37 steps. A gap marks a follow-up that was cut off, such as 447
    // between 446 and 448.
    EXPECT_THAT(voices(), ElementsAre(444, 445, 446, 448, 449, 451, 453, 455, 458, 460, 461, 462, 464, 466, 468, 471,
                                      473, 475, 477, 479, 481, 483, 486, 489, 492, 495, 498, 499, 501, 504, 507, 509,
                                      511, 513, 515, 516, 517));
    EXPECT_THAT(loaded, ElementsAre("Load"));
}

TEST_F(StoryTest, ATapCutsOffTheFollowUpsAndThePanOfTheStepBefore) {
    open("Opening");
    advance(8);
    // The eighth step opens with 455; its follow-up 456 sets the camera moving.
    waitUntil([this] { return std::ranges::count(voices(), 456) > 0; }, "the line that starts the pan");
    seconds(1);
    EXPECT_NEAR(Camera::main()->object().position.x, 158, 1);

    advance(2);
    waitForHint();
    seconds(10);
    EXPECT_THAT(voices(), ElementsAre(458, 460));
    EXPECT_TRUE(hintShows());
    EXPECT_EQ(Camera::main()->object().position, (Vec2{-120, 190}));
    EXPECT_EQ(Camera::main()->orthographicSize, 280);

    advance();
    seconds(32);
    EXPECT_EQ(Camera::main()->object().position, (Vec2{-170, 120})) << "a pan left alone settles on its end";
}

TEST_F(StoryTest, ADeveloperJumpsBetweenPagesInEitherDirection) {
    writeSettings(R"({"developer": true})");
    open("Opening");
    // The order 5, 2, 4, 3 jumps both forwards and back.
    for (const auto& [page, voice] : {std::pair{5, 507}, {2, 458}, {4, 477}, {3, 471}}) {
        tap(fmt::format("Page{}Button", page));
        seconds(1.2);
        EXPECT_THAT(voices(), ElementsAre(voice));
        EXPECT_TRUE(scenes().find(fmt::format("OpeningImage_{}", page))->activeInHierarchy());
        EXPECT_EQ(Camera::main()->object().position, Vec2{});
        // Two steps further into the page leave something for the next jump to undo. Reading the
        // voices then empties the record, so the next round sees just its own line.
        advance(2);
        voices();
    }
}

TEST_F(StoryTest, TheFirstLayoutsPlayerRunsTheScriptWithItsOwnViewsAndNoPauses) {
    open("Opening");
    Object& holder = *scenes().find("OpeningController");
    ComicPlayer::Setup parts{.cam = Camera::main(), .PageKomaText = scenes().find("PageKomaText")->get<Text>()};
    // Every page slot gets the same object, and so do the overlays, so this player runs on views
    // of its own beside those of the scene.
    parts.OpeningImage.fill(holder.child("Page"));
    parts.HoleAna.fill(holder.child("Overlay"));
    auto& player = holder.add<OpeningController>(parts, holder.child("MainCanvas", {.at = {400, 600}}));
    frames(1);
    // A reference, so the checks below read where the camera is at that moment.
    const Vec2& camera = parts.cam->object().position;

    player.OndebugPage(3);
    seconds(voiceLength(471) + 0.1);
    EXPECT_THAT(voices(), ElementsAre(471, 472));
    EXPECT_EQ(camera, (Vec2{400, 600}));

    // Page 3 opens on step 16, so these are the steps after it, on into page 4. The camera ends at
    // an offset of (125, -400) from the canvas at (400, 600).
    for (int step = 17; step <= 27; ++step) {
        player.OnNextPageKoma();
        seconds(1.1);
    }
    EXPECT_EQ(camera, (Vec2{525, 200}));
}

TEST_F(StoryTest, SkippingLeavesOnceByTheScenesOwnRoute) {
    for (const char* scene : {"Opening", "Ending"}) {
        loaded.clear();
        open(scene);
        // The position is kept from before the first tap, so the second tap lands on the same spot
        // whether or not the button is still there.
        const Vec2 skip = game().button("SkipButton").value().at;
        game().tap(skip);
        game().tap(skip);
        waitForLoading(2);
        EXPECT_EQ(loadRoute(), scene);
        seconds(0.5);
        EXPECT_THAT(loaded, ElementsAre("Load"));
    }
}

TEST_F(StoryTest, TheEndingShowsEveryRankAndTheLogoAndLastsAsLongAsItsMusic) {
    open("Ending");
    const double began = clocks().now();
    EXPECT_THAT(voices(), ElementsAre(testing::AllOf(testing::Ge(376), testing::Le(382))));
    float lastLine = 0;
    Object& roll = *scenes().find("EndingText");
    // Runs while the slideshow is being watched, 1.5 seconds before the music ends, and notes the
    // lower edge of the rolling text. Its picture is number 17 because the slideshow takes
    // sixteen.
    roll.get<Text>()->after(SoundManager::GetSoundLength(11) - 1.5f, [&] {
        lastLine = roll.position.y - roll.size.y;
        shot("ending-17");
    });

    EXPECT_EQ(watchSlideshow(), wholeSlideshow());
    EXPECT_NEAR(clocks().now() - began, SoundManager::GetSoundLength(11), 2);
    EXPECT_NEAR(lastLine, -80, 120) << "the roll's last line is near the middle of its window as the music ends";
    EXPECT_EQ(loadRoute(), "Ending");
}

TEST_F(StoryTest, WithoutMusicTheSlideshowStillRunsThrough) {
    open("Ending",
         [] { const_cast<SoundMasterRecord&>(masterRecord<SoundMasterRecord>(11)).AudioClip = "Sounds/Lost"; });
    EXPECT_EQ(watchSlideshow(), wholeSlideshow());
    // The lost clip must be reported exactly once, and nothing else with it.
    EXPECT_THAT(takeProblems(), ElementsAre(testing::HasSubstr("Sounds/Lost")));
}

} // namespace
} // namespace morvex
