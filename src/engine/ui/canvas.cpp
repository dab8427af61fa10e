/*
 * Sizes a node in canvas units so that, times its `screenScale`, it covers the screen.
 */
#include "engine/ui/canvas.h"

namespace tavora {

void CanvasScaler::OnAdded() {
  LayoutContent::OnAdded();
  GetNode().ignoreLayout = true;
  Fit(kUnlimited);
}

void CanvasScaler::SizeSelf(float) {
  const Vec2 ratio = Screen().size / referenceResolution;
  Node& node = GetNode();
  // Blends the two ratios geometrically: 1 and 4 at 0.5 give 2.
  node.screenScale =
      matchWidthOrHeight ? ratio.x * std::pow(ratio.y / ratio.x, *matchWidthOrHeight) : std::min(ratio.x, ratio.y);
  node.sizeDelta = Screen().size / node.screenScale;
}

}  // namespace tavora
