/*
 * Animates the icons of rewards with tweens and destroys each icon when its flight is over.
 * ItemDoneTaskController moves in two legs, the second started by the end of the first, and
 * reports the landing through a callback. ItemProp is put on the flight layer by Spawn and then
 * sent off by one of its two flight methods.
 */
#include "foundation/rewards/reward_flights.h"

#include "board/scene/game_play_controller.h"
#include "engine/engine.h"
#include "foundation/ui/display_item.h"
#include "foundation/ui/ui_controller.h"

namespace tavora {
namespace {

constexpr float kLegSeconds = 0.75f;
constexpr float kRise = 1.5f;
constexpr float kHopSeconds = 0.5f;
constexpr float kPropFlightSeconds = 1;
constexpr float kLandingScale = 0.5f;
constexpr Vec2 kFallbackViewportTarget{0.15f, 0.1f};

}  // namespace

void ItemDoneTaskController::SetUpData(const std::string& ItemID, Ref<Node> FunitureTarget, Action callback,
                                       bool ajustSpawnPos) {
  Node& node = GetNode();
  node.Get<DisplayItem>()->SetUpData(ItemID == "Coin" ? "icon_gold" : "icon_" + ItemID, ItemID, "", true);
  // Starts at nothing and keeps the node's own scale as the goal, to swell to 120% and settle
  // within half a second, well inside the first leg of 0.75 seconds.
  const Vec2 fullScale = std::exchange(node.scale, Vec2{0});
  tween::Sequence(node).Append(tween::Scale(node, fullScale * 1.2f, 0.3f)).Append(tween::Scale(node, fullScale, 0.2f));
  // Without the adjustment the first leg moves by zero, so the tween serves as a wait of 0.75
  // seconds.
  const Vec2 offset = ajustSpawnPos ? Vec2{LookRng().Range(-kRise, 0.0f), LookRng().Range(0.0f, kRise)} : Vec2{0};
  tween::Move(node, node.Position() + offset, kLegSeconds).SetEase(Ease::InOutQuad).OnComplete([=, this] {
    FlyTo(FunitureTarget, callback);
  });
}

void ItemDoneTaskController::FlyTo(const Ref<Node>& target, const Action& callback) {
  // Without a target the icon stays where it is for this leg, and the callback still runs at the
  // end.
  const Vec2 destination = target ? target->Center() : GetNode().Position();
  tween::Move(GetNode(), destination, kLegSeconds).SetEase(Ease::InOutQuad).OnComplete([this, callback] {
    GetNode().Destroy();
    if (callback) callback();
  });
}

ItemProp& ItemProp::Spawn(const Template& recipe, Vec2 spawnPos, const std::string& itemId) {
  auto& prop = Instantiate<ItemProp>(recipe, FlightLayer());
  prop.itemId = itemId;
  prop.icon->SetSprite("icon_" + itemId);
  prop.GetNode().SetPosition(spawnPos);
  return prop;
}

void ItemProp::FlyToQueue() {
  const UIController* ui = UIController::TryInstance();
  const Node* target = ui ? ui->QueueTarget().Get() : nullptr;
  const Vec2 destination = target ? target->Center() : Screen().ViewportToWorld(kFallbackViewportTarget);
  Node& node = GetNode();
  tween::Sequence(node)
      .Append(tween::Move(node, Scattered(node.Position()), kHopSeconds).SetEase(Ease::InBack))
      .Append(tween::Move(node, destination, kPropFlightSeconds).SetEase(Ease::InBack))
      .Join(tween::Scale(node, kLandingScale, kPropFlightSeconds).SetEase(Ease::OutQuint))
      .OnComplete([&node] { node.Destroy(); });
  // Runs as the icon sets off, not when it lands 1.5 seconds later.
  RefreshQueueButton();
}

void ItemProp::FlyStraightTo(Vec2 target) {
  Node& node = GetNode();
  // The landing point is fixed in the layer's coordinates as it sets off, so a camera that moves meanwhile does not
  // bend the flight.
  tween::Move(node, target, kPropFlightSeconds).SetEase(Ease::InBack);
  tween::Scale(node, kLandingScale, kPropFlightSeconds).SetEase(Ease::OutQuint);
  // Uses the same duration as the two tweens, which has to match for the icon to vanish on
  // landing.
  node.Destroy(kPropFlightSeconds);
}

Vec2 Scattered(Vec2 point) { return point + Vec2{LookRng().Range(-1.0f, 1.0f), LookRng().Range(-1.0f, 1.0f)}; }

Node& FlightLayer() { return *UIController::Instance().flights; }

void RefreshQueueButton() {
  if (auto* board = GamePlayController::TryInstance()) board->InitInQueueItem();
}

}  // namespace tavora
