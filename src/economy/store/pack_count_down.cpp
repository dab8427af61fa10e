#include "economy/store/pack_count_down.h"

#include <cmath>

#include "economy/offers/offer_clock.h"
#include "economy/store/purchase_button.h"
#include "engine/engine.h"
#include "foundation/core/clock.h"
#include "foundation/core/tool_helper.h"

namespace tavora {

void PackCountDown::OnEnable() {
  if (canUpdatepackId) TakeProductId(GetNode(), packId);
}

// One end for every countdown of a pack, which reads the clock at each pass: a popup agrees with the icon.
void PackCountDown::Start() {
  StartAsync(
      CountDownTo(IAPPackHelper::OfferEnd(packId, shouldResetPackCountdown), coundownText, [root = countDownRoot] {
        if (root) root->SetActive(false);
      }));
}

}  // namespace tavora
