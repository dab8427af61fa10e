/*
 * Runs the restaurant's ordinary screen, from its buttons to the sequence that greets the player.
 * Start subscribes to two messages: the end of loading sets off the arrival, and a data change
 * refreshes the count of ready orders. The arrival goes through tutorials, introductions and the
 * level end in turn, then queues the start-up offer with word of whether one of them took the
 * screen.
 */
#include "progression/decoration/main_menu_state.h"

#include "economy/ads/ads_controller.h"
#include "engine/engine.h"
#include "engine/ui/input.h"
#include "foundation/core/main_thread_queue.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/scene_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/automatic_offers.h"
#include "foundation/ui/top_bar_controller.h"
#include "progression/decoration/menu_decoration_state.h"
#include "progression/orders/order_rules.h"

namespace tavora {
namespace {

constexpr const char* kOrderThatOpensDecoration = "0_2_1";
constexpr float kLoadBoardDelay = 0.1f;

// A required level must lie below the player's: one that asks for 5 is waiting from level 6. An
// empty list of levels counts as met.
bool IsMilestoneWaiting() {
  const MilestonesData* milestone = Store().GetCurrentMilestonesData();
  return milestone && std::ranges::all_of(milestone->LevelRequire, [](int level) { return level < Store().Level(); });
}

void OpenPanel(const Template& panel) {
  if (!panel) return;
  Instantiate(panel);
  Store().showPopup = true;
}

}  // namespace

void MainMenuState::OnEnable() {
  UpdateDecorationBtn();
  Send(RuxMessageType::ShowTaskPopUp);
}

void MainMenuState::OnDisable() { Send(RuxMessageType::HideTaskPopUp); }

void MainMenuState::Start() {
  MessageManager::Instance().AddSubcriber(RuxMessageType::OnLoadingCompleted, *this);
  MessageManager::Instance().AddSubcriber(RuxMessageType::OnDataChange, *this);
  CheckTaskNotification();
}

void MainMenuState::OnDestroy() { Ads().HideBannerAds(); }

void MainMenuState::Handle(const Message& message) {
  if (message.type == RuxMessageType::OnLoadingCompleted) return OnArrival();
  CheckTaskNotification();
}

void MainMenuState::OnArrival() {
  AutomaticOffers::BeginArrival();
  Ads().activeBanner = true;
  Ads().ShowBannerAds();
  Input().multiTouchEnabled = true;
  ShowUpdatePrompt();
  ShowFirstTutorial();
  const bool taught = StartTutorialAfterServedOrder();
  if (taught) Ads().HideBannerAds();
  const bool introduced = AutomaticOffers::Open([this] { return ShowIntroduction(); });
  // The level end comes first and cuts the second check short, since it may itself have just
  // stored and opened a choice of skins.
  const bool levelEnded = CheckFinishAllTask() || OfferUnchosenSkins();
  // The job runs later from the queue, so it holds a Ref and does nothing if the menu is gone by
  // then.
  MainThreadQueue::Instance().AddJob([menu = Ref(this), screenTaken = taught || introduced || levelEnded] {
    if (menu) menu->ShowStartUpPopup(screenTaken);
  });
}

void MainMenuState::OnClickStartBtn() {
  // With a milestone waiting, the button acts as the top bar's level button and the board stays
  // closed.
  if (!IsMilestoneWaiting()) return SceneController::Instance().LoadScene(kMergeScene);
  if (auto* topBar = FindInScenes<TopBarController>()) topBar->OnClickLevelBtn();
}

void MainMenuState::OnClickDecorationBtn() {
  // Holds the state machine and not this state, and checks it again when the callback runs.
  Ads().AfterInterstitial(&AdsController::currentDecorCount, "ClickDecor", [machine = Ref(Machine())] {
    if (machine) machine->ChangeState(MenuDecorationState::kStateName);
  });
}

void MainMenuState::OnClickTaskBtn() { OpenPanel(taskPanelTemplate); }

void MainMenuState::OnClickSettingBtn() { OpenPanel(settingPanelTemplate); }

void MainMenuState::LoadMergeScene() {
  Invoke(RealSeconds(kLoadBoardDelay), [] { SceneController::Instance().LoadScene(kMergeScene); });
}

void MainMenuState::UpdateDecorationBtn() { decorationBtn->SetActive(Store().IsDoneTask(kOrderThatOpensDecoration)); }

void MainMenuState::CheckTaskNotification() {
  const int ready = CountReadyOrders();
  taskNotification->SetActive(ready > 0);
  totalTask->SetText(ready);
}

}  // namespace tavora
