// Celebrates the first making of a listed item, and pays the reward of its level.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace tavora {

class Image;
class Text;

/// Has a `RewardPanelController` on its node, which pays and closes.
class DiscoveryRewardsPanel : public Component {
 public:
  Ref<Text> txtItemName, txtItemDes;
  Ref<Image> imgIcon;

  void SetUpData(const std::string& ItemID, int Level);
};

}  // namespace tavora
