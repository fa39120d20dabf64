// Whole plays, drawn frame by frame as the window would draw them: the start, the dearest frame of a play that the bot
// plays with a skill against the ordinary drawn frame of "Main", the loads of home, the dearest scene load, what 50
// replays of a stage and 50 visits home leave in memory, and what every voice heard once adds to it. Each tells its
// figures as counters. The ordinary frames and the play are run five times apart, each frame counting at its least
// (runs_apart.hpp); the rest run once. Times are the thread's processor time, which other work on the machine
// changes less than the wall time; the wall times beside them show what a busy machine adds.

#include "backend/stamina/stamina_controller.hpp"
#include "benchmark_game.hpp"
#include "bot/field_player.hpp"
#include "engine/audio/output.hpp"
#include "engine/core/problems.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scenes.hpp"
#include "engine/draw/screen.hpp"
#include "falling_field.hpp"
#include "runs_apart.hpp"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <thread>

namespace morvex {
namespace {

constexpr int kStage = 1;
constexpr int kSkillSlot = 1;
constexpr double kPlaySeconds = 180;
// The ordinary frames and the play are each run this many times apart; each frame counts at its least.
constexpr int kRuns = 5;
constexpr int kCycles = 50;
// Memory is counted from the end of the fifth cycle. By then each picture and table that a cycle needs is in, and so
// are the letters of the tips that the loading screen draws at random, which the fonts keep once drawn: in the
// first four cycles they add 0.19 MB, and none come after (100 cycles were tried).
constexpr int kWarmUpCycles = 5;

/// Milliseconds of the thread's processor time and of the wall clock.
struct Cost {
    double processor = 0;
    double wall = 0;

    Cost& operator+=(const Cost& other) {
        processor += other.processor, wall += other.wall;
        return *this;
    }
};

/// The loads of one scene: the first, and the dearest in wall time of those after it.
struct SceneLoads {
    Cost first;
    Cost dearestLater;
    int count = 0;

    void add(const Cost& cost) {
        if (count++ == 0) {
            first = cost;
        } else if (cost.wall > dearestLater.wall) {
            dearestLater = cost;
        }
    }
};

class Stopwatch {
public:
    Cost elapsed() const { return {milliseconds(processorNow() - processor_), milliseconds(Wall::now() - wall_)}; }

private:
    using Wall = std::chrono::steady_clock;
    using Processor = std::chrono::nanoseconds;

    static Processor processorNow() {
        timespec now{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + Processor(now.tv_nsec);
    }
    template <class Duration>
    static double milliseconds(Duration duration) {
        return std::chrono::duration<double, std::milli>(duration).count();
    }

    Processor processor_ = processorNow();
    Wall::time_point wall_ = Wall::now();
};

bool isPlaying(Driver& game) {
    const auto play = game.play();
    return play && play->state == "GAME";
}

bool hasSettledIn(Driver& game, std::string_view scene) {
    return game.scene() == scene && !scenes().isLoading();
}

/// Draws every frame, as the window does, and times each. A scene load is timed apart: the frame that builds the
/// new scene and draws it first, and the next one, which starts it.
class TimedFrames {
public:
    enum class Keep { worst, everyFrame };

    explicit TimedFrames(Driver& game, Keep keep = Keep::worst)
        : game_(game), keepsEveryFrame_(keep == Keep::everyFrame) {
        game.runFramesWith([this](Engine& engine) { run(engine); });
    }

