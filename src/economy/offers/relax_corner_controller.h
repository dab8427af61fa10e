// The relax corner: a daily ladder of rewards, climbed one rewarded video at a time. The step is today's view count.
#pragma once

#include <array>

#include "economy/store/iap_pack_helper.h"
#include "engine/anim/tween.h"
#include "engine/core/template.h"

namespace tavora {

class Image;
class ScrollView;
class Text;

/// One step's cell. The cells follow the bar and its track in the strip.
class RelaxRewardElement : public Component {
 public:
  Ref<Node> tickIcon;
  Ref<Text> rewardAmount, indexText;
  Ref<Image> rewardIcon, indexBackground;
  /// For a step to come, and for one that is done.
  std::array<std::string, 2> indexSprites;

  void Init(const Pack& pack);

 private:
  void OnEnable() override;
  int Step() const;
};

class RelaxCornerController : public Component {
 public:
  static constexpr const char* adsName = "Ad_Relax";
  static constexpr const char* packName = product_id::kRelaxCanvas;

  Template rewardPanelTemplate;
  Ref<Node> watchAdsBtn, waitBtn, buyRestBtn;
  /// Shown when every step is done, and while some remain.
  Ref<Node> comebackLateMessage, comebackLateMessage2;
  /// Moves up to make room for a starter offer.
  Ref<Node> relaxPopup;
  std::vector<Ref<RelaxRewardElement>> activeElements;
  /// To midnight, and to the next video.
  Ref<Text> countDownText, rewardCountDownText;
  /// As wide at first as when it is full.
  Ref<Node> progressBar;
  Ref<ScrollView> rewardScroll;
  std::array<Ref<Node>, 2> starterPackTemplates;
  /// What buying the rest pays now.
  Pack pack;

  /// Does nothing while a corner is open already.
  static void Open(const Template& recipe);
  /// One pack per step.
  static Packs ReadLadder();
  static int CurrentRewardIndex();
  /// What buying the rest pays now: the steps not yet taken today. None without the pack in the catalogue.
  static std::optional<Pack> RestPack();
  /// Every step counts as done for today. Called by each grant of the rest, with or without an open corner, in the
  /// grant's own commit, so that a purchase held over to the next launch cannot leave the steps to be paid again.
  static void CountRestBought();

  void Init();
  void ClickWatchAd();
  /// The rest was bought, paid and counted by the store's grant; the corner shows it.
  void OnCompletePurchase();
  void OnClickClose();

 private:
  void Start() override;
  int StepCount() const { return static_cast<int>(rewardsData.packs.size()); }
  float BarWidth() const;
  void ShowCells();
  void ShowButtons();
  void ScrollToStep();
  Routine WatchForVideos();

  Packs rewardsData;
  Ref<Node> starterPack;
  float originWidth = 0;
  Tween barGrowth;
};

}  // namespace tavora
