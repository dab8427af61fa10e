/*
 * Plays through a login without a real service. Init has to come first: it sets the flag that a
 * login checks and keeps the callback that the login sheet calls when it covers and uncovers the
 * game. Accepting the sheet creates a token, and GraphGet answers by whether there is one.
 */
#include "platform/social_login.h"

#include "engine/core/world.h"
#include "engine/ui/rasterizer.h"
#include "platform/stand_in_screen.h"

namespace tavora {
namespace {

constexpr int kPictureSide = 512;

}  // namespace

void StandInSocialLogin::Init(Action done, std::function<void(bool)> onGameShown) {
  initialized = !failsToInitialize;
  gameShown = std::move(onGameShown);
  World::Current().Post(std::move(done));
}

void StandInSocialLogin::LogInWithReadPermissions(const std::vector<std::string>&, Completion done) {
  if (!initialized) return World::Current().Post([done] { done({.error = "The social login is not available"}); });
  StandInScreen& sheet = StandInScreen::Open(sheetTemplate);
  // Both buttons share this closure, so `done` is copied rather than moved. The sheet is closed
  // and the token set before the callbacks run, so they already find the new state. A cancelled
  // login leaves an earlier token alone.
  const auto finish = [this, &sheet, done](bool accepted) {
    sheet.Close();
    if (accepted) token = LookRng().Guid();
    gameShown(true);
    done(accepted ? SocialResult{} : SocialResult{.error = "The login was cancelled", .cancelled = true});
  };
  sheet.onAccept.Subscribe(*this, [finish] { finish(true); });
  sheet.onDismiss.Subscribe(*this, [finish] { finish(false); });
  gameShown(false);
}

void StandInSocialLogin::GraphGet(const std::string& query, Completion done) {
  // The "url" is really the name of a picture, which DownloadPicture looks up among the game's
  // own.
  const char* body =
      query.starts_with("/me/picture") ? R"({"data":{"url":"window_icon"}})" : R"({"name":"Guest Baker"})";
  // The answer is settled here, so a LogOut before the posted call runs does not change it.
  const SocialResult result = token ? SocialResult{.body = body} : SocialResult{.error = "Nobody is logged in"};
  World::Current().Post([done = std::move(done), result] { done(result); });
}

void StandInSocialLogin::DownloadPicture(const std::string& url, std::function<void(const Bitmap&)> done) {
  World::Current().Post([=] { done(Service<Rasterizer>().Svg(Pictures().Get(url).svg, kPictureSide, kPictureSide)); });
}

}  // namespace tavora
