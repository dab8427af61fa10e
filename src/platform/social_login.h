// The social login, and a stand-in with one made-up user that asks on screen.
#pragma once

#include <optional>

#include "engine/assets/pictures.h"
#include "engine/core/template.h"

namespace tavora {

struct SocialResult {
  std::string error;
  bool cancelled = false;
  /// A JSON object; empty when the answer has none.
  std::string body;
};

class SocialLogin {
 public:
  using Completion = std::function<void(const SocialResult&)>;

  virtual ~SocialLogin() = default;
  /// `onGameShown` hears false while the platform's own screen covers the game.
  virtual void Init(Action done, std::function<void(bool)> onGameShown) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, Completion done) = 0;
  virtual void LogOut() = 0;
  /// None while nobody is logged in.
  virtual std::optional<std::string> AccessToken() const = 0;
  virtual void GraphGet(const std::string& query, Completion done) = 0;
  /// Fetches a picture that a graph answer named; empty when that fails.
  virtual void DownloadPicture(const std::string& url, std::function<void(const Bitmap&)> done) = 0;

  bool IsLoggedIn() const { return AccessToken().has_value(); }
};

/// Its login lasts until the game ends, so no token is ever stored.
class StandInSocialLogin : public SocialLogin, public Tracked {
 public:
  explicit StandInSocialLogin(Template sheetTemplate) : sheetTemplate(std::move(sheetTemplate)) {}

  void Init(Action done, std::function<void(bool)> onGameShown) override;
  bool IsInitialized() const override { return initialized; }
  /// The real service counts launches for its own statistics; the stand-in keeps none.
  void ActivateApp() override {}
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, Completion done) override;
  void LogOut() override { token.reset(); }
  std::optional<std::string> AccessToken() const override { return token; }
  void GraphGet(const std::string& query, Completion done) override;
  void DownloadPicture(const std::string& url, std::function<void(const Bitmap&)> done) override;

  /// For tests.
  bool failsToInitialize = false;

 private:
  Template sheetTemplate;
  std::function<void(bool)> gameShown;
  std::optional<std::string> token;
  bool initialized = false;
};

}  // namespace tavora
