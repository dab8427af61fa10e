// The game's side of the social login, and whether the player is logged in.
#pragma once

#include "engine/core/singleton.h"

namespace tavora {

struct SocialResult;

class FacebookController : public Singleton<FacebookController> {
 public:
  FacebookController() { keepAcrossScenes = true; }

  void InitCallback();
  void LoginWithFaceBook();
  void AuthCallback(const SocialResult& result);
  void LogOutFacebook();
  /// Stores the picture in the data folder, then calls `whenStored`.
  void GetFacebookProfilePicture(Action whenStored);
  /// Stores the name in the data folder. `whenStored` is kept, but called only for a picture.
  void GetFacebookProfileName(Action whenStored);

 private:
  void OnRegistration() override;
  void StorePictureNamedBy(const SocialResult& result);

  Action callback;
};

class AccountTransactionController : public Singleton<AccountTransactionController> {
 public:
  AccountTransactionController() { keepAcrossScenes = true; }

  std::string loginPanelAddress;

  bool IsLoggedIn() const;
  bool IsLoggedInFB() const;
  /// Logs out, and restarts the game.
  void LogOut();
  void SpawnLoginPanel();
};

/// Hides the button of a second sign-in method, which the game does not offer.
class ActiveBtnLoginApple : public Component {
  void Start() override { GetNode().SetActive(false); }
};

}  // namespace tavora
