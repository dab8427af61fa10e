/*
 * Opens and closes the two layers over the panel's list, one with information and one with the
 * rewards just claimed, using a shared fade and scale. Opening the reward layer notes the level
 * and track of the claim, and closing it looks the same rewards up again to send them flying to
 * the counters or the queue.
 */
#include "board/items/item_data_base.h"
#include "economy/pass/event_pass_panel_controller.h"
#include "economy/pass/event_pass_rules.h"
#include "engine/engine.h"
#include "foundation/core/message_manager.h"
#include "foundation/data/data_controller.h"
#include "foundation/rewards/reward_flights.h"
#include "foundation/ui/display_item.h"
#include "foundation/ui/top_bar_controller.h"

namespace tavora {
namespace {

constexpr float kLayerSeconds = 0.3f;
constexpr float kBackdropOpacity = 220.0f / 255;

void FadeBackdrop(Node& layer, float opacity) { tween::To(layer, layer.graphic->color.a, opacity, kLayerSeconds); }

void OpenLayer(Node& layer) {
  // The layer needs a graphic of its own to fade, and its first child is what scales.
  Node& content = layer.Child(0);
  layer.interactable = true;
  // The start values are set before the layer is activated, so it cannot appear at full size for a
  // moment.
  layer.graphic->color.a = 0;
  content.scale = Vec2{0};
  layer.SetActive(true);
  FadeBackdrop(layer, kBackdropOpacity);
  tween::Scale(content, 1, kLayerSeconds).SetEase(Ease::OutBack);
}

/// False when it was closing already.
bool CloseLayer(Node& layer) {
  // The flag doubles as the record of being open. A second tap during the closing animation finds
  // it false, so the reward flights start once for each opening.
  if (!std::exchange(layer.interactable, false)) return false;
  Node& content = layer.Child(0);
  // A layer closed within 0.3 seconds of opening still has its opening tweens, which would pull
  // against the closing ones.
  tween::Kill(layer);
  tween::Kill(content);
  FadeBackdrop(layer, 0);
  // The layer stays active until the shrinking ends, or the animation would not be seen.
  tween::Scale(content, 0, kLayerSeconds).OnComplete([&layer] { layer.SetActive(false); });
  return true;
}

}  // namespace

void EventPassPanelController::BTN_Click_OpenInfoLayer() {
  // IsUnderWay needs this record, so without it finished orders earn no tickets.
  Store().AddDoneTutorial(event_pass::kIntroduction);
  OpenLayer(*infoLayer);
}

void EventPassPanelController::BTN_Click_CloseInfoLayer() { CloseLayer(*infoLayer); }

void EventPassPanelController::OnOpenRewardLayer(const std::vector<std::string>& strItem, const std::vector<int>& count,
                                                 int levelRW, bool isFree) {
  levelRw = levelRW;
  isFreeItem = isFree;
  // The loop runs over the slots: spare slots are hidden, and rewards beyond the last slot are not
  // shown. Each name shown needs a count, or at() throws.
  for (size_t i = 0; i < imgItemReward.size(); ++i) {
    imgItemReward[i]->GetNode().SetActive(i < strItem.size());
    if (i >= strItem.size()) continue;
    imgItemReward[i]->SetUpData("icon_" + strItem[i], strItem[i], "", true);
    txtCountItemReward[i]->SetText(fmt::format("x{}", count.at(i)));
  }
  PlaySound("sfx_reward");
  OpenLayer(*goRewardLayer);
}

void EventPassPanelController::OnCloseRewardLayer() {
  if (CloseLayer(*goRewardLayer)) SetupEffectReward();
}

void EventPassPanelController::SetupEffectReward() {
  using namespace event_pass;
  const Vec2 from = GetNode().Center();
  auto* topBar = FindInScenes<TopBarController>();
  for (const Item& reward : Rewards(isFreeItem ? Track::Free : Track::Paid, levelRw)) {
    if (const auto currency = CurrencyOfKey(reward.typeReward)) {
      if (topBar) topBar->SpawnEarnEffect(*currency, from, reward.number);
      continue;
    }
    const ItemDataBase* item = reward.IsPerk() ? nullptr : Store().GetItemDataBase(reward.typeReward);
    if (!item || CurrencyOfChain(item->ItemTypeID)) {
      // No flight will bring the counters up to date.
      Send(RuxMessageType::OnDataChange);
      continue;
    }
    for (int left = CountOf({item->ID, std::to_string(reward.number)}); left > 0; --left)
      ItemProp::Spawn(itemPropTemplate, from, item->ID).FlyToQueue();
  }
}

}  // namespace tavora
