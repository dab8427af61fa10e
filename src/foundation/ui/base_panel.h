// The base of the panels that keep a stack of what is shown, and two small panel conventions.
#pragma once

#include <string>
#include <vector>

#include "engine/core/template.h"

namespace tavora {

class Text;

enum class PanelType {
  none,
  mainMenu,
  salePack,
  setting,
  ItemMessagePanel,
  UnlockFurniture,
  ShopController,
  ItemDecoController,
  ChangeFurniture,
  SelectHouseController,
  LevelSelectorController,
  LanguagesPanel,
  RateUsController,
  StarterPackPanelController,
  DailyRewardController,
  IceCreamController,
  EnergyPanelController,
  CompleteRoomGiftPanel,
  NewRoomPanel,
  RewardPanelController,
  Tutorial,
  QuitGamePanel,
  UpgradeWithRubyPanel,
  GameController,
  Pause,
  LosePanelController,
  WinPanelController,
  FreeItemPanel,
  UseItemPanel,
  BuyOrWatchAdsItemPanel,
  GamePlayBuyRuby,
  RestaurantUnlockPanel,
  KeyPanelController,
  NotepadPanel,
  Sharing,
  VideosAdsPanel,
  quitSalePack,
  DailyOfferPanel,
};

/// A tutorial on top of the stack keeps other panels from being pushed or popped.
class BasePanel : public Component {
 public:
  tavora::PanelType PanelType = tavora::PanelType::none;

  /// `none` keeps the stored type.
  virtual void OnShow(tavora::PanelType type);
  /// Clears the popup flag and pops the top, whichever panel that is.
  virtual void OnHide();

  static bool IsShowing(tavora::PanelType type);
  static BasePanel* GetCurrentBasePanel();
  static void ClearStack();

 private:
  static std::vector<Ref<BasePanel>>& CurrentUI();
  static bool IsTutorialOnTop();
};

/// A popup with a text and a button.
class MessagePanel : public Component {
 public:
  Ref<Text> messageText;

  static void Spawn(const Template& recipe, const std::string& message);
  void OnClickClose();
};

inline constexpr const char* kMessagePanelAddress = "Popups/MessagePanel";

/// Runs an action each time its object is switched off, which destroying it does too.
class CallbackWhenClose : public Component {
 public:
  void SetActionAfterClose(Action action) { callBackWhenClose = std::move(action); }

 private:
  void OnDisable() override;

  Action callBackWhenClose;
};

}  // namespace tavora
