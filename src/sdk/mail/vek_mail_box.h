// The mails that the back-end keeps for the player.
#pragma once

#include "sdk/core/facade.h"
#include "sdk/wire/mail_models.h"

namespace tavora::vek {

/// Every call needs the login, and any callback may be missing. A reply that cannot be read arrives as no record.
struct VekMailBox {
  using MailNumnberInfo = vek::MailNumnberInfo;

  /// A reply that is not a number counts as 0.
  static void GetMailCount(std::function<void(std::int64_t)> onComplete, ErrorCallback errorCallback = nullptr);
  static void GetMailNumber(SuccessCallback<MailNumnberInfo> onComplete, ErrorCallback errorCallback = nullptr);
  static void GetMails(SuccessCallback<MailList> onComplete, const std::string& lang,
                       ErrorCallback errorCallback = nullptr);

  // The back-end's refusal of one of these is error 200 with no text.
  static void ReadMail(const std::string& mailId, Action onSuccess, ErrorCallback errorCallback = nullptr);
  static void SubmitInput(const std::string& mailId, const std::string& inputValue, Action onSuccess,
                          ErrorCallback errorCallback = nullptr);
  static void ActivatedTriggerPoint(const std::string& triggerPoint, Action onSuccess,
                                    ErrorCallback errorCallback = nullptr);
};

}  // namespace tavora::vek
