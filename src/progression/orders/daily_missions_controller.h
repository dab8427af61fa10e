// The ten daily missions: their definitions, their progress, and the red dot.
#pragma once

#include "engine/core/singleton.h"
#include "foundation/data/key_value.h"

namespace tavora {

/// What each mission counts; the values are the missions' ids.
enum class Mission {
  Login = 1,
  TakeFreeOffer,
  SpendEnergy,
  Merge,
  FinishOrder,
  BuyEnergy,
  FreeItem,
  UseTimeSkip,
  BuySkin,
  BuyShopItem,
};

/// A row of "DailyMissions". Only the first reward is paid.
struct DailyMissionsData {
  int ID = 0;
  RewardList Rewards;
  int Count = 0;
  JSON_FIELDS(ID, Rewards, Count)
};

class DailyMissionsController : public Singleton<DailyMissionsController> {
 public:
  /// A mission's progress once its reward is taken.
  static constexpr int kClaimed = -1;
  static constexpr int kClaimsPerMilestone = 2;
  /// The milestones of a day, each paid once.
  static constexpr int kMilestones = 5;

  DailyMissionsController() { keepAcrossScenes = true; }

  std::vector<DailyMissionsData> Datas;

  void OnAddDailyMissionsDataValue(int ID, int value);
  const DailyMissionsData* GetDailyMissionsData(int ID) const;
  KeyValue* GetDailyMissionsSave(int ID);
  int Progress(int ID);
  bool CanClaim(int ID);
  int ClaimedCount() const;
  bool CanClaimMilestone() const;
  /// Starts a new day, which counts as a login. It does not save.
  void ReSetDailyMissions();
  /// Shows the red dot, and answers true, while something can be claimed.
  bool CheckNotification();
  void SetActiveNotification(bool active);

 private:
  void OnRegistration() override;
};

/// Short for counting a mission once.
void CountMission(Mission mission);

}  // namespace tavora
