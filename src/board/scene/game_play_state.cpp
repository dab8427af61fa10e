/*
 * Drives the scene around the board. On enabling, Enter waits briefly, subscribes to the messages,
 * starts the board's building and sets the badges; OnDisable removes the subscriptions. Messages
 * then refresh the order badge, a spawned item may start its tutorial, and the end of loading
 * starts the first tutorial that is due. The shop badge is also polled from Update. For new
 * players a separate routine blinks a hand over a charged generator.
 */
#include "board/scene/game_play_state.h"

#include "board/items/item_ids.h"
#include "board/scene/game_play_controller.h"
#include "board/scene/tutorial_ids.h"
#include "economy/ads/ads_controller.h"
#include "economy/shop/daily_offer_element.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "foundation/core/audio_controller.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/scene_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/ui/automatic_offers.h"
#include "foundation/ui/tutorial_start.h"
#include "progression/orders/daily_missions_controller.h"
#include "progression/orders/dailytask_ui_controller.h"
#include "progression/orders/order_rules.h"

namespace tavora {
namespace {

constexpr float kEnterDelay = 0.1f;
constexpr float kToastSeconds = 1.333f;
constexpr double kShopCheckSeconds = 15;
// Shared by Enter and OnDisable, so what is subscribed is also what is removed.
constexpr RuxMessageType kMessagesHeard[] = {RuxMessageType::OnLoadingCompleted, RuxMessageType::OnItemSpawned,
                                             RuxMessageType::OnItemMerged};

// The hand that points new players at their first generator.
constexpr const char* kOrderBeforeHand = "0_1_1";
// The hand's loop starts up to level 2 but, once running, goes on through level 3.
constexpr int kLastLevelStartingHand = 2, kLastLevelWithHand = 3;
constexpr float kHandDelay = 7, kHandBlinkSeconds = 1.7f;

constexpr const char* kDailyTutorial = "DailyTutorial";
constexpr int kInventoryTutorialLevel = 3, kShopTutorialLevel = 5, kDailyTutorialLevel = 7;

IHolder* ChargedFirstGenerator() {
  for (IHolder* cell : GamePlayController::Instance().GetItemHoldersContainItem(item_id::kFridge))
    if (cell->GetChildIngameItemData()->CurrentItemCandrop > 0) return cell;
  return nullptr;
}

void IntroduceDailyOrders() {
  auto* card = FindInScenes<DailytaskUIController>();
  // Without the card nothing is marked done, so the next end of loading can try again.
  if (!card) return;
  card->OnBtnInfoClick();
  Store().AddDoneTutorial(kDailyTutorial);
}

void LeaveForRestaurant() {
  Send(RuxMessageType::OnBackToMergeScene);
  SceneController::Instance().LoadScene(kDecorationScene, true, true);
  Ads().ShowStarter = true;
}

}  // namespace

void GamePlayState::OnEnable() { StartRoutine(Enter()); }

Routine GamePlayState::Enter() {
  co_await RealSeconds(kEnterDelay);
  for (const RuxMessageType type : kMessagesHeard) MessageManager::Instance().AddSubcriber(type, *this);
  // Runs as its own routine, so the lines below do not wait for the board's pause.
  StartRoutine(GamePlayController::Instance().InitGameBoard());
  CheckShopNotification();
  CheckTaskNotification();
  if (Store().IsDoneTask(kOrderBeforeHand) && Store().Level() <= kLastLevelStartingHand) StartRoutine(TutorialLoop());
  cheat->SetActive(FirebaseServiceController::Instance().IsTestDevice());
}

void GamePlayState::OnDisable() {
  // TutorialLoop makes a new hand whenever it starts, so the old one must go.
  if (handTutorial) handTutorial->Destroy();
  if (auto* bus = MessageManager::TryInstance())
    for (const RuxMessageType type : kMessagesHeard) bus->RemoveSubcriber(type, *this);
}

void GamePlayState::Update() {
  if (Time().now - timeStamp <= kShopCheckSeconds) return;
  timeStamp = Time().now;
  CheckShopNotification();
}

void GamePlayState::Handle(const Message& message) {
  if (message.type == RuxMessageType::OnLoadingCompleted) return OnLoadingCompleted();
  CheckTaskNotification();
  // Merges change the number of ready orders too, but the payload is read as text for spawned
  // items alone.
  if (message.type != RuxMessageType::OnItemSpawned) return;
  if (const auto& id = message.Get<std::string>(); id == "23_6_1" || id == "27_4_1") StartTutorialOnce(id);
}

void GamePlayState::OnLoadingCompleted() {
  AutomaticOffers::BeginArrival();
  Ads().activeBanner = false;
  Ads().HideBannerAds();
  Input().multiTouchEnabled = false;
  StartFirstDueTutorial();
  DailyMissionsController::Instance().CheckNotification();
}

void GamePlayState::StartFirstDueTutorial() {
  const int level = Store().Level();
  // The shop's tutorial ends on the free supply's claim, so it waits for a day on which that is still to be had.
  const bool freeSupplyOnOffer = DailyOfferElement::IsOfferActive(supply_key::kFree);
  // Tried in this order, and the first that starts ends the search, though all the conditions are
  // evaluated up front. At level 5 with the free supply on offer, "3_1_3" and, if due, the queue's
  // tutorial come before "ShopTutorial"; the inventory's needs exactly level 3 and is skipped.
  const std::pair<const char*, bool> chain[] = {
      {"3_1_3", true},
      // Its first offer waits for something in the queue; one that was cut short has shown the queue already.
      {kQueueTutorial, GamePlayController::Instance().goInQueue || Store().IsResumedTutorial(kQueueTutorial)},
      {"GetItemFromInventoryTutorial", level == kInventoryTutorialLevel},
      {"ShopTutorial", level == kShopTutorialLevel && freeSupplyOnOffer},
  };
  for (const auto& [tutorial, due] : chain)
    if (due && StartTutorialOnce(tutorial)) return;
  // Reached when nothing above started. It stays due from level 7 on, so a player who missed it
  // there still gets it at 9.
  if (level >= kDailyTutorialLevel && !Store().IsDoneTutorial(kDailyTutorial)) IntroduceDailyOrders();
}

void GamePlayState::CheckTaskNotification() {
  const int ready = CountReadyOrders();
  taskNotification->SetActive(ready > 0);
  totalTask->SetText(ready);
}

void GamePlayState::CheckShopNotification() {
  dailyOfferNotification->SetActive(DailyOfferElement::IsOfferActive(supply_key::kFree) ||
                                    DailyOfferElement::IsOfferActive(supply_key::kVideo));
}

void GamePlayState::ShowNotification(const std::string& text) {
  if (notification->ActiveSelf()) return;
  PlaySound("sfx_cant_spawn");
  notification->SetActive(true);
  notification->GetInChildren<Text>()->SetText(text);
  Invoke(RealSeconds(kToastSeconds), [this] { notification->SetActive(false); });
}

void GamePlayState::IgnoreLoopTutorial(bool Ignore) {
  ignoreLoopTutorial = Ignore;
  // Hides a hand that is showing now; the loop itself reads the flag only in its next round.
  if (Ignore && handTutorial) handTutorial->SetActive(false);
}

Routine GamePlayState::TutorialLoop() {
  handTutorial = Instantiate(hand, GetNode());
  handTutorial->SetActive(false);
  co_await Seconds(kHandDelay);
  while (Store().Level() <= kLastLevelWithHand) {
    // Comes before the search for a target, so rounds without one still yield. The hand appears
    // after 7 + 1.7 = 8.7 seconds at the earliest, then alternates 1.7 seconds on with at least
    // 1.7 off.
    co_await Seconds(kHandBlinkSeconds);
    const IHolder* cell = ignoreLoopTutorial ? nullptr : ChargedFirstGenerator();
    if (!cell) continue;
    handTutorial->SetActive(true);
    // Read anew each round, so the hand follows a generator that was moved.
    handTutorial->SetPosition(cell->GetTransform().Position());
    co_await Seconds(kHandBlinkSeconds);
    handTutorial->SetActive(false);
  }
}

void GamePlayState::OnClickTaskBtn() { Instantiate(taskPanel); }

void GamePlayState::OnClickMenuBtn() {
  Ads().AfterInterstitial(&AdsController::currentToMapCount, "ClickMenu", LeaveForRestaurant);
}

}  // namespace tavora