    const Cost& worstFrame() const { return worstFrame_; }
    const Cost& worstLoad() const { return worstLoad_; }
    const std::string& dearestScene() const { return dearestScene_; }
    /// The loads of a scene so far. Kept as they come, not as a list, so that the record itself does not grow with
    /// the visits whose memory is counted.
    SceneLoads loadsOf(const std::string& scene) const {
        const auto found = loads_.find(scene);
        return found != loads_.end() ? found->second : SceneLoads{};
    }
    /// What the play was doing in the dearest frame, if it was a play.
    const std::string& dearestState() const { return dearestState_; }
    /// Each frame since the last restart, loads apart, if asked for when made.
    const std::vector<FrameCost>& costs() const { return costs_; }
    int frames() const { return frames_; }
    bool sawSkill() const { return sawSkill_; }
    /// From now on only the frames that follow count, the loads among them apart.
    void restart() {
        worstFrame_ = worstLoad_ = {}, frames_ = 0, sawSkill_ = false;
        dearestState_.clear(), costs_.clear();
    }
    /// Counts from the first frame after the load of the scene, once it comes.
    void restartAfterLoadOf(std::string scene) { restartScene_ = std::move(scene); }

private:
    void run(Engine& engine) {
        const Object* scene = &scenes().active();
        const Stopwatch watch;
        engine.step();
        benchmark::DoNotOptimize(screen_.draw().row(0));
        const Cost cost = watch.elapsed();
        if (&scenes().active() != scene) {
            load_ = cost;
            return;
        }
        if (load_) return finishLoad(cost);
        const auto play = game_.play();
        if (cost.processor > worstFrame_.processor) {
            worstFrame_.processor = cost.processor;
            dearestState_ = play ? play->state : "";
        }
        if (cost.wall > worstFrame_.wall) worstFrame_.wall = cost.wall;
        ++frames_;
        if (play) sawSkill_ = sawSkill_ || play->state == "SKILL_EFFECT";
        if (keepsEveryFrame_) costs_.push_back({cost.processor, cost.wall, play ? play->state : ""});
    }

    void finishLoad(const Cost& cost) {
        if (!restartScene_.empty() && scenes().activeName() == restartScene_) {
            restartScene_.clear();
            load_.reset();
            return restart();
        }
        *load_ += cost;
        loads_[scenes().activeName()].add(*load_);
        if (load_->processor > worstLoad_.processor) worstLoad_ = *load_, dearestScene_ = scenes().activeName();
        load_.reset();
    }

