/*
 * Signs the player in through the social SDK, hands its access token to the Firebase controller,
 * and shows the outcome on the login panel if one is in the scenes. A login runs from
 * `LoginWithFaceBook` through `AuthCallback` to the Firebase sign-in, then the database save,
 * which ends in `ShowWelcome` or `ShowFailure`. At start, a token that is already there takes a
 * shorter path that reports nothing. The picture and name requests share the one `callback` field,
 * so the later request replaces the earlier one's action.
 */
#include "foundation/account/account_controllers.h"

#include "engine/engine.h"
#include "engine/host/sdl_rasterizer.h"
#include "engine/io/json.h"
#include "engine/io/storage.h"
#include "foundation/account/login_panel_controller.h"
#include "foundation/core/scene_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "platform/social_login.h"

namespace tavora {
namespace {

constexpr const char* kPictureFile = "profile_pic.png";
constexpr const char* kNameFile = "profile_name.text";

// Parses two different replies: the name request fills `name`, the picture request fills
// `data.url`.
struct Profile {
  struct Picture {
    std::string url;
    JSON_FIELDS(url)
  };
  std::string name;
  Picture data;
  JSON_FIELDS(name, data)
};

SocialLogin& Social() { return Service<SocialLogin>(); }

FirebaseServiceController& Accounts() { return FirebaseServiceController::Instance(); }

// The panel is looked up when the result arrives, since it may have closed while the request ran;
// the message is then dropped.
void ShowFailure(const std::string& message) {
  if (auto* panel = FindInScenes<LoginPanelController>()) panel->ShowFailReason(message);
}

void ShowWelcome(const std::string& /*message*/, bool isFirstTimeLoggedIn) {
  if (auto* panel = FindInScenes<LoginPanelController>())
    isFirstTimeLoggedIn ? panel->ShowNewAccountState() : panel->ShowWelcomeBackState();
}

}  // namespace

void FacebookController::OnRegistration() {
  if (Social().IsInitialized()) return InitCallback();
  Social().Init([self = Ref(this)] { self->InitCallback(); },
                [](bool isGameShown) { Time().scale = isGameShown ? 1 : 0; });
}

void FacebookController::InitCallback() {
  // The callback of `Init` carries no result, so success has to be read back here.
  if (!Social().IsInitialized()) return LogWarning("Failed to Initialize the Facebook SDK");
  Social().ActivateApp();
  // The null callbacks keep this sign-in silent: no panel is open at start to report to.
  if (const auto token = Social().AccessToken()) Accounts().SignInWithFBToken(*token, nullptr, nullptr);
}

void FacebookController::LoginWithFaceBook() {
  Social().LogInWithReadPermissions({"public_profile"},
                                    [self = Ref(this)](const SocialResult& result) { self->AuthCallback(result); });
}

void FacebookController::AuthCallback(const SocialResult& result) {
  const auto token = Social().AccessToken();
  // The token decides, not the result: a login that ends without one, cancelled or failed, goes to
  // the fail state.
  if (!token) return ShowFailure(result.error);
  // Passed as the sign-in's success callback, so the record is saved only once Firebase has
  // accepted the token.
  const auto saveRecord = [](const std::string&) { Accounts().SaveDataToDatabase(ShowWelcome, ShowFailure); };
  Accounts().SignInWithFBToken(*token, saveRecord, ShowFailure);
}

void FacebookController::LogOutFacebook() {
  // Both sessions must end: a social token left behind would let `InitCallback` sign the player in
  // again.
  Social().LogOut();
  Accounts().SignOutAuth();
}

void FacebookController::GetFacebookProfilePicture(Action whenStored) {
  callback = std::move(whenStored);
  Social().GraphGet("/me/picture?redirect=false&width=512&height=512",
                    [self = Ref(this)](const SocialResult& result) { self->StorePictureNamedBy(result); });
}

void FacebookController::StorePictureNamedBy(const SocialResult& result) {
  if (!result.error.empty() || result.cancelled) return;
  Social().DownloadPicture(json::Parse<Profile>(result.body).data.url, [self = Ref(this)](const Bitmap& picture) {
    // An empty bitmap leaves an earlier picture file untouched, and the waiting action is not
    // called.
    if (picture.pixels.empty()) return;
    WritePng(picture, DataFolder().Folder() / kPictureFile);
    // Takes the action held when the download ends, not the one held when it began.
    if (self->callback) self->Invoke(Seconds(0.1), self->callback);
  });
}

void FacebookController::GetFacebookProfileName(Action whenStored) {
  callback = std::move(whenStored);
  Social().GraphGet("me?fields=name", [](const SocialResult& result) {
    if (result.body.empty()) return;
    const std::string name = json::Parse<Profile>(result.body).name;
    LogInfo("fbName: {}", name);
    // The name is captured by value, so the closure owns its text after the parsed reply is gone.
    DataFolder().Stage(kNameFile, [name] { return name; });
  });
}

bool AccountTransactionController::IsLoggedIn() const { return IsLoggedInFB() || Prefs().GetInt("LoginApple") == 1; }

bool AccountTransactionController::IsLoggedInFB() const { return Social().IsLoggedIn(); }

void AccountTransactionController::LogOut() {
  // Without a Facebook session both sign-outs are skipped; the reset scene loads either way.
  if (IsLoggedInFB()) FacebookController::Instance().LogOutFacebook();
  SceneController::Instance().LoadScene(kResetScene, true, false);
}

void AccountTransactionController::SpawnLoginPanel() { Instantiate(Assets().FindTemplate(loginPanelAddress)); }

}  // namespace tavora
