// The gift icon beside the board. It shows for 20 seconds, then rests for its placement's cooldown, across restarts.
#pragma once

#include "progression/decoration/character_gift.h"

namespace tavora {

class Image;
class Text;

class IngameLuckyGift : public CharacterGift {
 public:
  static constexpr int kShownSeconds = 20;

  Ref<Node> goGift;
  /// The seconds left, and a clock that fills as they pass.
  Ref<Text> txtCoolDown;
  Ref<Image> MaskClock;

  void OnClickFreeGift() override;

 private:
  enum class Phase { Waiting, Showing, Resting };

  Routine AppearanceLoop() override;
  void RestorePhase();
  void Advance();
  void CountDown();
  void MarkGone();
  bool HasRested() const;

  Phase phase = Phase::Waiting;
  /// When the icon last came up, and when it last went or was tapped.
  Moment TimeStampIGLGLastActive, TimeStampIGLGLastDeactive;
};

}  // namespace tavora
