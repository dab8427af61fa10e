/*
 * Keeps the daily packs' icon up to date, and closes their panel, with or without going on to the
 * shop. The three messages subscribed to in `Start` reach `PackUpdate` through `Handle`, and it
 * renews countdown, packs and visibility together, so it can be run repeatedly.
 */
#include "economy/offers/daily_offer_icon.h"

#include "economy/offers/offer_clock.h"
#include "economy/shop/shop_panel_controller.h"
#include "economy/shop/shop_rules.h"
#include "engine/engine.h"
#include "foundation/core/message_manager.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/popup.h"

namespace tavora {
namespace {

constexpr int kFirstLevel = 5;
constexpr int kFourFromLevel = 22, kSixFromLevel = 42;
constexpr float kSecondsBeforeShop = 0.3f;

}  // namespace

void DailyOfferIcon::Start() {
  MessageManager::Instance().AddSubcriber(RuxMessageType::OnLoadingCompleted, *this);
  MessageManager::Instance().AddSubcriber(RuxMessageType::OnBuyDailyPack, *this);
  // The day's packs are rolled when the day turns.
  MessageManager::Instance().AddSubcriber(RuxMessageType::OnNewDay, *this);
}

void DailyOfferIcon::PackUpdate() {
  // The earlier countdown is stopped first, or two routines would write to the same text.
  countdown.Stop();
  countdown = StartAsync(CountDownTo(DailyPackPools::NextChange(), countdownText, nullptr));
  psd = DailyPackPools{{pool1, pool2, pool3}, kFourFromLevel, kSixFromLevel}.Today();
  const bool onOffer = Store().Level() >= kFirstLevel && CheckCanBuyone();
  // Hiding applies to both kinds of icon, but showing skips the board's, whose node is left as it
  // is.
  if (!onOffer || !isInGameMerge) go->SetActive(onOffer);
}

bool DailyOfferIcon::CheckCanBuyone() const {
  if (!psd.HasUnbought()) return false;
  LogInfo("UcanBuy1");
  return true;
}

void DailyPackPanelController::OnHide() { ClosePopup(GetNode(), kSlowCloseSeconds); }

void DailyPackPanelController::OnBtnShopClick() {
  // The shop follows only when `ClosePopup` returns true. The delayed call captures nothing, so it
  // does not need the panel to exist by then.
  if (ClosePopup(GetNode(), kSlowCloseSeconds)) Invoke(RealSeconds(kSecondsBeforeShop), [] { OpenShop(""); });
}

}  // namespace tavora
