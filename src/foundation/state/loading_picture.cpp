/*
 * Picks a random stress index and turns it into the picture to show.
 */
#include "foundation/state/loading_picture.hpp"

#include "engine/core/random.hpp"
#include "foundation/common.hpp"

#include <algorithm>

namespace morvex {

void LoadingPicture::pickIndicatorPicture() {
    IndicatorStressImage = randomInt(0, Common::kStressKinds);
}

Picture LoadingPicture::indicatorPicture() const {
    // Before any pick, -1 becomes 0 and gives picture 1.
    return Common::LargeStressPicture(std::max(IndicatorStressImage, 0) + 1);
}

} // namespace morvex
