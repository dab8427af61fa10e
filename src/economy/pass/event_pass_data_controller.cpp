/*
 * Loads the season and level tables, and fills in a default where the season leaves its level or
 * length at 0. It also listens for granted purchases, so a gold pass is opened whichever screen is
 * showing.
 */
#include "economy/pass/event_pass_data_controller.h"

#include "economy/pass/gold_pass.h"
#include "economy/store/iap_pack_helper.h"
#include "economy/store/purchases.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/tables.h"

namespace tavora {
namespace {

constexpr int kDefaultOpeningLevel = 8;
constexpr int kDefaultSeasonSeconds = 20 * kSecondsPerDay;

}  // namespace

// A purchase may complete when the screen that sold it is long gone, even at the next launch.
void EventPassDataController::OnRegistration() {
  Purchases().onGranted.Subscribe(*this, [](const Product& product) {
    if (product.id == product_id::kGoldPass) GrantGoldPass();
  });
}

void EventPassDataController::LoadDefaultEventPassData() { eventPassData = Load(tables::kPassSeason); }

int EventPassDataController::GetLevelOpenEvent() const {
  // Just 0 counts as unset, so a negative level in the table would be passed on as it stands.
  return eventPassData.level == 0 ? kDefaultOpeningLevel : eventPassData.level;
}

int EventPassDataController::GetTimeForLimitEvent() const {
  return eventPassData.time == 0 ? kDefaultSeasonSeconds : eventPassData.time;
}

void ItemEventPassDataController::LoadDefaultItemEventPassData() {
  itemEventPassDataDefaults = Load(tables::kPassLevels, Store().Links());
}

}  // namespace tavora
