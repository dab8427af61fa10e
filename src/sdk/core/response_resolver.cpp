/*
 * Holds the decoders that need more than a generic parse: checked text, the login defaults and the
 * mailbox array, and the error line for a body that could not be read.
 */
#include "sdk/core/response_resolver.h"

#include "engine/core/demangle.h"
#include "engine/core/strings.h"
#include "sdk/core/constants.h"
#include "sdk/wire/json_helper.h"

namespace tavora::vek {

std::string StringFormatter::Deserialize(const std::string& bytes) const {
  // Malformed bytes do not survive decoding and encoding unchanged, so a difference marks them.
  return EncodeUtf8(DecodeUtf8(bytes)) == bytes ? bytes : "";
}

template <>
LoginResponse DefaultRecord() {
  // A reply too short to reach these fields keeps the current constants instead of zeros.
  const Constants& constants = Constants::Current();
  return {.logBatchSize = constants.LogBatchSize,
          .delayTimeSendScore = constants.DelayTimeSendScore,
          .delaySendTimePlay = constants.DelaySendTimePlay};
}

std::optional<MailList> Formatters::MailBoxItemFormatter::Deserialize(const std::string& bytes) const {
  return bytes.empty() ? MailList{} : JsonHelper::ArrayFromJson<MailBoxItem>(bytes);
}

void VekSerializer::LogFailure(const std::type_info& type, const std::exception& failure) {
  LogError("Failed to VekSerializer Deserialize {} error: ${}", Demangled(type.name()), failure.what());
}

}  // namespace tavora::vek
