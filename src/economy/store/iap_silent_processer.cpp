#include "economy/store/iap_silent_processer.h"

#include "economy/offers/pack_stater_data.h"
#include "economy/offers/relax_corner_controller.h"
#include "economy/store/iap_pack_helper.h"
#include "economy/store/purchases.h"
#include "engine/engine.h"
#include "foundation/core/message_manager.h"
#include "foundation/rewards/reward_flights.h"

namespace tavora {

void IAPSilentProcesser::Start() {
  Purchases().onGranted.Subscribe(*this, [](const Product& product) {
    if (product.id == product_id::kRelaxCanvas) RelaxCornerController::CountRestBought();
    PackStaterData::MarkBought(product.id);
  });
  StartRoutine(Process());
  Purchases().Open();
}

Routine IAPSilentProcesser::Process() {
  co_await Seconds(1);
  for (;;) {
    if (canProcessIAP)
      for (const Product& product : std::exchange(iapPacks, {}))
        Guarded("granting a purchase", [&] { Grant(product); });
    co_await NextFrame();
  }
}

void IAPSilentProcesser::Grant(const Product& product) {
  // The rest of the relax corner pays what the corner would have paid.
  const auto pack =
      product.id == product_id::kRelaxCanvas ? RelaxCornerController::RestPack() : IAPPackHelper::GetPack(product.id);
  // Left unfinished, so that a version which knows the pack can still pay it.
  if (!pack) return LogError("No pack for the purchased product {}", product.id);
  const GrantVariant variant{.tag = "iap", .entryEnergyRefreshes = true, .itemEnergyRefreshes = true};
  if (!Purchases().Grant(product, *pack, product.id, variant)) return;
  LogPurchase(product);
  // No reward popup will bring the screen up to date.
  Send(RuxMessageType::OnDataChange);
  RefreshQueueButton();
}

}  // namespace tavora
