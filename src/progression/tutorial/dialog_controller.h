// The boxes that show what a tutorial says, with one speaker or two, and the message that addresses them.
#pragma once

#include <optional>
#include <string>

#include "engine/core/node.h"
#include "foundation/core/message.h"

namespace tavora {

class Animator;
class Image;
class Text;

enum class SpeakerStatus { Hidden = 0, Speaking = 1, Listening = 2 };

struct TutorialDialogPayload {
  // Types that no box has. The second also makes every box stop listening.
  static constexpr int kHideAll = -1, kHideForGood = -2;

  struct Speaker {
    SpeakerStatus status = SpeakerStatus::Hidden;
    std::string image;
  };

  int dialogType = kHideAll;
  std::string text;
  /// Of the one-speaker form.
  std::optional<std::string> npcImage;
  /// Of the two-speaker form.
  std::optional<Speaker> speaker1, speaker2;
};

/// Shows the messages of its own type, and closes on all others.
class DialogBox : public Component, public IMessageHandle {
 public:
  int dialogType = 0;
  Ref<Text> dialog;
  /// Has "Appear" and "Disappear".
  Ref<Animator> animator;
  Ref<Node> dialogPanel;
  /// The pictures that a message can name; the first stands in for any other.
  std::vector<std::string> sprNPC;

  void Handle(const Message& message) override;
  Routine HideDialog();

 protected:
  virtual void Show(const TutorialDialogPayload& payload, bool wasShowing) = 0;
  /// False when the name is not in the list.
  bool SetImage(Image& image, const std::string& imgName) const;

 private:
  void Awake() override;

  bool closing = false;
};

class DialogController : public DialogBox {
 public:
  Ref<Image> NPCImage;

  void SetNPCImage(const std::string& imgName) { SetImage(*NPCImage, imgName); }

 private:
  void Show(const TutorialDialogPayload& payload, bool wasShowing) override;
};

class ConversationDialogController : public DialogBox {
 public:
  /// Both have "NPC1Appear", "NPC1Listen" and "NPC1AppearListen".
  Ref<Animator> aniNPC1, aniNPC2;
  Ref<Node> goNPC1, goNPC2;
  /// Each speaker's picture, and its dimmed copy.
  Ref<Image> NPCImage1, NPCImage1_off, NPCImage2, NPCImage2_off;
  SpeakerStatus currentStateNPC1 = SpeakerStatus::Hidden, currentStateNPC2 = SpeakerStatus::Hidden;

  void SetNPC1Image(const std::string& imgName);
  void SetNPC2Image(const std::string& imgName);

 private:
  void Show(const TutorialDialogPayload& payload, bool wasShowing) override;
};

/// Closes every box when its step is entered.
class HideTutorialDialog : public Component {
 public:
  int dialogId = TutorialDialogPayload::kHideAll;

 private:
  void OnEnable() override;
};

}  // namespace tavora
