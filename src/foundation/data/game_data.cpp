#include "foundation/data/game_data.h"

#include "board/items/ingame_item_data.h"
#include "engine/core/strings.h"
#include "foundation/core/utils.h"
#include "progression/decoration/decoration_state.h"

namespace tavora {

namespace {

// A record of the last version kept the daily orders' UTC stamps apart, as {TaskID, stamp as text}; they join their
// orders as the record is read, and the list is not written again.
void ReadSeparateDailyOrderStamps(json::Archive& archive, std::vector<DailyOrder>& orders) {
  std::vector<KeyValue> stamps;
  archive.Member("ListCurrentDailyTasksUtc", stamps);
  for (const KeyValue& stamp : stamps)
    if (DailyOrder* order = FindBy(orders, &DailyOrder::Key, stamp.Key))
      if (!order->Value.HasUtc()) order->Value.utc = ParseNumber<double>(stamp.Value).value_or(0);
}

}  // namespace

// The order is the file's.
void GameData::Fields(json::Archive& archive) {
  JSON_MEMBERS(archive, IIDOnBoard, IIDInInventory, ListInitItemIDs, ListItemInQueue, CurrentTasks, DoneTasks,
               CheckFADoneTasks, CurrentUnlockItemLevel, Tutorials, decorationStates, collectibles, ListDiscoveryID,
               ListCurrentDailyTasks, ListDailyMission, EnergyTimeStamp, unlimitedEnergyTimeStamp, unlimitedEnergyTime,
               Level, Day, InventorySlot, SaveTime, userID, CurrentUnlockChest, PlayerTier, AdsSpeedUpTimeStamp,
               user_iap_value, BuyEnergyByGem, DailyMissionMilstone, TutorialsUnderWay, DayOfDailyReset,
               TutorialStepsUnderWay);
  if (archive.Reading()) ReadSeparateDailyOrderStamps(archive, ListCurrentDailyTasks);
}

}  // namespace tavora
