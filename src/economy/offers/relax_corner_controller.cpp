/*
 * Runs the popup of the daily reward ladder. Progress is kept nowhere but in today's view count,
 * so whatever changes that count is followed by Init(), which restarts the timers and brings the
 * bar, buttons and scroll position in line with it. Start() loads the ladder and measures the bar
 * before the first Init(); later ones follow a video, a purchase, the end of a cooldown and
 * midnight.
 */
#include "economy/offers/relax_corner_controller.h"

#include "economy/ads/ads_controller.h"
#include "economy/ads/video_placements.h"
#include "economy/offers/offer_clock.h"
#include "economy/offers/starter_offer.h"
#include "economy/shop/shop_rules.h"
#include "economy/store/grant_reward_items.h"
#include "engine/engine.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "foundation/core/clock.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/tables.h"
#include "foundation/rewards/payout.h"
#include "foundation/rewards/reward_panel_controller.h"
#include "foundation/ui/popup.h"

namespace tavora {
namespace {

constexpr int kNodesBeforeCells = 2;
constexpr int kDoneCellsInView = 1;
constexpr float kBarSeconds = 0.5f;
constexpr float kSecondsBetweenVideoChecks = 7;
constexpr Vec2 kRaisedForOffer{0, 100};

/// The first rewards of the steps from `step` on, summed by key in order of first appearance.
RewardList RemainingRewards(const Packs& ladder, int step) {
  RewardList rest;
  for (size_t i = step; i < ladder.packs.size(); ++i) {
    const KeyValue& reward = ladder.packs[i].Items.at(0);
    // Steps that pay 5 of one key, 10 of another and 3 of the first give 8 and 10, in that order.
    if (KeyValue* same = FindBy(rest, &KeyValue::Key, reward.Key))
      same->Value = std::to_string(CountOf(*same) + CountOf(reward));
    else
      rest.push_back(reward);
  }
  return rest;
}

}  // namespace

// The step is the cell's place among its siblings, so sibling 5 is step 3 and shows the number 4.
// Another node put before the cells shifts them all unless kNodesBeforeCells changes with it.
int RelaxRewardElement::Step() const { return GetNode().SiblingIndex() - kNodesBeforeCells; }

void RelaxRewardElement::OnEnable() { indexText->SetText(Step() + 1); }

void RelaxRewardElement::Init(const Pack& pack) {
  const ShownReward reward = ShownRewardOf(pack.Items.at(0));
  // Steps count from 0, so three views tick steps 0, 1 and 2.
  const bool done = Step() < RelaxCornerController::CurrentRewardIndex();
  rewardAmount->SetText(reward.AmountText());
  rewardIcon->SetSprite("icon_" + reward.key);
  tickIcon->SetActive(done);
  indexBackground->SetSprite(indexSprites[done ? 1 : 0]);
}

void RelaxCornerController::Open(const Template& recipe) {
  if (!FindOpenPopup<RelaxCornerController>()) Instantiate(recipe);
}

Packs RelaxCornerController::ReadLadder() { return Load(tables::kRelaxLadder); }

int RelaxCornerController::CurrentRewardIndex() { return ViewsToday(adsName); }

std::optional<Pack> RelaxCornerController::RestPack() {
  auto rest = IAPPackHelper::GetPack(packName);
  // The catalogue's own items are replaced by what is left of the ladder at the moment of the
  // call.
  if (rest) rest->Items = RemainingRewards(ReadLadder(), CurrentRewardIndex());
  return rest;
}

void RelaxCornerController::Start() {
  rewardsData = ReadLadder();
  pack = RestPack().value_or(Pack{});
  // Must be read before the next line sets the width: BarWidth() scales by originWidth, which is 0
  // until now.
  originWidth = progressBar->sizeDelta.x;
  progressBar->sizeDelta.x = BarWidth();
  ShowCells();
  // The cells need their places before Init() scrolls to one of them.
  LayOut(GetNode());
  Init();
  starterPack = kNewStarterOffer.ShowBanner(starterPackTemplates);
  if (starterPack) relaxPopup->anchoredPosition = kRaisedForOffer;
}

float RelaxCornerController::BarWidth() const {
  // The bar spans the gaps between steps, not the steps. With 5 steps, 1 view gives 0/4, 3 views
  // give 2/4 and 5 views give 4/4; no views give -1/4, which the clamp lifts to 0. The inner max
  // keeps a ladder of one step from dividing by zero.
  const float share = static_cast<float>(CurrentRewardIndex() - 1) / static_cast<float>(std::max(1, StepCount() - 1));
  return originWidth * std::clamp(share, 0.0f, 1.0f);
}

void RelaxCornerController::ShowCells() {
  // There must be a cell for each step, as at() throws beyond the last one.
  for (int step = 0; step < StepCount(); ++step) activeElements.at(step)->Init(rewardsData.packs[step]);
}

void RelaxCornerController::ScrollToStep() {
  // Keeps one finished cell in sight: 7 views scroll to the cell of step 6, while 0 and 1 views
  // both stay at the start.
  const int first = std::clamp(CurrentRewardIndex() - kDoneCellsInView, 0, StepCount() - 1);
  rewardScroll->SetOffset(first == 0 ? 0 : rewardScroll->OffsetOf(activeElements.at(first)->GetNode()));
}

void RelaxCornerController::Init() {
  // Without this, each further Init() would add another set of countdowns and another video check
  // to those still running.
  StopAllRoutines();
  pack.Items = RemainingRewards(rewardsData, CurrentRewardIndex());
  StartRoutine(CountDownTo(Clock::NextMidnight(), countDownText, [this] { Init(); }));
  StartRoutine(WatchForVideos());
  rewardCountDownText->SetKey("txt_watch");
  // A running cooldown writes its time over the text set just above, and its end comes back here
  // to restore that text.
  if (Ads().HasCooldown(adsName))
    StartRoutine(CountDownTo(CooldownEnd(adsName), rewardCountDownText, [this] { Init(); }));
  ScrollToStep();
  barGrowth.Kill();
  // Grows from the present width, so a growth cut short goes on from where it stood. The cells are
  // drawn again only when the bar arrives, half a second of delay and half a second of growth
  // after this call.
  barGrowth = tween::To(*progressBar, progressBar->sizeDelta.x, BarWidth(), kBarSeconds)
                  .SetDelay(kBarSeconds)
                  .SetEase(Ease::Linear)
                  .OnComplete([this] { ShowCells(); });
}

// Whether a video can be watched may change while the popup is open, so the buttons are set again
// every 7 seconds.
Routine RelaxCornerController::WatchForVideos() {
  for (;;) {
    ShowButtons();
    co_await Seconds(kSecondsBetweenVideoChecks);
  }
}

void RelaxCornerController::ShowButtons() {
  const bool stepsRemain = CurrentRewardIndex() < StepCount();
  const bool can = CanWatch(adsName);
  watchAdsBtn->SetActive(stepsRemain && can);
  waitBtn->SetActive(stepsRemain && !can);
  buyRestBtn->SetActive(stepsRemain);
  comebackLateMessage->SetActive(!stepsRemain);
  comebackLateMessage2->SetActive(stepsRemain);
}

// The step is read when the video pays, not at the tap: the day may turn or the rest be bought meanwhile.
void RelaxCornerController::ClickWatchAd() {
  if (CurrentRewardIndex() >= StepCount()) return;
  // Shared by the two callbacks: `grant` fills it and `present` reads it. It stays empty when no
  // step was left to pay, and then no reward panel appears.
  const auto paid = std::make_shared<std::optional<Pack>>();
  // Holds its own copy of the ladder and not `this`, so paying does not depend on the popup still
  // being there.
  const Action grant = [ladder = rewardsData, paid] {
    const int step = CurrentRewardIndex();
    if (step >= std::ssize(ladder.packs)) return;
    *paid = ladder.packs[step];
    GrantRewardItems((*paid)->Items, {.tag = "relax", .entryEnergyRefreshes = true});
  };
  const Action present = [this, paid] {
    if (*paid) RewardPanelController::Spawn(rewardPanelTemplate, **paid);
    Init();
  };
  Ads().WatchVideo({.placement = adsName, .grant = grant, .asker = this, .present = present});
}

void RelaxCornerController::CountRestBought() {
  Ads().OnWatchAdsCompleted(adsName);
  // Set after the call above, so the count ends at the ladder's length whatever that call does to
  // it.
  Ads().SetAdsCount(adsName, static_cast<int>(ReadLadder().packs.size()));
  Store().SaveData(false);
}

void RelaxCornerController::OnCompletePurchase() { Init(); }

void RelaxCornerController::OnClickClose() {
  if (starterPack) BeginClosing(*starterPack);
  CloseOffer(GetNode());
}

}  // namespace tavora
