#include "sdk/mail/vek_mail_box.h"

namespace tavora::vek {
namespace {

bool IsOne(const std::string& text) { return ParseWholeNumber<int>(text) == 1; }

void Report(std::string url, Action onSuccess, const ErrorCallback& errorCallback) {
  SendGet(std::move(url), Acknowledgement(IsOne, std::move(onSuccess), errorCallback), errorCallback);
}

}  // namespace

void VekMailBox::GetMailCount(std::function<void(std::int64_t)> onComplete, ErrorCallback errorCallback) {
  const auto onReply = [onComplete = std::move(onComplete)](const std::string& text) {
    if (onComplete) onComplete(ParseWholeNumber<std::int64_t>(text).value_or(0));
  };
  SendGet(GameUrl("/api/mail/count/all"), onReply, std::move(errorCallback));
}

void VekMailBox::GetMailNumber(SuccessCallback<MailNumnberInfo> onComplete, ErrorCallback errorCallback) {
  const auto onReply = [onComplete = std::move(onComplete)](const std::optional<MailNumnberInfo>& numbers) {
    try {
      if (onComplete) onComplete(numbers);
    } catch (const std::exception& failure) {
      VekCoreBase::GetInstance()->LogException(failure);
    }
  };
  SendGet<MailNumnberInfo>(GameUrl("/api/mail/mailnumber"), onReply, std::move(errorCallback));
}

void VekMailBox::GetMails(SuccessCallback<MailList> onComplete, const std::string& lang, ErrorCallback errorCallback) {
  SendGet<MailList>(GameUrl("/api/mail/all?lang={0}", lang), std::move(onComplete), std::move(errorCallback));
}

void VekMailBox::ReadMail(const std::string& mailId, Action onSuccess, ErrorCallback errorCallback) {
  Report(GameUrl("/api/mail/read/{0}", mailId), std::move(onSuccess), errorCallback);
}

void VekMailBox::SubmitInput(const std::string& mailId, const std::string& inputValue, Action onSuccess,
                             ErrorCallback errorCallback) {
  Report(GameUrl("/api/mail/processInput/{0}?inputValue={1}", mailId, inputValue), std::move(onSuccess), errorCallback);
}

void VekMailBox::ActivatedTriggerPoint(const std::string& triggerPoint, Action onSuccess, ErrorCallback errorCallback) {
  Report(GameUrl("/api/mail/activated/{0}", triggerPoint), std::move(onSuccess), errorCallback);
}

}  // namespace tavora::vek
