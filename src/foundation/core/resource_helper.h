// The play scenes' shared templates and pictures, and what currency items are worth.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/core/template.h"

namespace tavora {

class BoardController;
struct ItemDataBase;

class ResourceHelper : public Singleton<ResourceHelper> {
 public:
  // By item level, from 1.
  static constexpr std::array ExpItem{1, 3, 8, 20, 50};
  static constexpr std::array EnergyItem{1, 6, 15, 40, 100};
  static constexpr std::array GoldItem{1, 3, 8, 20, 50, 120};
  static constexpr std::array GemItem{1, 3, 7, 16};
  /// Minutes.
  static constexpr std::array UnlimitedEnergyTime{5, 10, 15, 30, 60, 120};
  /// Seconds.
  static constexpr std::array TimeSipItem{30, 60, 120, 240, 480};
  /// The item's entry in its chain's table; 0 for any other chain, or a level beyond the table.
  static int ValueOf(const ItemDataBase& item);

  // The looks of an item's picture, as values of `Image::grey`.
  static constexpr bool DefaultMaterial = false, GrayMaterial = true, GrayMaterial1 = true;

  /// The overlays of a board item: 1 the bubble, 2 the cobweb, 3 to 5 the cartons.
  std::vector<std::string> itemStaus;
  std::string QuestionMask;
  std::vector<std::string> HotFix;
  Template pfInQueueItem, pfItemDoneTask, pfSubTypeController, pfItemSourceController;
  /// By `ITEM_EFFECT`.
  std::vector<Template> ItemsEffect;
  std::vector<std::string> EffectItemHightLightBlue;
  /// The skins of the customers of main and of daily orders; the last of each is the event pass's.
  std::vector<std::string> SDACustomer, SDACustomerDaily;
  Ref<tavora::BoardController> BoardController;
  // Whether these orders were done when the scene started.
  bool IsDoneTask0_1_12 = false, IsDoneTask0_1_8 = false, IsDoneTask0_1_9 = false;
  bool IsDoneTask0_1_4 = false, IsDoneTask0_1_16 = false, IsDoneTask1_5_1 = false;

  bool CanEffectItemHightLightBlue(const std::string& ID) const;
  const std::string& GetSkeletonDataAssetCustomer(int ID) const;
  const std::string& GetSkeletonDataAssetCustomerDaily(int ID) const;
  /// Empty when `HotFix` lacks it.
  std::string GetHotFixSprite(const std::string& ID) const;
  const std::string& GetIconSprite(const std::string& /*ID*/) const { return QuestionMask; }
  /// No item has a skeletal icon.
  Template GetPfSpine(const std::string& /*ID*/) const { return {}; }

  // Tutorial templates by address; empty when the game has none there.
  static Template GetConversationStory();
  static Template GetConversationStoryEvent();
  static Template GetTutorialCoreLoop();
  static Template GetTutorialCoreLoopEvent();
  static Template GetSimpleTutorialCanvas();
  static Template GetMergeTutorialCanvas(int Index);
  static Template GetMergeTutorialEventCanvas(int Index);
  static Template GetMergeTutorialEventHalloweenCanvas(int Index);

 private:
  void Start() override;
};

}  // namespace tavora
