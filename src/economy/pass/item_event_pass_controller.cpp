/*
 * Fills one row of the pass panel from the reward rules and carries out claims on it. SetupData
 * stores the level's index in countRw, which the claim buttons later use, so it has to run before
 * any claim. Both tracks share ShowStatus and ClaimTrack, which pick the track's own widgets by
 * the Track argument. A successful claim redraws its track, animates the tick, refreshes the badge
 * and hands the rewards to the parent panel for display.
 */
#include "economy/pass/item_event_pass_controller.h"

#include "economy/pass/event_pass_controller.h"
#include "economy/pass/event_pass_panel_controller.h"
#include "engine/engine.h"
#include "foundation/ui/display_item.h"

namespace tavora {

using namespace event_pass;

namespace {

constexpr float kTickSeconds = 0.5f;
constexpr Color kClaimedCount = kWhite.WithAlpha(0.5f);

// A single reward takes card 0, while several start at card 1. Three rewards therefore fill cards
// 1 to 3 and leave card 0 hidden.
size_t FirstPaidCard(const std::vector<Item>& rewards) { return rewards.size() == 1 ? 0 : 1; }

std::string CountText(const Item& reward) { return fmt::format("x{}", reward.number); }

}  // namespace

void ItemEventPassController::SetupData(int level) {
  countRw = level;
  txtLevel->SetText(level + 1);
  for (const Ref<Node>& part : {goItemFree, goItemVip, goLevel}) part->SetActive(true);
  goLockedVip->SetActive(!HasGoldPass());
  reachedLook->SetActive(StatusOf(Track::Free, level) != Status::Locked);
  InitFreeItem(level);
  InitVipItem(level);
  SetTextCountReward(level);
  ShowStatus(Track::Free);
  if (HasGoldPass()) ShowStatus(Track::Paid);
}

void ItemEventPassController::InitFreeItem(int count) {
  SetTypeReward(Rewards(Track::Free, count).front().typeReward, *imgFreeItem);
}

void ItemEventPassController::InitVipItem(int count) {
  const std::vector<Item>& rewards = Rewards(Track::Paid, count);
  const size_t first = FirstPaidCard(rewards);
  for (size_t card = 0; card < kPaidCards; ++card) {
    // Every card is switched on or off here, so a row set up again for another level keeps no card
    // of the former one.
    const bool used = card >= first && card < first + rewards.size();
    bgImgVipitem[card]->SetActive(used);
    if (used) SetTypeReward(rewards[card - first].typeReward, *imgVipItem[card]);
  }
}

void ItemEventPassController::SetTextCountReward(int count) {
  txtFreeItem->SetText(CountText(Rewards(Track::Free, count).front()));
  const std::vector<Item>& rewards = Rewards(Track::Paid, count);
  size_t card = FirstPaidCard(rewards);
  // Starts from the same first card as InitVipItem, so that each count lands on the card with its
  // icon. The `at` throws if there are more rewards than cards.
  for (const Item& reward : rewards) txtVipItem.at(card++)->SetText(CountText(reward));
}

void ItemEventPassController::SetTypeReward(const std::string& typeReward, DisplayItem& img) {
  img.SetUpData("icon_" + typeReward, typeReward, "", false, false, false);
}

Node& ItemEventPassController::Tick(Track track) const {
  return (track == Track::Free ? tickFree : tickVip)->GetNode();
}

void ItemEventPassController::ShowStatus(Track track) {
  const bool isFree = track == Track::Free;
  (isFree ? btnClaimFreeReward : btnClaimVipReward)->GetNode().SetActive(CanClaim(track, countRw));
  // The claim button is already set at this point; what follows is only the look of a claimed
  // reward.
  if (StatusOf(track, countRw) != Status::Claimed) return;
  Tick(track).SetActive(true);
  for (const Ref<Image>& image : isFree ? itemFreeImgs : itemVipImgs) image->grey = true;
  if (isFree) {
    txtFreeItem->color = kClaimedCount;
    return;
  }
  for (const Ref<Text>& text : txtVipItem) text->color = kClaimedCount;
}

void ItemEventPassController::ClaimTrack(Track track) {
  if (!Claim(track, countRw)) return;
  ShowStatus(track);
  // ShowStatus has just made the tick visible at its usual size, so it is shrunk to nothing before
  // it grows back.
  Tick(track).scale = Vec2{0};
  tween::Scale(Tick(track), 1, kTickSeconds).SetEase(Ease::OutBack);
  EventPassController::RefreshBadge();

  // The two lists run in parallel: the count at an index belongs to the type at the same index.
  std::vector<std::string> types;
  std::vector<int> counts;
  for (const Item& reward : Rewards(track, countRw)) {
    types.push_back(reward.typeReward);
    counts.push_back(reward.number);
  }
  GetNode().GetInParents<EventPassPanelController>()->OnOpenRewardLayer(types, counts, countRw, track == Track::Free);
}

}  // namespace tavora
