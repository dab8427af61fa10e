#include "economy/store/pack_count_down.h"

#include <cmath>

#include "economy/offers/offer_clock.h"
#include "economy/store/purchase_button.h"
#include "engine/engine.h"
#include "foundation/core/tool_helper.h"

namespace tavora {

void PackCountDown::OnEnable() {
  if (canUpdatepackId) TakeProductId(GetNode(), packId);
}

void PackCountDown::Start() {
  const auto pack = IAPPackHelper::GetPack(packId);
  const int life = pack ? pack->packLifeTime : 0;
  const std::string key = IAPPackHelper::GetTimeStampKey(packId);
  double left = life;
  if (Prefs().HasKey(key)) left -= std::max(0.0, ToolHelper::ConvertToUnixTimeNow() - Prefs().GetFloat(key));
  if (shouldResetPackCountdown && life > 0) {
    left = std::fmod(left, life);
    if (left <= 0) left += life;
  }
  packLifeTime = static_cast<float>(std::max(0.0, left));
  // Not a timed routine: on a tab that was hidden for a while, the label would stand still for good.
  StartAsync(CountDown());
}

Routine PackCountDown::CountDown() {
  for (; packLifeTime > 0; --packLifeTime) {
    coundownText->SetText(ClockText(packLifeTime));
    co_await Seconds(1);
  }
  countDownRoot->SetActive(false);
}

}  // namespace tavora
