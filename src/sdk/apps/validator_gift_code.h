// Checks a gift code at the back-end.
#pragma once

#include "sdk/core/request_info.h"

namespace tavora::vek {

struct ValidatorGiftCode {
  /// `successCallback` gets the gift's text, `errorCallback` a message. A `successCallback` that throws is followed
  /// by `errorCallback`. An `attempt` names this try, so that the same try may ask again for a gift it never kept.
  static void RedeemGiftCode(const std::string& giftCode, TextCallback successCallback, TextCallback errorCallback,
                             const std::string& attempt = "");
};

}  // namespace tavora::vek
