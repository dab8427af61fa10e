/*
 * Builds the outgoing store and mail links and hands them to the platform. The support mail
 * gathers player, device and version details into a subject, encodes subject and body, and only
 * then joins them to the mail link, so the link's own `?`, `&` and `=` stay readable as
 * separators.
 */
#include "foundation/settings/support_links.h"

#include <cctype>

#include "economy/ads/player_classify_controller.h"
#include "engine/assets/localization.h"
#include "engine/host/device.h"
#include "engine/io/settings.h"
#include "foundation/data/data_controller.h"
#include "platform/links.h"

namespace tavora {
namespace {

struct SupportSettings {
  std::string supportMail;
  JSON_FIELDS(supportMail)
};

// So that a device model or a translation can neither cut the link short nor add a field to it.
std::string PercentEncoded(std::string_view text) {
  std::string encoded;
  // Works on UTF-8 bytes, not characters: a space becomes %20 and é becomes %C3%A9. The unsigned
  // type matters, because isalnum is undefined for negative values other than EOF.
  for (const unsigned char c : text) {
    const bool plain =
        (c < 0x80 && std::isalnum(c)) || std::string_view("-_.~:").find(static_cast<char>(c)) != text.npos;
    encoded += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return encoded;
}

}  // namespace

void OpenStorePage() { OpenStoreLink(StoreLink(Device().applicationId)); }

void OpenSupportMail(std::string_view separator) {
  const DeviceInfo& device = Device();
  // Argument 0 is the separator, reused between the fields. With "___" the subject ends like
  // `___model___1.2___Type:x`; underscores pass through the encoding unchanged.
  const std::string subject = fmt::format(
      "{1} Feedback_id_{2}{0}{3}{0}{4}{0}{5}{0}Type:{6}", separator, device.productName, Store().GetGameData().userID,
      device.uniqueId, device.model, device.applicationVersion, PlayerClassifyController::Instance().GetPlayerType());
  Service<Links>().OpenURL(fmt::format("mailto:{}?subject={}&body={}", ReadSettings<SupportSettings>().supportMail,
                                       PercentEncoded(subject), PercentEncoded(Tr("setting_contactus_detail"))));
}

}  // namespace tavora
