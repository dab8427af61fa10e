/*
 * Animates a label by routines that rewrite it step by step. The dots loop without end until they
 * are hidden or shown anew, each frame replacing the whole text. The reveal first sets the tint of
 * all characters and then lets Fade move a range over them, changing the alpha of those inside a
 * little at each step. A fade-in that gets through, or is cut short by its stop method, leaves the
 * text white and raises the completion event.
 */
#include "foundation/ui/text_animations.h"

#include "engine/assets/localization.h"
#include "engine/ui/text.h"

namespace tavora {
namespace {

// Padded, so that the label keeps its width.
constexpr const char* kDotFrames[] = {"   ", ".  ", ".. ", "...", ".. ", ".  ", "   "};
constexpr int kOpaque = 255;

// Answers whether the character has reached the end of its fade.
bool StepFade(Character& character, int change, Color tint) {
  // Counted in whole steps of 255 and rounded, so that the value stored as a fraction comes back
  // as the same step.
  const int alpha = std::clamp(static_cast<int>(std::lround(character.tint.a * kOpaque)) + change, 0, kOpaque);
  character.tint = character.tint.WithAlpha(static_cast<float>(alpha) / kOpaque) * tint;
  return alpha == (change > 0 ? kOpaque : 0);
}

}  // namespace

void TextAnimation::Start() {
  if (OnShowAtStart) OnShow();
}

void TextAnimation::OnShow() {
  if (isUseLanguage) ShowText = Tr(Label);
  // Both OnEnable and Start can lead here, and two loops at once would write over each other's
  // frames.
  StopAllRoutines();
  StartRoutine(RunDots());
}

void TextAnimation::SetText(std::string text) {
  ShowText = std::move(text);
  OnShow();
}

void TextAnimation::OnHide() {
  StopAllRoutines();
  if (txt) txt->SetText("");
}

Routine TextAnimation::RunDots() {
  txt = GetNode().Get<Text>();
  // The last and the first frame are both blank, so a cycle takes 7 * 0.25 = 1.75 s by default and
  // rests for two frames without dots.
  for (size_t frame = 0;; frame = (frame + 1) % std::size(kDotFrames)) {
    txt->SetText(ShowText + kDotFrames[frame]);
    co_await Seconds(Time);
  }
}

void VertexRevealAnimation::StartAnimateVertexFadeInColors() {
  // Must come before the routine: it also looks up the text component that Fade uses unchecked.
  SetAllTints(kClear);
  StartRoutine(Fade(true));
}

void VertexRevealAnimation::StartAnimateVertexFadeOutColors() {
  SetAllTints(kWhite);
  StartRoutine(Fade(false));
}

void VertexRevealAnimation::StopAnimateVertexFadeInColors() {
  StopAllRoutines();
  SetAllTints(kWhite);
  OnCompleteAnimationFadeIn();
}

void VertexRevealAnimation::SetAllTints(Color tint) {
  if (!m_TextComponent) m_TextComponent = GetNode().Get<Text>();
  for (Character& character : m_TextComponent->Characters()) character.tint = tint;
}

Routine VertexRevealAnimation::Fade(bool fadesIn) {
  // The default spread of 10 gives steps of 25, so a character needs 11 of them; a spread above
  // 255 still moves by 1.
  const int step = RolloverCharacterSpread > 0 ? std::max(kOpaque / RolloverCharacterSpread, 1) : 1;
  // The range's start counts completions, not positions, so blanks do not hold it back.
  size_t startingCharacterRange = 0, currentCharacter = 0;
  while (true) {
    std::vector<Character>& characters = m_TextComponent->Characters();
    for (size_t i = startingCharacterRange; i <= currentCharacter && i < characters.size(); ++i) {
      if (!characters[i].Visible()) continue;
      // A finished character that is still in the range counts again at the next step, which makes
      // up for the blanks before it.
      startingCharacterRange += StepFade(characters[i], fadesIn ? step : -step, fadesIn ? ColorTintFadeIn : ColorTint);
    }
    if (fadesIn && startingCharacterRange >= characters.size()) break;
    if (currentCharacter + 1 < characters.size()) ++currentCharacter;
    co_await Seconds(0.25 - 0.01 * FadeSpeed);
  }
  SetAllTints(kWhite);
  OnCompleteAnimationFadeIn();
}

}  // namespace tavora
