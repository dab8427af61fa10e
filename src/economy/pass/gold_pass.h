// The gold pass, which opens the event pass's paid track, and the two places that sell it.
#pragma once

#include "engine/core/template.h"

namespace tavora {

class Animator;
class Text;

/// Opens the paid track, and brings whatever shows it up to date. A second purchase changes nothing.
void GrantGoldPass();

class GoldPassPanelController : public Component {
 public:
  Ref<Animator> anim;

  static GoldPassPanelController& Spawn(const Template& recipe) { return Instantiate<GoldPassPanelController>(recipe); }
  /// The purchase has completed.
  void OnClickBuy();
  void OnClickClosePanel();
};

/// The shop's tile. It hides itself once the pass is bought or the season is over.
class GoldPassInShopController : public Component {
 public:
  Ref<Text> txtCountTime;

  /// The purchase has completed.
  void OnClickBuy() { GrantGoldPass(); }
  Routine CountDown();
  void Hide();

 private:
  void Start() override;
};

}  // namespace tavora
