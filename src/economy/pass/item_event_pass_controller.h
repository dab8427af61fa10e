// One level's row in the event pass panel: its rewards on both tracks, and their claims.
#pragma once

#include <array>

#include "economy/pass/event_pass_rules.h"

namespace tavora {

class Button;
class DisplayItem;

class ItemEventPassController : public Component {
 public:
  static constexpr const char* FREE_ITEM_STATUS = "free_item_status_";
  static constexpr const char* VIP_ITEM_STATUS = "vip_item_status_";
  /// Card 0 shows a single paid reward; the others share the room when there are more.
  static constexpr size_t kPaidCards = 1 + event_pass::kMostPaidRewards;

  Ref<Node> goItemFree, goItemVip, goLevel, goLockedVip;
  /// The level's index.
  int countRw = 0;
  Ref<Text> txtLevel;
  /// Driven by the panel.
  Ref<Image> imgFill;
  /// On the level marker, once the level is reached.
  Ref<Node> reachedLook;

  Ref<DisplayItem> imgFreeItem;
  Ref<Text> txtFreeItem;
  /// Greyed once claimed.
  std::vector<Ref<Image>> itemFreeImgs;
  Ref<Button> btnClaimFreeReward;
  Ref<Image> tickFree;

  std::array<Ref<DisplayItem>, kPaidCards> imgVipItem;
  std::array<Ref<Node>, kPaidCards> bgImgVipitem;
  std::array<Ref<Text>, kPaidCards> txtVipItem;
  std::vector<Ref<Image>> itemVipImgs;
  Ref<Button> btnClaimVipReward;
  Ref<Image> tickVip;

  void SetupData(int level);
  void InitFreeItem(int count);
  void InitVipItem(int count);
  void SetTextCountReward(int count);
  static void SetTypeReward(const std::string& typeReward, DisplayItem& img);
  void BTN_Claim_Free_Reward() { ClaimTrack(event_pass::Track::Free); }
  void BTN_Claim_Vip_Reward() { ClaimTrack(event_pass::Track::Paid); }

 private:
  void ShowStatus(event_pass::Track track);
  void ClaimTrack(event_pass::Track track);
  Node& Tick(event_pass::Track track) const;
};

}  // namespace tavora
