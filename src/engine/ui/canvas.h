// Drawing order, and fitting an interface to the screen.
#pragma once

#include <optional>

#include "engine/core/node.h"
#include "engine/core/view.h"
#include "engine/ui/layout.h"

namespace tavora {

/// Takes its node's subtree out of the tree's order: it is drawn and hit by `sortingOrder`, higher on top. Among equal
/// orders the tree decides. Whatever is under no canvas has order 0.
class Canvas : public Component {
 public:
  explicit Canvas(int sortingOrder = 0) : sortingOrder(sortingOrder) {}
  ~Canvas() override { GetNode().canvas.Release(this); }
  void OnAdded() { GetNode().canvas = this; }

  int sortingOrder;
  /// Among equal orders with this set, what stands lower on the screen is in front.
  bool sortByHeight = false;
};

/// Fixes its node to the screen and sizes it to cover it, in canvas units.
class CanvasScaler : public SelfSizing {
 public:
  void OnAdded();
  void SizeSelf(float widthLimit) override;

  Vec2 referenceResolution = kReferenceScreen;
  /// 0 matches the reference's width, 1 its height. Unset, the whole reference always fits.
  std::optional<float> matchWidthOrHeight;
};

}  // namespace tavora
