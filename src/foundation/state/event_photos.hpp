#pragma once

#include "engine/draw/picture.hpp"

#include <array>
#include <string>

namespace morvex {

inline constexpr int kPhotoSlots = 5;

/// Event mode, and the photos set in its slots with the effects that they have in an event stage.
struct EventPhotos {
    bool EventMode = false;
    int EventRuleNum = 0;
    int PhotoEffectNum = 0;
    std::array<int, kPhotoSlots> PhotoEffectNum_{};
    std::array<Picture, kPhotoSlots> SetPhotoImage_;
    /// The photo in each slot, by its IDName; empty for none.
    std::array<std::string, kPhotoSlots> SetPhotoID_;
    float PhotoEfectMaxSpeedVal = 1.5f;
    float PhotoEfectScoreUp = 1.2f;
    float PhotoEfectScoreUp_sp = 2.0f;
    float PhotoEfectScoreUP_W = 2.0f;
    float PhotoEfectScoreUP_W2 = 2.5f;
    float PhotoEfectScoreUP_W3 = 3.0f;
    int PhotoContinuePossibleCount = 1;
    int PhotoGameOverStressCount = 5;
};

} // namespace morvex
