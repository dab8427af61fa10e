#include "economy/pass/event_pass_data_controller.h"

#include "economy/pass/gold_pass.h"
#include "economy/store/iap_pack_helper.h"
#include "economy/store/purchases.h"
#include "foundation/data/firebase_service_controller.h"

namespace tavora {
namespace {

constexpr int kDefaultOpeningLevel = 8;
constexpr int kDefaultSeasonSeconds = 20 * kSecondsPerDay;

/// Null for a sound table.
const char* FindFlaw(const std::vector<ItemEventPassDataDefault>& levels) {
  if (levels.size() != event_pass::kLevelCount) return "the wrong number of levels";
  int previous = 0;
  for (const ItemEventPassDataDefault& level : levels) {
    if (level.ticketRequire <= std::exchange(previous, level.ticketRequire)) return "requirements that do not rise";
    if (level.itemFree.items.empty() || level.itemVip.items.empty()) return "a level without a reward";
    if (level.itemVip.items.size() > event_pass::kMostPaidRewards) return "a level with too many paid rewards";
  }
  return nullptr;
}

}  // namespace

// A purchase may complete when the screen that sold it is long gone, even at the next launch.
void EventPassDataController::OnRegistration() {
  Purchases().onGranted.Subscribe(*this, [](const Product& product) {
    if (product.id == product_id::kGoldPass) GrantGoldPass();
  });
}

void EventPassDataController::LoadDefaultEventPassData() {
  eventPassData = FirebaseServiceController::Instance().GetEventPassData().Parse<EventPassData>();
}

int EventPassDataController::GetLevelOpenEvent() const {
  return eventPassData.level == 0 ? kDefaultOpeningLevel : eventPassData.level;
}

int EventPassDataController::GetTimeForLimitEvent() const {
  return eventPassData.time == 0 ? kDefaultSeasonSeconds : eventPassData.time;
}

void ItemEventPassDataController::LoadDefaultItemEventPassData() {
  const auto findFlaw = +[](const ItemEventPassDataDefaults& table) { return FindFlaw(table.ItemEventPass); };
  itemEventPassDataDefaults = FirebaseServiceController::Instance().GetItemEventPassData().Parse(findFlaw);
}

}  // namespace tavora
