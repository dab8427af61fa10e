// The ordinary view of the restaurant: its buttons, the end of a level, and what greets the player on each arrival.
#pragma once

#include "engine/core/state_machine.h"
#include "engine/core/template.h"
#include "foundation/core/message.h"
#include "foundation/data/key_value.h"

namespace tavora {

class EventPassController;
class Text;

/// Its node is off during the decoration mode and the skin panel; `FindInScenes<MainMenuState>(true)` finds it anyway.
class MainMenuState : public State, public IMessageHandle {
 public:
  static constexpr const char* kStateName = "MainMenuState";
  static constexpr int kDailyMissionLevel = 6;
  // The skin panel sets these preferences to 1 when an introduction may show.
  static constexpr const char* kCanShowDailyMission = "CanShowDailyMission";
  static constexpr const char* kCanShowEventPass = "CanShowEventPass";

  Ref<Node> decorationBtn;
  Ref<Node> taskNotification;
  Ref<Text> totalTask;
  // An empty template is not shown.
  Template taskPanelTemplate, settingPanelTemplate;
  Template tutorial10000000Template, dailyMissionTutTemplate, PfStory_2, pfStory_OpenRes2;
  Template removeAdsPopUpTemplate, updateVersionTemplate, rateUsTemplate;
  /// The icon that carries a rewarded item, and where it flies.
  Template itemPropTemplate;
  Ref<Node> itemInQueuePosition;
  Ref<EventPassController> eventPassController;

  // The buttons (main_menu_state.cpp).
  /// Goes to the board, unless a milestone is waiting to be claimed.
  void OnClickStartBtn();
  void OnClickDecorationBtn();
  void OnClickTaskBtn();
  void OnClickSettingBtn();
  void LoadMergeScene();
  /// Shows the button once the order that opens decorating is done.
  void UpdateDecorationBtn();
  void CheckTaskNotification();
  void Handle(const Message& message) override;

  // The level end (main_menu_state_level_end.cpp).
  /// Ends the level if all its orders are done, and answers whether it did. All of it reaches the file in one save.
  bool CheckFinishAllTask();
  void ClaimReward(const RewardList& rewards);

  // Introductions and offers (main_menu_state_popups.cpp). A bool answers whether something was shown.
  bool ShowDailyMissionTut();
  bool ShowEventPassTut();
  /// The first of the two that is due.
  bool ShowIntroduction() { return ShowDailyMissionTut() || ShowEventPassTut(); }
  bool IsStarterPackActive() const;
  bool ShowStarterPackAfterInterAds(Action callBack);
  void CallBackShowRelax();
  void CheckShowStory_OpenRes2();
  void ShowRateUsTemplate();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;
  void OnArrival();
  void RenovateFurniture(const std::string& funitureId);
  /// Opens the piece's styles as the level end does, until the player applies one or closes them.
  void OfferSkins(int furnitureId);
  /// Offers again the styles that a restart took away before the player chose. Answers whether it did.
  bool OfferUnchosenSkins();
  void FlyReward(const KeyValue& reward);
  void ShowUpdatePrompt();
  void ShowFirstTutorial();
  /// The arrival's one offer, the first of the chain that is due. Nothing over an introduction or a level end that
  /// this arrival has started, or over what the player is doing.
  void ShowStartUpPopup(bool screenTaken);
  bool ShowLaunchOffer();
  bool ShowRemoveAdsOffer();
  /// After a return from the board, or once a launch.
  bool ShowStarterOffer();
  bool ShowStarterPackAfterBoard();
};

}  // namespace tavora
