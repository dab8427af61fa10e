// What travels on the message bus, and the interface of those who listen.
#pragma once

#include <any>
#include <vector>

#include "engine/core/ref.h"

namespace tavora {

enum class RuxMessageType {
  OnGameStart = 0,
  OnGameEnd = 1,
  OnWinGame = 2,
  OnLoseGame = 3,
  OnDataChange = 4,
  OnGamePlay = 7,
  OnGamePause = 8,
  OnCollectibleSpend = 12,
  OnWatchAds = 13,
  OnUpgrade = 14,
  OnShareScreenShot = 15,
  OnBuyFurniture = 16,
  OnRelaxProgressChange = 17,
  OnGainExp = 18,
  OnItemServed = 19,
  OnSceneLoaded = 20,
  OnChangeFurnitureSkin = 21,  ///< ChangeFurnitureSkinPayload
  OnDecorationStateEnable = 22,
  OnDecorationStateDisable = 23,
  OnLoadingCompleted = 24,
  OnItemMerged = 25,   ///< std::string: the result's item id
  OnItemSpawned = 26,  ///< std::string: the item id; ITEM_STATUS
  OnTutorial10000000 = 27,
  ShowTaskPopUp = 28,
  HideTaskPopUp = 29,
  TutorialDialog = 30,       ///< TutorialDialogPayload
  OnBannerStateChange = 31,  ///< bool: shown
  OnItemOnBoardChange = 32,
  OnBackToMergeScene = 33,
  ActiveSelectSkin = 34,  ///< int: the furniture id
  OnTutorial20000000 = 35,
  OnBuyDailyPack = 36,
  OnFocusFurniture = 37,
  /// The local date has turned and the daily reset has run (`DayTurn`).
  OnNewDay = 38,
};

struct Message {
  RuxMessageType type;
  std::vector<std::any> data;

  /// Throws when the value is missing or of another type.
  template <class T>
  const T& Get(size_t index = 0) const {
    return std::any_cast<const T&>(data.at(index));
  }
};

struct IMessageHandle : virtual Tracked {
  virtual void Handle(const Message& message) = 0;
};

}  // namespace tavora
