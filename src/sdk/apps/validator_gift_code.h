// Checks a gift code at the back-end.
#pragma once

#include "sdk/core/vek_core_base.h"

namespace tavora::vek {

struct ValidatorGiftCode {
  /// The code of a blank gift code, which is not sent.
  static constexpr int kBlankCode = 4;

  /// `successCallback` gets the gift's text, `errorCallback` a code and a message for the log: a refusal's reason
  /// (`GiftCodeResult`), `kBlankCode`, or the request's status; `status::kHandlingFailed` when `successCallback`
  /// throws. An `attempt` names this try, so that the same try may ask again for a gift it never kept.
  static void RedeemGiftCode(const std::string& giftCode, TextCallback successCallback, ErrorCallback errorCallback,
                             const std::string& attempt = "");
};

}  // namespace tavora::vek
