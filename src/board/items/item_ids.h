// The item ids that the board's rules name.
#pragma once

namespace tavora::item_id {

/// Takes the place of an item that has no definition.
inline constexpr const char* kFallback = "204_4_1";
/// What a burst bubble leaves, and the extra drop of a high merge.
inline constexpr const char* kCoinStack = "204_4_3";
/// What a bubble may hold instead of a copy of the merge's result, and the lucky gift's last prize.
inline constexpr const char* kTimeSkipBubble = "209_4_1";
inline constexpr const char* kLuckyGift = "300_1_1";
/// The fridge's second part, which the tutorial of level 2 has merged.
inline constexpr const char* kIceTray = "1_1_2";
/// The fridge, the first generator, which the first tutorials and orders lean on.
inline constexpr const char* kFridge = "1_2_4";
/// The later chest. Its tutorial has its id.
inline constexpr const char* kMastersChest = "107_6_1";
inline constexpr const char* kEnergyJar = "202_4_5";
/// The hourglass, which skips time on the board. Its tutorial has its id.
inline constexpr const char* kHourglass = "209_4_5";
/// As a `DropItemLastID`: the exhausted source leaves the board.
inline constexpr const char* kNothing = "999_999_999";

}  // namespace tavora::item_id
