/*
 * Sends a gift code to the back-end and turns its reply into a gift for one callback or a refusal
 * for the other. Without a core object neither is called.
 */
#include "sdk/apps/validator_gift_code.h"

#include "sdk/core/vek_core_base.h"
#include "sdk/wire/app_models.h"

namespace tavora::vek {

void ValidatorGiftCode::RedeemGiftCode(const std::string& giftCode, TextCallback successCallback,
                                       ErrorCallback errorCallback, const std::string& attempt) {
  VekCoreBase* core = VekCoreBase::GetInstance();
  if (!core) return;
  // A callback that does nothing lets every path below call it unchecked.
  if (!errorCallback) errorCallback = [](std::int64_t, const std::string&) {};
  if (Trim(giftCode).empty()) {
    LogError("giftCode is null or empty!!");
    return errorCallback(kBlankCode, "giftCode is blank!!");
  }
  const auto onReply = [=](const std::optional<GiftCodeResult>& reply) {
    try {
      // An absent reply makes value() throw, so it ends in the handler below, as a throwing
      // successCallback does.
      if (reply.value().code == GiftCodeResult::kRefused)
        return errorCallback(reply->result.reason, reply->result.message);
      if (successCallback) successCallback(reply->result.gift);
    } catch (const std::exception& failure) {
      core->LogException(failure);
      errorCallback(status::kHandlingFailed, "Server error!");
    }
  };
  const std::string url =
      attempt.empty() ? ApiUrl(Domains().domainVek, "/api/giftcode/sdk/check/{0}", giftCode)
                      : ApiUrl(Domains().domainVek, "/api/giftcode/sdk/check/{0}?attempt={1}", giftCode, attempt);
  core->Send<GiftCodeResult>(core->Get(url), onReply, errorCallback);
}

}  // namespace tavora::vek
