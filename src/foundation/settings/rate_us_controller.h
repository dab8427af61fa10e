// The popups that ask something of the player: a rating, feedback by mail, or an update.
#pragma once

#include "foundation/core/audio_controller.h"
#include "foundation/ui/base_panel.h"

namespace tavora {

class Animator;
class Image;

/// Five stars lead to the store page, fewer to the feedback popup.
class RateUsController : public BasePanel {
 public:
  static constexpr int kStars = 5;

  Template feedbackTemplate;
  std::vector<Ref<Image>> stars;
  AudioClip popUpClip;
  Ref<Node> goBtn, feedBackBtn;
  /// Has "StarFlash" and "StarIdle".
  Ref<Animator> star;
  int currentStar = 0;

  /// Unless forced, a player who has given five stars is not asked again.
  static void Spawn(const Template& recipe, Node& parent, bool forceSpawn);
  void OnClickStar(int count);
  void OnClickContinue();
  void OnClick5Stars();
  void OnClick4Stars();
  void OnClickClose() { OnHide(); }
  void OnHide() override;

 private:
  void Start() override;
};

class FeedbackController : public Component {
 public:
  AudioClip popUpClip;

  static void Spawn(const Template& recipe, Node& parent);
  void OnClickSendEmail();
  void OnClickClose();

 private:
  void Start() override { AudioController::Instance().PlaySfx(popUpClip); }
};

class UpdateVersionPanel : public Component {
 public:
  Ref<Node> buttonX;

  /// With `canDisable` the close button goes, and the update is obligatory.
  void Init(bool canDisable);
  void OnClickNewVersion();
  void OnHide();
};

/// Writes the version into the label on its node.
class VersionText : public Component {
  void Start() override;
};

}  // namespace tavora
