// Opens web pages, mail and the store outside the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavora {

class Links {
 public:
  virtual ~Links() = default;
  virtual void OpenURL(const std::string& url) = 0;
  /// Whether a link of this scheme, such as "market", leads anywhere here.
  virtual bool Opens(std::string_view scheme) = 0;
};

/// The link to an application's page in the store.
std::string StoreLink(std::string_view applicationId);
bool IsStoreLink(std::string_view link);
/// In the store where the system opens store links; else the store's web page of the same application, so that a
/// desktop leads somewhere too.
void OpenStoreLink(const std::string& link);

/// Hands a link to the system; without a window it only records it.
class SystemLinks : public Links {
 public:
  void OpenURL(const std::string& url) override;
  bool Opens(std::string_view scheme) override;

  std::vector<std::string> recorded;
  /// Without a window: the schemes taken to lead somewhere, as on a desktop that opens only the web and mail.
  std::vector<std::string> openedSchemes{"http", "https", "mailto"};
};

}  // namespace tavora
