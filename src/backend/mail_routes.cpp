// The mailbox's endpoints.
#include "backend/routes.h"

namespace tavora::backend {
namespace {

using vek::MailContentType;

// Builds the player's view of the mailbox afresh from the seed and what is stored for the player.
// Counting, listing and lookup all use this view, so a mail that is still hidden cannot be marked
// read or answered.
vek::MailList MailsOf(const Call& call) {
  const Mailbox& mailbox = call.player->mailbox;
  vek::MailList mails;
  for (const MailSeed& seed : call.seed.mails) {
    // A mail without a trigger point shows from the start; any other waits until
    // `ReachTriggerPoint` has stored its point.
    if (!seed.triggerPoint.empty() && !Holds(mailbox.triggerPoints, seed.triggerPoint)) continue;
    vek::MailBoxItem& mail = mails.emplace_back(seed.mail);
    mail.read = Holds(mailbox.read, mail.id);
    mail.used = mailbox.inputs.contains(mail.id);
    // Without a translation for the language asked for, the seed's own title and body stay.
    if (const auto text = seed.translations.find(call.request.Query("lang")); text != seed.translations.end()) {
      mail.title = text->second.title;
      mail.body = text->second.body;
    }
  }
  return mails;
}

// Returns a copy, so its callers record changes in the player's mailbox and not in the mail.
std::optional<vek::MailBoxItem> NamedMail(const Call& call) {
  const vek::MailList mails = MailsOf(call);
  const auto found = std::ranges::find(mails, call.arguments[0], &vek::MailBoxItem::id);
  return found == mails.end() ? std::nullopt : std::optional(*found);
}

Reply CountMails(Call& call) { return TextReply(std::to_string(MailsOf(call).size())); }

Reply CountMailsByType(Call& call) {
  const vek::MailList mails = MailsOf(call);
  const auto count = [&](MailContentType type) {
    return static_cast<int>(std::ranges::count(mails, type, &vek::MailBoxItem::type));
  };
  return JsonReply(vek::MailNumnberInfo{count(MailContentType::Normal), count(MailContentType::Reward),
                                        count(MailContentType::OpenLink), count(MailContentType::Input),
                                        static_cast<int>(mails.size())});
}

Reply ListMails(Call& call) { return JsonReply(MailsOf(call)); }

Reply MarkRead(Call& call) {
  const auto mail = NamedMail(call);
  if (!mail) return Refused();
  // Reading a mail twice is acknowledged twice but stored once.
  if (!mail->read) call.player->mailbox.read.push_back(mail->id);
  return Acknowledged();
}

Reply KeepInput(Call& call) {
  const auto mail = NamedMail(call);
  if (!mail || mail->type != MailContentType::Input || mail->used) return Refused();
  // The entry itself marks the mail as used, even when the text is empty, so the first input stays
  // and a second is refused.
  call.player->mailbox.inputs[mail->id] = call.request.Query("inputValue");
  return Acknowledged();
}

Reply ReachTriggerPoint(Call& call) {
  const std::string& point = call.arguments[0];
  // The empty name is refused first, because a mail with no trigger point has an empty one and
  // would match it.
  if (point.empty() || !std::ranges::count(call.seed.mails, point, &MailSeed::triggerPoint)) return Refused();
  std::vector<std::string>& reached = call.player->mailbox.triggerPoints;
  if (!Holds(reached, point)) reached.push_back(point);
  return Acknowledged();
}

}  // namespace

Routes MailRoutes() {
  return {{"GET", "/api/mail/count/all", Access::LoggedIn, CountMails},
          {"GET", "/api/mail/mailnumber", Access::LoggedIn, CountMailsByType},
          {"GET", "/api/mail/all", Access::LoggedIn, ListMails},
          {"GET", "/api/mail/read/{}", Access::LoggedIn, MarkRead},
          {"GET", "/api/mail/processInput/{}", Access::LoggedIn, KeepInput},
          {"GET", "/api/mail/activated/{}", Access::LoggedIn, ReachTriggerPoint}};
}

}  // namespace tavora::backend
