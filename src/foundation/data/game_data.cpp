#include "foundation/data/game_data.h"

#include "board/items/ingame_item_data.h"
#include "progression/decoration/decoration_state.h"

namespace tavora {

// The order is the file's.
void GameData::Fields(json::Archive& archive) {
  JSON_MEMBERS(archive, IIDOnBoard, IIDInInventory, ListInitItemIDs, ListItemInQueue, CurrentTasks, DoneTasks,
               CheckFADoneTasks, CurrentUnlockItemLevel, Tutorials, decorationStates, collectibles, ListDiscoveryID,
               ListCurrentDailyTasks, ListDailyMission, EnergyTimeStamp, unlimitedEnergyTimeStamp, unlimitedEnergyTime,
               Level, Day, InventorySlot, SaveTime, userID, CurrentUnlockChest, PlayerTier, AdsSpeedUpTimeStamp,
               user_iap_value, BuyEnergyByGem, DailyMissionMilstone, TutorialsUnderWay, DayOfDailyReset,
               EnergyTimeStampUtc, unlimitedEnergyTimeStampUtc, ListCurrentDailyTasksUtc, TutorialStepsUnderWay);
}

}  // namespace tavora
