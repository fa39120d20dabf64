#pragma once

#include "engine/core/math.hpp"

namespace morvex::kit {

inline constexpr Color kInk = Color::hex(0x2b2740);
inline constexpr Color kPaper = Color::hex(0xfffaf0);
inline constexpr Color kNavy = Color::hex(0x3d4a7a);
inline constexpr Color kCoral = Color::hex(0xff6b6b);
inline constexpr Color kSun = Color::hex(0xffc93c);
inline constexpr Color kTeal = Color::hex(0x22b8a6);
inline constexpr Color kSky = Color::hex(0x8fd3f4);
/// For wells and rows on paper.
inline constexpr Color kSand = Color::hex(0xfdebcf);
/// For what is switched off or not chosen.
inline constexpr Color kMist = Color::hex(0xd9d4e4);
inline constexpr Color kWhite;

inline constexpr float kOutline = 4;
/// The strip at the bottom of the screen that belongs to the banner.
inline constexpr float kBannerHeight = 80;

/// The orders of the canvases that every scene may have over its own.
inline constexpr int kBannerOrder = 80;
inline constexpr int kAdvertOrder = 85;
inline constexpr int kFadeOrder = 90;
inline constexpr int kRequestOrder = 100;

} // namespace morvex::kit
