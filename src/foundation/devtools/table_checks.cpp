#include "foundation/devtools/table_checks.h"

#include "engine/assets/assets.h"
#include "foundation/core/utils.h"

namespace tavora {
namespace {

constexpr int kTotalWeight = 100;

// Unlike the game's own record, this one tells a missing list from an empty one.
struct OrderRow {
  std::string TaskID;
  std::optional<std::vector<KeyValue>> CompleteCondition, Rewards;
  JSON_FIELDS(TaskID, CompleteCondition, Rewards)
};

struct DailyOrderRow {
  OrderRow GameTask;
  JSON_FIELDS(GameTask)
};

struct OrderNotes {
  const char *condition, *noConditions, *reward, *noRewards;
  bool mayPayCoins;
};

constexpr OrderNotes kMainOrder{"CheckValidTask CompleteCondition ItemID", "Error CompleteCondition NULL ",
                                "CheckValidTask Reward ItemID", "Error Reward NULL ", false};
constexpr OrderNotes kDailyOrder{"CheckValidTask DailyTask CompleteCondition ItemID",
                                 "Error DailyTask CompleteCondition NULL ", "CheckValidTask DailyTask Reward ItemID",
                                 "Error DailyTask Reward NULL ", true};

void CheckOrder(const OrderRow& order, const OrderNotes& notes) {
  const CheckValidItemdatabase& items = CheckValidItemdatabase::Instance();
  if (!order.CompleteCondition) LogError("{}{}", notes.noConditions, order.TaskID);
  for (const KeyValue& condition : order.CompleteCondition.value_or(RewardList{}))
    items.CheckValidDataBase(condition.Key, notes.condition);
  if (!order.Rewards) LogError("{}{}", notes.noRewards, order.TaskID);
  for (const KeyValue& reward : order.Rewards.value_or(RewardList{}))
    if (!notes.mayPayCoins || reward.Key != "Coin") items.CheckValidDataBase(reward.Key, notes.reward);
}

}  // namespace

bool CheckValidItemdatabase::CheckValidDataBase(const std::string& ItemID, const std::string& noteCheck) const {
  if (FindBy(ItemDataBases, &ItemDataBase::ID, ItemID)) return true;
  LogError("{}Invalid ItemID {}", noteCheck, ItemID);
  return false;
}

void CheckValidItemdatabase::Start() {
  BecomeInstance();
  ItemDataBases = json::Parse<std::vector<ItemDataBase>>(Assets().Table("Item_Data"));
  for (const ItemDataBase& item : ItemDataBases) Check(item);
  LogInfo("Passs Check ItemDataBase");
  CheckValidTask::Instance().CheckData();
}

void CheckValidItemdatabase::Check(const ItemDataBase& item) const {
  if (!item.MergeID.empty() && item.MergeID != "0") CheckValidDataBase(item.MergeID, "MergeID ");
  CheckDrops(item, item.DropItem, item.DropItemPoint, "DropItem ", "DropItemPoint ");
  std::int64_t weight = 0;
  for (const KeyValue& drop : item.DropItem) weight += drop.GetValueToInt();
  if (!item.DropItem.empty() && weight != kTotalWeight) LogError("Invalid {0} DropItemPoint Total", item.ID);
  CheckDrops(item, item.SubTypeDrop, item.SubTypeDropPoint, "SubTypeDrop ", "SubTypeDropPoint ");
  if (!item.DropItemLastID.empty() && item.DropItemLastID != "999_999_999")
    CheckValidDataBase(item.DropItemLastID, "DropItemLastID ");
}

void CheckValidItemdatabase::CheckDrops(const ItemDataBase& item, const std::vector<KeyValue>& drops,
                                        const std::vector<KeyValue>& countdowns, const char* dropsName,
                                        const char* countdownsName) const {
  for (const KeyValue& drop : drops) {
    CheckValidDataBase(drop.Key, dropsName);
    if (countdowns.empty())
      LogError("Invalid NO DropItemPoint ItemID {}", item.ID);
    else if (!FindBy(countdowns, &KeyValue::Key, drop.Key))
      LogError("Invalid {} {}NOT CONTAIN ItemID {}", item.ID, countdownsName, drop.Key);
  }
  for (const KeyValue& countdown : countdowns) CheckValidDataBase(countdown.Key, countdownsName);
}

void CheckValidTask::CheckData() {
  for (const OrderRow& order : json::Parse<std::vector<OrderRow>>(Assets().Table("task_data")))
    CheckOrder(order, kMainOrder);
  LogInfo("Pass CheckValidTask ");
  for (const DailyOrderRow& daily : json::Parse<std::vector<DailyOrderRow>>(Assets().Table("DailyTask")))
    CheckOrder(daily.GameTask, kDailyOrder);
  LogInfo("Pass CheckValidTask DailyTask");
}

}  // namespace tavora
