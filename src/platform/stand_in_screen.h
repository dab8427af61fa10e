// What a stand-in for an outside service needs of its screen. The looks come from the scenes, as templates.
#pragma once

#include "engine/core/template.h"
#include "engine/ui/controls.h"

namespace tavora {

/// A screen leaves out the parts that it does not have.
class StandInScreen : public Component {
 public:
  Ref<Text> title, detail;
  Ref<Image> progress;
  /// Shown once an advertisement has run to its end.
  Ref<Node> finished;
  /// Says whether the advertisement follows the player's consent.
  Ref<Text> personalisation;
  Event<> onAccept, onDismiss;

  /// It stays through scene changes, as a system's screen would.
  static StandInScreen& Open(const Template& recipe);
  /// Gone from the screen at once.
  void Close();
  void Accept() { onAccept(); }
  void Dismiss() { onDismiss(); }
};

}  // namespace tavora
