// The gift that floats beside the heroine, and pays a lucky gift for a video. The board's gift icon derives from it.
#pragma once

#include <string>

#include "engine/core/template.h"
#include "foundation/data/key_value.h"

namespace tavora {

class CharacterGift : public Component {
 public:
  Template rewardPanelTemplate;
  /// The bubble; its first child is the gift's icon.
  Ref<Node> giftPopUp;
  std::string adsName = "Ad_Luckygift_Map";
  /// From the payment until the video is closed.
  bool hasClaimReward = false;

  virtual void OnClickFreeGift();
  /// Shows a gift that has been granted.
  void OnRewardGift(KeyValue gift);
  void OnAdsClose() { hasClaimReward = false; }

 protected:
  virtual Routine AppearanceLoop();
  /// The level is high enough, the placement allows a view, and a video is ready.
  bool CanOffer() const;
  /// Plays the video; watched to its end, it grants a gift, counts the view and saves.
  void WatchForGift();
  void Pulse();

  Vec2 originGiftScale{1};

 private:
  void Start() override;
};

}  // namespace tavora
