/*
 * Defines what the header cannot give as a constant: the stage of the run, the versions and a path
 * built from a number.
 */
#include "foundation/common.hpp"

#include "engine/core/runtime.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

struct CurrentStage {
    int id = 1;
};

} // namespace

// Both platforms take the same build macro, so their versions cannot differ.
const std::string_view Common::ANDROID_VERSION = MORVEX_VERSION;
const std::string_view Common::IOS_VERSION = MORVEX_VERSION;

int& Common::StageID() {
    return runWide<CurrentStage>().id;
}

std::string Common::LargeStressPicture(int kind) {
    return fmt::format("Blocks/Large/Stress_{}", kind);
}

} // namespace morvex
