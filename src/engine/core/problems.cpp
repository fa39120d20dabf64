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

} // namespace morvex
