/*
 * Fits layouts to the screen by changing anchors, scales, canvas matching or sorting order. Most
 * of the work starts from the screen's width over its height, compared with the reference screen
 * or looked up in a table of factors. The grey switch at the end is separate and is driven by its
 * callers.
 */
#include "foundation/ui/screen_adapters.h"

#include "engine/host/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace tavora {
namespace {

constexpr float kReferenceRatio = kReferenceScreen.x / kReferenceScreen.y;
constexpr float kRatioTolerance = 0.1f;

float WidthOverHeight() { return Screen().size.x / Screen().size.y; }

// Multiplies the present scale, so repeated calls add up: a factor of 1.2 applied twice gives
// 1.44. Empty references are skipped.
void ScaleAll(const std::vector<Ref<Node>>& objects, float factor) {
  for (const Ref<Node>& object : objects)
    if (object) object->scale *= factor;
}

void SetGrey(Node& root, bool grey) {
  for (Image* image : root.GetAllInChildren<Image>()) image->grey = grey;
}

}  // namespace

void SafeArea::Start() {
  Apply(Screen().SafeArea());
  // Anchors that no longer span the full screen mean the safe area has already moved them, and the
  // extra margin is left out. On a 1080 by 2400 screen with a 9:16 reference, the reference height
  // is 1920, so the margin is (2400 - 1920) / 4 = 120 at each end.
  if (GetNode().anchorMin != Vec2{0} || GetNode().anchorMax != Vec2{1} || WidthOverHeight() >= kReferenceRatio) return;
  const Vec2 margin{0, (Screen().size.y - Screen().size.x / kReferenceRatio) / 4};
  Apply({margin, Screen().size - margin});
}

void SafeArea::Apply(const Rect& safeArea) {
  // Without shouldMoveBottom the lower edge stays at 0, while the left edge still follows the safe
  // area.
  GetNode().anchorMin = safeArea.min / Screen().size * Vec2{1, shouldMoveBottom ? 1 : 0};
  GetNode().anchorMax = safeArea.max / Screen().size;
}

void AutoSizeObjects::Start() {
  // Long side over short in the matching orientation: 1080 by 1920 in portrait and 1920 by 1080 in
  // landscape both give about 1.78.
  Raito = ScreenRotation == tavora::ScreenRotation::Landscape ? WidthOverHeight() : 1 / WidthOverHeight();
  SetSize();
  SetOverLaySize();
}

float AutoSizeObjects::Lookup(const std::vector<KeyValue>& factors) const {
  for (const KeyValue& factor : factors)
    if (std::abs(factor.GetKeyToFloat() - Raito) < kRatioTolerance) return factor.GetValueToFloat();
  return 1;
}

void AutoSizeObjects::SetSize() { ScaleAll(ListObjects, GetSize()); }

void AutoSizeObjects::SetOverLaySize() { ScaleAll(ListOverLayObjects, GetOverLaySize()); }

void ForceCanvasRatio::Start() {
  if (WidthOverHeight() <= kReferenceRatio) return;
  const Ref scaler = GetNode().Get<CanvasScaler>();
  scaler->referenceResolution = {1090, 1950};
  scaler->matchWidthOrHeight = 1;
}

void CanvasDynamicAdjust::Start() {
  // At 4:3 this gives 0 and at 19:9 it gives (19/9 - 12/9) / (7/9) = 1; 16:9 lands at about 0.57.
  Ref(GetNode().Get<CanvasScaler>())->matchWidthOrHeight = (WidthOverHeight() - 4.0f / 3) / (7.0f / 9);
}

void ResolutionLimiter::Start() { Device().widestResolution = refWidth; }

void CanvasCameraAssign::OnEnable() {
  if (shouldOverrideSorting) GetNode().canvas->sortingOrder = sortingOrder;
}

void GrayAllImage::DoGray() {
  // The exchange lets only the first call walk the images, so one added while the node is grey
  // keeps its colour. UndoGray has no such check and walks them each time.
  if (std::exchange(Status, kGrey) != kGrey) SetGrey(GetNode(), true);
}

void GrayAllImage::UndoGray() {
  Status = kPlain;
  SetGrey(GetNode(), false);
}

}  // namespace tavora
