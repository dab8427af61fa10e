// The small components of the scenes between the play scenes: the title, the loading overlay and the restart.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "foundation/core/message.h"

namespace tavora {

class SpineGraphicAnimationController;

/// Shows the title for a moment, then opens the scene of the services.
class SplashController : public Component {
  void Awake() override;
};

class LoadingSceneController : public Component {
 public:
  /// Has the clips "close" and "open".
  Ref<SpineGraphicAnimationController> loadingAnimation;

  /// Both answer the seconds to wait.
  float FadeIn();
  float FadeOut();
  /// Covers the screen for a moment without changing the scene.
  void FadeInOut();
};

/// Moves on to another scene as soon as the switch to its own has ended.
class AutoLoadScene : public Component, public IMessageHandle {
 public:
  std::string sceneName;
  bool isCurrentAddressable = false;
  bool isNextAddressable = true;

  void Handle(const Message& message) override;

 private:
  void Start() override;
};

}  // namespace tavora
