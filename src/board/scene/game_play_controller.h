// The board of the scene "Merge": builds it from the save record, runs its one-second work and starts the tutorials
// that particular items bring.
#pragma once

#include "board/grid/board_controller.h"
#include "foundation/core/global_timer.h"

namespace tavora {

class NewTaskUIController;

class GamePlayController : public BoardController, public HasInstance<GamePlayController>, public ITimer {
 public:
  Ref<tavora::NewTaskUIController> NewTaskUIController;
  /// Carries an `InventoryHolder`.
  Ref<Node> BtnInventory;
  Template HourglassCanvas;
  /// The reward queue's button, while there is one.
  Ref<Node> goInQueue;

  Routine InitGameBoard();
  using BoardController::SpawnItemController;
  IItem* SpawnItemController(ItemRecord iid, IHolder& ih, Vec2 position) override;
  /// Takes the next scripted drop of a family of sources, such as "1_2"; empty when there is none.
  std::string GetInitItemID(const std::string& RootID);
  /// Creates, refreshes or hides the reward queue's button.
  void InitInQueueItem();
  void EnableAllChestCanOpen(bool enable);
  /// Offers an hourglass, unless some generator still has charges.
  void CheckShowOfferHourglass();
  void OnShowInfo(ItemRecord iid) override;
  void OnReShowInfo(ItemRecord iid) override;
  void OnTick() override;
  void OnAddTime(int) override {}

  // Tutorials (game_play_controller_tutorials.cpp).
  void Spawn202_4_5();
  /// Teaches the inventory when the board is full and nothing merges.
  void CheckPassiveInventoryTutorial();
  IItem* GetAnItemCanDropIntoInventory() const;

 private:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  /// Answers the records that found no cell of their own.
  ItemRecords PlaceSavedItems();
  void FinishBuilding(const ItemRecords& homeless);
  void RerangeIHChildIndex();
  void StartTutorialsFor(const IngameItemData& iid);
  bool CanDropIntoInventory(const IItem& item) const;
};

}  // namespace tavora
