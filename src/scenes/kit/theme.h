// The game's colours and text styles.
#pragma once

#include "engine/ui/text.h"

namespace tavora::kit {

inline constexpr Color kCocoa = Color::Hex(0x5A3320);
inline constexpr Color kCream = Color::Hex(0xFFF6E3);
inline constexpr Color kBiscuit = Color::Hex(0xF3D9AE);
inline constexpr Color kCaramel = Color::Hex(0xD9954B);
inline constexpr Color kBerry = Color::Hex(0xE8566C);
inline constexpr Color kLeaf = Color::Hex(0x6DBE45);
inline constexpr Color kTeal = Color::Hex(0x3BB3A9);
inline constexpr Color kSky = Color::Hex(0x7CC8F0);
inline constexpr Color kGold = Color::Hex(0xFFC83D);
inline constexpr Color kPlum = Color::Hex(0x8E5BB5);
inline constexpr Color kDim = Color::Hex(0x28140E, 0.7f);

// Cocoa on cream.
inline constexpr TextStyle kHeading{46, kCocoa};
inline constexpr TextStyle kBody{38, kCocoa};
// Further styles are made from these with Sized and Colored: Countdown keeps this size of 30 but
// takes cream for its dark pill, so a new colour here would not show there.
inline constexpr TextStyle kCaption{30, Color::Hex(0x84573A)};
// White, outlined, on colour or on a picture.
inline constexpr TextStyle kTitle{76, kWhite, Color::Hex(0x7A1F38)};
// The progress bar sizes this style to its own height, so the colours here reach it but not the
// 42.
inline constexpr TextStyle kOutlined{42, kWhite, kCocoa};

}  // namespace tavora::kit
