#include "economy/shop/shop_rules.h"

#include <cmath>

#include "board/items/ingame_item_data.h"
#include "board/items/item_data_base.h"
#include "economy/ads/ads_controller.h"
#include "economy/offers/offer_clock.h"
#include "economy/shop/shop_panel_controller.h"
#include "engine/engine.h"
#include "foundation/core/audio_controller.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/resource_helper.h"
#include "foundation/core/tool_helper.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "platform/analytics.h"

namespace tavora {

bool Spend(Currency currency, int price, const std::string& source) {
  const bool gems = currency == Currency::Gem;
  if ((gems ? Store().Gem() : Store().Gold()) < price) return false;
  gems ? Store().AddGem(-price) : Store().AddGold(-price);
  FirebaseServiceController::Instance().LogSpend(gems ? "gem" : "coin", price, source);
  Send(RuxMessageType::OnDataChange);
  return true;
}

bool SpendInShop(Currency currency, int price, const std::string& source) {
  if (Spend(currency, price, source)) return true;
  PlaySound("sfx_error");
  ShopPanelController::TurnTo(currency == Currency::Gem ? shop_tab::kGems : shop_tab::kCoins);
  return false;
}

bool ExchangeGems(int gems, int coins, const std::string& spendSource, const std::string& earnSource) {
  if (!SpendInShop(Currency::Gem, gems, spendSource)) return false;
  Store().AddGold(coins);
  FirebaseServiceController::Instance().LogEarn("coin", coins, earnSource);
  // Skin cards, too, follow this message.
  Send(RuxMessageType::OnDataChange);
  return true;
}

void GrantShopItem(const ItemDataBase& item) {
  if (item.ItemTypeID == item_chain::kEnergy) return Store().AddEnergy(ResourceHelper::ValueOf(item), false);
  Store().AddItemInQueue(std::make_shared<IngameItemData>(item.ID), true);
}

Pack PackOf(const std::string& key, int count) { return {.Items = {{key, std::to_string(count)}}}; }

bool CanWatch(const std::string& placement) { return Ads().CanShowAds(placement) && Ads().IsRewardVideoAdsReady(); }

bool CanWatchWithinQuota(const std::string& placement) {
  return Ads().CanShowAdsWithQuota(placement) && Ads().IsRewardVideoAdsReady();
}

int ViewsToday(const std::string& placement) {
  // Asking makes the counter forget an earlier day's views.
  Ads().CanShowAdsWithQuota(placement);
  return Ads().GetAdsDataByName(placement).adsCount;
}

int ViewsLeft(const std::string& placement) {
  return std::max(0, AdsController::GetAdsSettingByName(placement).adsQuota - ViewsToday(placement));
}

double CooldownEnd(const std::string& placement) {
  // The seconds are rounded down, so one more is sure to be past the end.
  return ToolHelper::ConvertToUnixTimeNow() + std::max(0, Ads().GetAdsCooldownSecond(placement)) + 1;
}

void LogVideoOffered(const std::string& placement) {
  Service<Analytics>().LogEvent("ads_show", {{"source", placement}});
}

Routine AwaitVideo(std::string placement, Ref<Text> label, Action then) {
  do {
    const double left = ViewsLeft(placement) > 0 ? Ads().GetAdsCooldownSecond(placement)
                                                 : std::ceil(NextMidnight() - ToolHelper::ConvertToUnixTimeNow());
    if (label) label->SetText(ClockText(left));
    co_await RealSeconds(1);
  } while (!CanWatch(placement));
  then();
}

bool CloseOffer(Node& popup) {
  if (!ClosePopup(popup, kSlowCloseSeconds)) return false;
  // A reward popup that has opened over this one still needs the flag.
  Store().showPopup = FindOpenPopup<PopupFrame>() != nullptr;
  return true;
}

}  // namespace tavora
