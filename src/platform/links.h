// Opens web pages and mail outside the game.
#pragma once

#include <string>
#include <vector>

namespace tavora {

class Links {
 public:
  virtual ~Links() = default;
  virtual void OpenURL(const std::string& url) = 0;
};

/// Hands a link to the system; without a window it only records it.
class SystemLinks : public Links {
 public:
  void OpenURL(const std::string& url) override;

  std::vector<std::string> recorded;
};

}  // namespace tavora
