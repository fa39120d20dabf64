#include "foundation/state/loading_picture.hpp"

#include "engine/core/random.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace morvex {
namespace {

constexpr int kStressPictures = 35;

} // namespace

void LoadingPicture::pickIndicatorPicture() {
    IndicatorStressImage = randomInt(0, kStressPictures);
}

Picture LoadingPicture::indicatorPicture() const {
    return fmt::format("Blocks/Large/Stress_{}", std::max(IndicatorStressImage, 0) + 1);
}

} // namespace morvex
