// Where a reminder's banner stands: as high on the screen as it can, and as wide as it may up to its own width,
// where no control that a press would reach lies under it. So a banner never keeps the player from a button, on any
// shape of window and over whatever popup is open.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tavora {

class Node;

namespace banner_place {
/// Between the banner and the screen's edges, and between it and a control beside it.
inline constexpr float kMargin = 12;
/// Narrower than this, its lines would shrink past reading.
inline constexpr float kLeastWidth = 720;
/// How far down each next place that is tried lies.
inline constexpr float kStep = 40;
}  // namespace banner_place

/// The banner's rectangle of `size` (at most that wide) within `screen`, clear of every one of `controls`, or none.
/// Rectangles have y upward.
std::optional<Rect> BannerPlaceClearOf(const Rect& screen, Vec2 size, std::span<const Rect> controls);

/// Sits on the banner's screen and moves its card to a clear place, while it shows and as what is under it changes.
class BannerPlacement : public Component {
 public:
  Ref<Node> card;
  /// The card's own width; its height is what its content takes.
  float width = 0;

 private:
  void OnEnable() override { sinceLook = kLookSeconds; }
  void LateUpdate() override;
  /// The controls that a press would reach if the banner were not there, in the screen's coordinates.
  std::vector<Rect> ControlsUnder() const;

  /// What is under the banner changes as popups open and close and animate; a look every so often follows that,
  /// and costs a hit test for each button of the scenes.
  static constexpr float kLookSeconds = 0.25f;
  float sinceLook = 0;
};

}  // namespace tavora