    Driver& game_;
    Screen screen_;
    Cost worstFrame_;
    Cost worstLoad_;
    std::string dearestScene_;
    std::string dearestState_;
    std::string restartScene_;
    std::optional<Cost> load_;
    std::map<std::string, SceneLoads, std::less<>> loads_;
    std::vector<FrameCost> costs_;
    bool keepsEveryFrame_;
    int frames_ = 0;
    bool sawSkill_ = false;
};

double medianProcessor(std::vector<FrameCost> frames) {
    const auto middle = frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2);
    std::ranges::nth_element(frames, middle, {}, &FrameCost::processor);
    return middle->processor;
}

/// The median processor time of a drawn frame of "Main" with 40 blocks in motion, as frame_benchmark's
/// "mainFrameDrawn" draws it: each frame at its least over the runs, and in the first run alone.
struct OrdinaryFrame {
    double medianMs = 0;
    double oneRunMedianMs = 0;
    std::string error;
};

RunReport ordinaryFrames() {
    FallingField field;
    Screen screen;
    RunReport report;
    for (int frame = 1; frame <= kFramesPerDrop * kDrops; ++frame) {
        const Stopwatch watch;
        field.game().frames(1);
        benchmark::DoNotOptimize(screen.draw().row(0));
        const Cost cost = watch.elapsed();
        report.frames.push_back({cost.processor, cost.wall, ""});
        if (frame % kFramesPerDrop == 0) field.drop();
    }
    return report;
}

/// Measured once in this process, before any game of the others: only one game runs at a time.
const OrdinaryFrame& ordinaryFrame() {
    static const OrdinaryFrame ordinary = [] {
        const auto runs = runApart(kRuns, ordinaryFrames);
        if (auto error = whyNotComparable(runs); !error.empty()) return OrdinaryFrame{.error = std::move(error)};
        return OrdinaryFrame{medianProcessor(leastOf(runs)), medianProcessor(runs.front().frames)};
    }();
    return ordinary;
}

void mainFrameDrawn(benchmark::State& state) {
    for (auto _ : state) {
        const auto& ordinary = ordinaryFrame();
        if (!ordinary.error.empty()) return state.SkipWithError(ordinary.error.c_str());
        state.counters["medianMs"] = ordinary.medianMs;
        state.counters["oneRunMedianMs"] = ordinary.oneRunMedianMs;
    }
}

/// From the logos, as a player starts the game: the game made, its first frame run and drawn.
void startToFirstFrame(benchmark::State& state) {
    const auto profile = std::filesystem::temp_directory_path() / ("morvex-benchmark-" + std::to_string(::getpid()));
    Cost worst;
    for (auto _ : state) {
        {
            const Stopwatch watch;
            Driver game({.engine = {.profile = profile}});
            Screen screen;
            game.frames(1);
            benchmark::DoNotOptimize(screen.draw().row(0));
            const Cost cost = watch.elapsed();
            if (cost.processor > worst.processor) worst = cost;
        }
        std::filesystem::remove_all(profile);
    }
    state.counters["worstMs"] = worst.processor;
    state.counters["worstWallMs"] = worst.wall;
}

/// The first stage with the skill in hand, played by the bot from the countdown to the end.
RunReport playWithASkill() {
    BenchmarkGame game([] { openStageDirectly(kStage, kSkillSlot); });
    TimedFrames timed(*game, TimedFrames::Keep::everyFrame);
    timed.restartAfterLoadOf("Main");
    if (!game->runUntil([&] { return hasSettledIn(*game, "Main"); })) return {.error = "no play came"};
    bot::FieldPlayer(*game, bot::habitsFor(kStage)).playStage(kPlaySeconds);
    const auto sounds = game->takeSounds();
    const auto voices = std::ranges::count_if(
        sounds, [](const std::string& sound) { return sound.find("/Voice/") != std::string::npos; });
    if (!timed.sawSkill() || voices == 0) return {.error = "the skill or the voices did not come"};
    return {.frames = timed.costs(),
            .counters = {{"erased", game->play() ? game->play()->erased : 0},
                         {"voices", static_cast<double>(voices)},
                         {"problems", static_cast<double>(takeProblems().size())}}};
}

const FrameCost& dearest(const std::vector<FrameCost>& frames) {
    return *std::ranges::max_element(frames, {}, &FrameCost::processor);
}

/// The play run apart from the others `kRuns` times; its dearest frame, each frame at its least over the runs, against
/// the ordinary frame measured so, and the dearest of the first run alone against the ordinary frame of its first.
void drawnPlay(benchmark::State& state) {
    const auto& ordinary = ordinaryFrame();
    if (!ordinary.error.empty()) return state.SkipWithError(ordinary.error.c_str());
    for (auto _ : state) {
        const auto runs = runApart(kRuns, playWithASkill);
        if (const auto error = whyNotComparable(runs); !error.empty()) return state.SkipWithError(error.c_str());
        const auto least = leastOf(runs);
        const FrameCost& worst = dearest(least);
        const FrameCost& oneRunWorst = dearest(runs.front().frames);
        for (const auto& [name, value] : runs.front().counters) state.counters[name] = value;
        state.counters["worstFrameMs"] = worst.processor;
        state.counters["worstFrameWallMs"] = std::ranges::max(least, {}, &FrameCost::wall).wall;
        state.counters["worstFrameAt"] = static_cast<double>(&worst - least.data());
        state.counters["ratio"] = worst.processor / ordinary.medianMs;
        state.counters["oneRunWorstFrameMs"] = oneRunWorst.processor;
        state.counters["oneRunRatio"] = oneRunWorst.processor / ordinary.oneRunMedianMs;
        state.counters["frames"] = static_cast<double>(least.size());
        state.SetLabel(fmt::format("dearest frame: {}; in the first run alone: {}", worst.state, oneRunWorst.state));
    }
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    statm >> pages >> pages;
    return static_cast<double>(pages) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

double heapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / 1e6;
}

/// From home: the first stage, given up after a few seconds, and home again. Each play costs a life, refilled first.
bool visitHome(Driver& game) {
    StaminaController::Instance()->RecoverMax();
    if (!game.press("Stage1") || !game.press("PlayButton") || !game.runUntil([&] { return isPlaying(game); })) {
        return false;
    }
    game.seconds(3);
    if (!game.press("PauseButton") || !game.press("HomeButton")) return false;
    if (!game.runUntil([&] { return hasSettledIn(game, "Home"); })) return false;
    game.seconds(1);
    return true;
}

/// From a play: the same stage again, a few seconds of it.
bool replay(Driver& game) {
    if (!game.press("PauseButton") || !game.press("RetryButton")) return false;
    const auto ready = [&] { return game.play() && game.play()->state == "READY"; };
    if (!game.runUntil(ready) || !game.runUntil([&] { return isPlaying(game); })) return false;
    game.seconds(3);
    return true;
}

/// The first load of home in the run, and the dearest of those after it, in wall time.
void tellHomeLoads(benchmark::State& state, const SceneLoads& home) {
    if (home.count == 0) return;
    state.counters["firstHomeMs"] = home.first.processor;
    state.counters["firstHomeWallMs"] = home.first.wall;
    if (home.count > 1) state.counters["laterHomeWallMs"] = home.dearestLater.wall;
}

/// Runs the cycle from the first scene five times, then 50 times more, over which the growth counts. The driver's own
/// records of sounds and problems are emptied after each, so that only what the game keeps counts.
template <class Cycle>
void repeated(benchmark::State& state, std::string_view first, Cycle cycle) {
    for (auto _ : state) {
        BenchmarkGame game([first] { first == "Home" ? scenes().load("Home") : openStageDirectly(kStage); });
        TimedFrames timed(*game);
        if (!game->runUntil([&] { return hasSettledIn(*game, first); })) return state.SkipWithError("no first scene");
        game->seconds(2);
        timed.restart();
        double heap = 0;
        double resident = 0;
        std::size_t problems = 0;
        for (int count = 1; count <= kWarmUpCycles + kCycles; ++count) {
            if (!cycle(*game)) return state.SkipWithError(fmt::format("cycle {} did not come round", count).c_str());
            game->takeSounds();
            problems += takeProblems().size();
            if (count == kWarmUpCycles) heap = heapMegabytes(), resident = residentMegabytes();
        }
        state.counters["heapGrowthMB"] = heapMegabytes() - heap;
        state.counters["residentGrowthMB"] = residentMegabytes() - resident;
        state.counters["worstLoadMs"] = timed.worstLoad().processor;
        state.counters["worstLoadWallMs"] = timed.worstLoad().wall;
        tellHomeLoads(state, timed.loadsOf("Home"));
        state.counters["problems"] = static_cast<double>(problems);
        state.SetLabel("dearest load: " + timed.dearestScene());
    }
}

void replays(benchmark::State& state) {
    repeated(state, "Main", replay);
}

void visitsHome(benchmark::State& state) {
    repeated(state, "Home", visitHome);
}

/// Each voice started once on the speakers, one after another, over OpenAL's silent device: what the kept sounds add.
void everyVoice(benchmark::State& state) {
    for (auto _ : state) {
        ::setenv("ALSOFT_DRIVERS", "null", 1);
        auto speakers = openSpeakers();
        const double before = residentMegabytes();
        std::vector<std::filesystem::path> voices;
        for (const auto& entry : std::filesystem::directory_iterator(dataPath("Sounds/Voice"))) {
            voices.push_back(entry.path());
        }
        AudioOutput::SoundId id = 0;
        for (const auto& voice : voices) {
            speakers->start(++id, voice, {});
            // Long enough for the sound's thread to take it in; stopped, so that few play at once.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            speakers->stop(id);
        }
        std::this_thread::sleep_for(std::chrono::seconds(1)); // For the last few orders.
        state.counters["voices"] = static_cast<double>(voices.size());
        state.counters["residentGrowthMB"] = residentMegabytes() - before;
        speakers.reset();
    }
}

/// Last, after all the others in this process: the most that it or any of the runs apart held, each of which held
/// what this process held when it began as well.
void peakMemory(benchmark::State& state) {
    const auto peakOf = [](int who) {
        rusage usage{};
        ::getrusage(who, &usage);
        return static_cast<double>(usage.ru_maxrss) / 1000;
    };
    for (auto _ : state) state.counters["peakResidentMB"] = std::max(peakOf(RUSAGE_SELF), peakOf(RUSAGE_CHILDREN));
}

BENCHMARK(mainFrameDrawn)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(startToFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(drawnPlay)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(replays)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(visitsHome)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(everyVoice)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(peakMemory)->Iterations(1);

} // namespace
} // namespace morvex
