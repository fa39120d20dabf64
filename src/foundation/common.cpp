#include "foundation/common.hpp"

#include "engine/core/runtime.hpp"

namespace morvex {
namespace {

struct CurrentStage {
    int id = 1;
};

} // namespace

int& Common::StageID() {
    return runWide<CurrentStage>().id;
}

} // namespace morvex
