/*
 * Collects problem texts without duplicates in one run-wide list, which takeProblems() empties,
 * and lets NewProblems pass on only those it does not remember.
 */
#include "engine/core/problems.hpp"

#include "engine/core/runtime.hpp"

#include <algorithm>
#include <utility>

namespace morvex {
namespace {

struct Problems {
    std::vector<std::string> list;
};

} // namespace

void reportProblem(std::string problem) {
    auto& list = runWide<Problems>().list;
    if (std::ranges::find(list, problem) == list.end()) list.push_back(std::move(problem));
}

std::vector<std::string> takeProblems() {
    return std::exchange(runWide<Problems>().list, {});
}

std::vector<std::string> NewProblems::take() {
    std::vector<std::string> fresh;
    for (std::string& problem : takeProblems()) {
        if (const auto seen = std::ranges::find(recent_, problem); seen != recent_.end()) {
            // Seen again, it moves to the end of the queue, so a problem that keeps coming back is
            // not the first to be forgotten.
            recent_.erase(seen);
        } else {
            // Copied, because the text itself is moved into `recent_` below.
            fresh.push_back(problem);
        }
        recent_.push_back(std::move(problem));
        if (recent_.size() > kRemembered) recent_.pop_front();
    }
    return fresh;
}

} // namespace morvex
