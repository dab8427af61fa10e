/*
 * Asks the server for its UTC clock and turns the tick count in the reply into a `DateTime`.
 */
#include "sdk/apps/vek_time.h"

#include "sdk/core/vek_core_base.h"
#include "sdk/wire/ticks.h"

namespace tavora::vek {

void VekTime::GetUTCTime(std::function<void(DateTime)> onSuccess, TextCallback onFail) {
  VekCoreBase* core = VekCoreBase::GetInstance();
  if (!core) return;
  const auto onReply = [onSuccess = std::move(onSuccess), onFail](const std::string& text) {
    const auto ticks = ParseNumber<std::int64_t>(text);
    if (!ticks) return;
    // Covers `onSuccess` too: what the caller's own callback throws also ends in `onFail`.
    try {
      const DateTime time = FromTicks(*ticks);
      if (onSuccess) onSuccess(time);
    } catch (const std::exception& failure) {
      if (onFail) onFail(failure.what());
    }
  };
  core->Send(core->Get(ApiUrl(Domains().domainVek, "/api/time/utctime")), onReply, WithoutStatus(onFail));
}

}  // namespace tavora::vek
