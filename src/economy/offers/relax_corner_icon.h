// The restaurant's way into the relax corner.
#pragma once

#include "engine/core/template.h"

namespace tavora {

class RelaxCornerIcon : public Component {
 public:
  static constexpr int kSteps = 20;

  Ref<Node> notification;
  Template relaxCornerTemplate;

  void OnClick();
  /// Opens the corner while steps remain, and answers whether it did.
  bool OnLinkClick();
  bool CanShowAds() const;
  /// Whether the corner may be offered unasked.
  static bool CanShowRelaxCornerAds();
  int CurrentRewardIndex() const;

 private:
  void Start() override;
  void OnEnable() override { StartRoutine(KeepDot()); }
  Routine KeepDot();
};

}  // namespace tavora
