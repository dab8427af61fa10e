// Two ways to animate a label on the same node: running dots, and a reveal letter by letter.
#pragma once

#include <string>

#include "engine/core/node.h"

namespace tavora {

class Text;

class TextAnimation : public Component {
 public:
  /// Seconds per frame of the dots.
  float Time = 0.25f;
  bool OnShowAtStart = false;
  std::string ShowText = "Loading";
  /// Takes `ShowText` from the key `Label` at each show.
  bool isUseLanguage = false;
  std::string Label;

  void OnShow();
  void SetText(std::string text);
  void OnHide();

 private:
  void Start() override;
  void OnEnable() override { OnShow(); }
  Routine RunDots();

  Ref<Text> txt;
};

class VertexRevealAnimation : public Component {
 public:
  using CompleteAnimationFadeIn = Event<>;

  CompleteAnimationFadeIn OnCompleteAnimationFadeIn;
  /// Each step waits 0.25 s less a hundredth of this, in game time.
  float FadeSpeed = 1;
  /// About how many characters are fading at a time.
  int RolloverCharacterSpread = 10;
  /// Applied at each step of a fade-out, and of a fade-in.
  Color ColorTint = kWhite;
  Color ColorTintFadeIn = kWhite;

  /// A text that ends in a blank never completes by itself.
  void StartAnimateVertexFadeInColors();
  /// Shows the whole text, and raises the completion event even when no reveal was running.
  void StopAnimateVertexFadeInColors();
  void StartAnimateVertexFadeOutColors();

 private:
  Routine Fade(bool fadesIn);
  void SetAllTints(Color tint);

  Ref<Text> m_TextComponent;
};

}  // namespace tavora
