#pragma once

// Runs of one measurement, each in a process of its own forked from the benchmark's, and the least cost of each frame
// over them. On a shared machine every draw of a stretch of frames is now and then 1.5 to 2.5 times slower, in the
// thread's processor time too, and the dearest frame of one run is then that stretch, not the game. Each run starts
// from the same memory, decoded pictures and drawn letters as the others, so a frame's first-time work counts in
// every run; a frame slowed by the machine in one run is seldom slowed in all.

#include <fmt/format.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace morvex {

/// One frame of a run: milliseconds of the thread's processor time and of the wall clock, and what the play was doing.
struct FrameCost {
    double processor = 0;
    double wall = 0;
    std::string state;
};

/// What a run tells: each frame, its counters, and why it failed if it did.
struct RunReport {
    std::vector<FrameCost> frames;
    std::map<std::string, double> counters;
    std::string error;
};

namespace runs_apart {

inline void write(std::FILE* out, const RunReport& report) {
    fmt::print(out, "{}\n{}\n", report.error.empty() ? "-" : report.error, report.counters.size());
    for (const auto& [name, value] : report.counters) fmt::print(out, "{} {}\n", name, value);
    fmt::print(out, "{}\n", report.frames.size());
    for (const auto& frame : report.frames) {
        fmt::print(out, "{} {} {}\n", frame.processor, frame.wall, frame.state.empty() ? "-" : frame.state);
    }
}

inline std::string readLine(std::FILE* in) {
    std::string line;
    for (int c = std::fgetc(in); c != EOF && c != '\n'; c = std::fgetc(in)) line += static_cast<char>(c);
    return line;
}

inline bool read(std::FILE* in, RunReport& report) {
    report.error = readLine(in);
    if (report.error == "-") report.error.clear();
    std::size_t count = 0;
    if (std::fscanf(in, "%zu\n", &count) != 1) return false;
    for (std::size_t index = 0; index < count; ++index) {
        char name[64];
        double value = 0;
        if (std::fscanf(in, "%63s %lf\n", name, &value) != 2) return false;
        report.counters[name] = value;
    }
    if (std::fscanf(in, "%zu\n", &count) != 1) return false;
    report.frames.resize(count);
    for (auto& frame : report.frames) {
        char state[64];
        if (std::fscanf(in, "%lf %lf %63s\n", &frame.processor, &frame.wall, state) != 3) return false;
        frame.state = state == std::string_view("-") ? "" : state;
    }
    return true;
}

/// A process forked with other threads running would hold only this one, and their locks as they stood.
inline bool onlyThreadRuns() {
    const auto threads = std::filesystem::directory_iterator("/proc/self/task");
    return std::distance(begin(threads), end(threads)) == 1;
}

inline RunReport runOnce(const std::function<RunReport()>& run) {
    int pipe[2];
    if (::pipe(pipe) != 0) return {.error = "no pipe to a run"};
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        RunReport report;
        try {
            report = run();
        } catch (const std::exception& error) {
            report.error = error.what();
        }
        if (std::FILE* out = ::fdopen(pipe[1], "w")) {
            write(out, report);
            std::fclose(out);
        }
        // Nothing of the benchmark's own, its output or its objects' ends, belongs to the run.
        ::_exit(0);
    }
    ::close(pipe[1]);
    RunReport report;
    std::FILE* in = ::fdopen(pipe[0], "r");
    const bool told = child > 0 && in && read(in, report);
    if (in) {
        std::fclose(in);
    } else {
        ::close(pipe[0]);
    }
    int status = 0;
    const bool ended = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status);
    if (!told || !ended) return {.error = fmt::format("a run ended without its report (status {})", status)};
    return report;
}

} // namespace runs_apart

/// `count` runs of `run`, one after another, each in a process forked from this one as it stands.
inline std::vector<RunReport> runApart(int count, const std::function<RunReport()>& run) {
    if (!runs_apart::onlyThreadRuns()) return {{.error = "other threads run where the runs would fork"}};
    std::vector<RunReport> reports;
    for (int index = 0; index < count; ++index) reports.push_back(runs_apart::runOnce(run));
    return reports;
}

/// The first failed run's error, or why the runs cannot be set side by side: each must have played the same frames.
inline std::string whyNotComparable(const std::vector<RunReport>& runs) {
    for (const auto& run : runs) {
        if (!run.error.empty()) return run.error;
    }
    if (runs.empty()) return "no run";
    for (const auto& run : runs) {
        const auto sameState = [](const FrameCost& one, const FrameCost& other) { return one.state == other.state; };
        if (!std::ranges::equal(run.frames, runs.front().frames, sameState)) return "the runs went differently";
    }
    return {};
}

/// Frame by frame, the least processor and wall time of any of the runs, which `whyNotComparable` has passed.
inline std::vector<FrameCost> leastOf(const std::vector<RunReport>& runs) {
    std::vector<FrameCost> least = runs.front().frames;
    for (const auto& run : runs) {
        for (std::size_t index = 0; index < least.size(); ++index) {
            least[index].processor = std::min(least[index].processor, run.frames[index].processor);
            least[index].wall = std::min(least[index].wall, run.frames[index].wall);
        }
    }
    return least;
}

} // namespace morvex
