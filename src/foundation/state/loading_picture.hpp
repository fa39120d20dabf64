#pragma once

#include "engine/draw/picture.hpp"

namespace morvex {

/// The stress that the busy indicators and the loading scene show.
struct LoadingPicture {
    /// From 0; -1 until one is picked.
    int IndicatorStressImage = -1;
    void pickIndicatorPicture();
    Picture indicatorPicture() const;
};

} // namespace morvex
