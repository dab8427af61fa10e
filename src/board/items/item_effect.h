// The optional effects that are drawn over or around a board item.
#pragma once

namespace tavora {

/// Indexes `ResourceHelper::ItemsEffect`.
enum class ITEM_EFFECT {
  effChestCanDrop = 0,
  effCanMerge = 1,
  effSpawn = 2,
  effCanDropSub = 3,
  effCanDrop = 4,
  effUseTimeSkip = 5,
  effItemType4 = 6,
  goTapMe = 7,
  goOpenMe = 8,
  goFull = 9,
  goRecharging = 10,
};

inline constexpr int kItemEffectCount = 11;

}  // namespace tavora
