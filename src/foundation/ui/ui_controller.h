// The interface shell of a play scene: its corner groups, the idle hint, the links to the board's panels, and the
// operations that grant a reward and fly it.
#pragma once

#include "engine/core/singleton.h"
#include "engine/core/template.h"
#include "foundation/data/game_data.h"

namespace tavora {

class Animator;
class InfoDetailController;
class InventoryPanelController;

class UIController : public Singleton<UIController> {
 public:
  /// Any may be absent.
  Ref<Animator> AniRight, AniBotRight, AniBotLeft, AniTopRight, AniLeft;
  Ref<tavora::InventoryPanelController> InventoryPanelController;
  Ref<tavora::InfoDetailController> InfoDetailController;
  Template ListItemInfoPanelController;
  /// The place of the reward queue's button; set on the board only.
  Ref<Node> tfInQueue;
  /// Set in the restaurant only.
  Ref<Node> goBtnPlay;
  Template energyPanelTemplate, DiscoveryRewardsTemplate;
  /// Hidden by full-screen panels while they are open; may be absent.
  Ref<Node> GridObject;
  /// The idle hint; may be absent.
  Ref<Node> handObj;
  Ref<Node> flights;
  /// The number of chain lists open.
  int countListItem = 0;

  void SetUpUI() { ShowAllMainMenuUI(false); }
  void ShowAllMainMenuUI(bool ignoreTopMenu);
  void HideAllMainMenuUI(bool ignoreTopMenu);
  void ShowLeft() { Play(AniLeft, "LeftOn"); }
  void HideLeft() { Play(AniLeft, "LeftOff"); }
  void ShowRight() { Play(AniRight, "RightOn"); }
  void HideRight() { Play(AniRight, "RightOff"); }
  void ShowBottomLeft() { Play(AniBotLeft, "BottomLeftOn"); }
  void HideBottomLeft() { Play(AniBotLeft, "BottomLeftOff"); }
  void ShowBottomRight() { Play(AniBotRight, "BottomRightOn"); }
  void HideBottomRight() { Play(AniBotRight, "BottomRightOff"); }
  void ShowTopRight() { Play(AniTopRight, "TopLeftOn"); }
  void HideTopRight() { Play(AniTopRight, "TopLeftOff"); }

  /// Opens the chain list of an item id.
  void ShowLisItemByItemTypeID(const std::string& ID);
  void CountListItem(int amount);
  /// Null clears the info bar.
  void OnShowInfo(const ItemRecord& iid);
  void ShowBuyEnergy();
  void ShowDiscoveryReward(const std::string& ItemID, int Level);

  // These grant at once and then fly (ui_controller_rewards.cpp). None saves.
  /// Level tasks pay nothing here.
  void SpawnTaskReward(const GameTask& gameTask, Node* tf);
  /// What `SpawnTaskReward` does for an order, for any list. `tag` ends the sources of its coin and gem entries.
  void SpawnRewards(const RewardList& rewards, const Node& from, const std::string& tag = "Task");
  void SpawnReward(const std::string& rewardID, const Node& spawnPosition, bool ajustSpawnPos);
  void SpawnRewardCoin(int value, const Node& spawnPosition, bool ajustSpawnPos);
  void SpawnRewardGem(int value, const Node& spawnPosition, bool ajustSpawnPos);
  void SpawnRewardEnergy(int value, const Node& spawnPosition, bool ajustSpawnPos);
  /// Queues the item whatever its chain.
  void SpawnItemReward(const std::string& rewardID, const Node& spawnPosition, bool ajustSpawnPos);
  /// Grants nothing.
  void SpawnRewardExp(const Node& spawnPosition, bool ajustSpawnPos);
  Ref<Node> GetFlyAnimationTarget(int TypeItemID) const;
  /// Where queued items fly: the queue's button on the board, else the play button.
  Ref<Node> QueueTarget() const { return tfInQueue ? tfInQueue : goBtnPlay; }

 private:
  void Start() override;
  void Update() override;
  static void Play(const Ref<Animator>& group, const char* state);

  /// The game time of the last touch.
  double instructionTime = 0;
};

/// Opens the energy purchase, which follows up with an offer when it closes.
void OpenEnergyPurchase(const Template& panel);

}  // namespace tavora
