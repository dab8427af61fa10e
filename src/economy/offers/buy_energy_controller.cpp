/*
 * Sells energy for gems or a video, and decides on closing whether to offer gems next. `Start`
 * sets the price from the count of gem purchases, and `SetUpData` chooses between the watch and
 * wait buttons. Both purchases end in `OnBuyIapComplete`, which closes through `OnHide`.
 */
#include "economy/offers/buy_energy_controller.h"

#include "board/items/item_ids.h"
#include "economy/ads/ads_controller.h"
#include "economy/ads/video_placements.h"
#include "economy/offers/starter_pack_icon.h"
#include "economy/shop/shop_panel_controller.h"
#include "economy/shop/shop_rules.h"
#include "engine/engine.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/rewards/reward_panel_controller.h"
#include "foundation/ui/tutorial_start.h"
#include "progression/orders/daily_missions_controller.h"

namespace tavora {
namespace {

constexpr int kFirstPrice = 5;
constexpr int kMostDoublings = 6;
constexpr int kFirstLevelWithOffer = 5;

void GrantEnergy(int amount, const std::string& source) {
  Store().AddEnergy(amount, false);
  FirebaseServiceController::Instance().LogEarn("energy", amount, source);
}

}  // namespace

void BuyEnergyController::Start() {
  // No purchase gives 5, three give 5 << 3 = 40, and six or more stay at 5 << 6 = 320. The clamp
  // also keeps a negative count out of the shift, where it would be undefined.
  cost = kFirstPrice << std::clamp(Store().GetGameData().BuyEnergyByGem, 0, kMostDoublings);
  txtGem->SetText(fmt::format("x{}", cost));
  SetUpData();
  isTutorial = StartTutorialOnce("FirstBuyEnergy", FirstBuyEnergyTutorialTemplate);
}

void BuyEnergyController::SetUpData() {
  const bool can = CanWatch(adsName);
  watchAdsBtn->SetActive(can);
  waitBtn->SetActive(!can);
  freeQuotaLeft->SetText(ViewsLeft(adsName));
  if (can) return LogVideoOffered(adsName);
  // When the wait ends, `SetUpData` runs again and swaps the wait button for the watch button.
  StartRoutine(AwaitVideo(adsName, countDownText, [this] { SetUpData(); }));
}

void BuyEnergyController::OnBtngemClick() {
  if (!Spend(Currency::Gem, cost, "gem_spend_energy_buy")) {
    // Nothing has been granted at this point. The flag stays set for the life of the popup, so
    // closing it later does not add the gem offer to the shop.
    isClickOpenShop = true;
    return OpenShop(shop_tab::kGems);
  }
  GrantEnergy(kEnergyForGems, "energy_earn_gem");
  ++Store().GetGameData().BuyEnergyByGem;
  CountMission(Mission::BuyEnergy);
  // Saved after the energy is added and the counter raised, so that the save can take in both.
  Store().SaveData(false);
  RewardPanelController::Spawn(rewardPanelTemplate, PackOf(item_id::kEnergyJar));
  OnBuyIapComplete();
}

void BuyEnergyController::ClickWatchAd() {
  // `grant` captures nothing of the popup and so does not depend on it; the work that needs the
  // popup is kept in `present`.
  Ads().WatchVideo({.placement = adsName,
                    .grant = [] { GrantEnergy(kEnergyForVideo, "energy_earn_ads"); },
                    .asker = this,
                    .present =
                        [this] {
                          RewardPanelController::Spawn(rewardPanelTemplate, PackOf("Energy", kEnergyForVideo));
                          OnBuyIapComplete();
                        }});
}

void BuyEnergyController::OnBuyIapComplete() {
  // Must come before `OnHide`, which reads this flag to decide on the offer.
  actionAfterClose = false;
  OnHide();
}

void BuyEnergyController::OnHide() {
  if (!CloseOffer(GetNode())) return;
  if (actionAfterClose && Store().Level() >= kFirstLevelWithOffer && !isTutorial && !isClickOpenShop) OfferGems();
}

}  // namespace tavora
