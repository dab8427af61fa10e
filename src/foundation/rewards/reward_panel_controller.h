// The popup that shows what the player has just received, and sends it flying when it closes.
#pragma once

#include "economy/store/pack.h"
#include "engine/core/template.h"

namespace tavora {

class Image;
class Text;

/// One cell of the popup.
class RewardElement : public Component {
 public:
  KeyValue reward;
  Ref<Image> rewardIcon;
  Ref<Text> rewardAmount;
  /// Empty in a cell that has no room for it.
  Ref<Text> rewardName;
  Ref<Node> effect;

  static RewardElement& Spawn(const Template& recipe, KeyValue reward, Node& parent);
  void DissableEffect() { effect->SetActive(false); }

 private:
  void Start() override;
};

class RewardPanelController : public Component {
 public:
  Template rewardElementTemplate;
  /// The rows of three cells; the last takes whatever is left.
  std::vector<Ref<Node>> rewardParents;
  Template itemPropTemplate;
  bool Is1Row = false;
  /// The close sequence has started, and has finished.
  bool hasClaimReward = false;
  bool isClose = false;

  /// Shows a pack that the caller has granted already.
  static RewardPanelController& Spawn(const Template& recipe, Pack packData);
  /// Grants the list, saves, and shows it.
  void SetUpData(const RewardList& Items);
  void SpawnItemReward(const RewardList& Items);
  void OnClickClose();

 private:
  void Start() override;
  Routine CloseSequence();
  void Fly(const RewardElement& cell, Vec2 from) const;

  std::vector<Ref<RewardElement>> activeRewardElements;
  Pack pack;
};

/// Shows granted rewards in the standard popup. Needs no opener, so it also serves one that has closed meanwhile.
void ShowRewards(RewardList items);

inline constexpr const char* kRewardPanelAddress = "Popups/RewardPanel";

}  // namespace tavora
