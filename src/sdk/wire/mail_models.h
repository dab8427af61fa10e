// The records of the mailbox.
#pragma once

#include "engine/io/json.h"

namespace tavora::vek {

enum class MailContentType { Normal = 1, Reward, OpenLink, Input };

struct MailBoxItem {
  std::string id, title, body;
  MailContentType type{};
  std::string reward, link;
  std::int64_t createdAt = 0;
  bool read = false;
  bool used = false;
  std::string metaData;
  JSON_FIELDS(id, title, body, type, reward, link, createdAt, read, used, metaData)
};

using MailList = std::vector<MailBoxItem>;

/// How many mails there are of each type.
struct MailNumnberInfo {
  int Normal = 0, Reward = 0, OpenLink = 0, Input = 0, Total = 0;
  JSON_FIELDS(Normal, Reward, OpenLink, Input, Total)
};

}  // namespace tavora::vek
