// What all popups share: the order in which things are stacked, and the one way to close.
#pragma once

#include "engine/core/node.h"

namespace tavora {

/// Sorting orders, from the back to the front. The stage lies below 0.
namespace sorting {
inline constexpr int kScreen = 0;
inline constexpr int kTopBar = 20;
inline constexpr int kPopup = 100;
/// The top bar while a popup dims everything else.
inline constexpr int kLitCounters = 150;
inline constexpr int kTutorial = 200;
/// What a tutorial lifts above its dimming.
inline constexpr int kLifted = 219;
inline constexpr int kFlying = 300;
inline constexpr int kLoading = 500;
inline constexpr int kStandIn = 600;
inline constexpr int kDeveloper = 700;
}  // namespace sorting

inline constexpr float kPopupCloseSeconds = 0.25f;
inline constexpr float kSlowCloseSeconds = 0.5f;

/// Marks the root of a popup.
class PopupFrame : public Component {
 public:
  /// Whether any popup is on the screen, closing or not.
  static bool AnyOpen();
  /// How many are on the screen, closing or not.
  static int OpenCount();
  /// Whether any popup is on the screen and not closing.
  static bool AnyUp();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Plays "Disappear" on the popup's first animator. From then on it takes no input, and once it has faded it lets taps
/// through to what is under it, until it plays "Appear" again. False when it was closing already.
bool BeginClosing(Node& popup);
/// `BeginClosing`, and destroys the popup after `seconds` of real time.
bool ClosePopup(Node& popup, float seconds = kPopupCloseSeconds);
inline bool IsClosing(const Node& popup) { return !popup.interactable; }

}  // namespace tavora
