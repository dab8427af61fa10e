#include "scenes/stand_ins/banner_place.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/input.h"
#include "scenes/kit/part.h"

namespace tavora {

using namespace banner_place;

namespace {

struct Span {
  float from, to;
  float Width() const { return to - from; }
};

// The widest stretch of the band from `top` down by `height` that no control reaches into.
Span WidestFreeSpan(const Rect& screen, float top, float height, std::span<const Rect> controls) {
  std::vector<Span> taken;
  for (const Rect& control : controls)
    if (control.max.y > top - height && control.min.y < top)
      taken.push_back({control.min.x - kMargin, control.max.x + kMargin});
  std::ranges::sort(taken, {}, &Span::from);
  Span widest{0, 0};
  float from = screen.min.x + kMargin;
  for (const Span& span : taken) {
    if (span.from - from > widest.Width()) widest = {from, span.from};
    from = std::max(from, span.to);
  }
  if (screen.max.x - kMargin - from > widest.Width()) widest = {from, screen.max.x - kMargin};
  return widest;
}

}  // namespace

std::optional<Rect> BannerPlaceClearOf(const Rect& screen, Vec2 size, std::span<const Rect> controls) {
  for (float top = screen.max.y - kMargin; top - size.y >= screen.min.y + kMargin; top -= kStep) {
    const Span free = WidestFreeSpan(screen, top, size.y, controls);
    if (free.Width() < std::min(kLeastWidth, size.x)) continue;
    const float width = std::min(size.x, free.Width());
    // As near the middle of the screen as the free stretch allows.
    const float left = std::clamp(screen.Center().x - width / 2, free.from, free.to - width);
    return Rect{{left, top - size.y}, {left + width, top}};
  }
  return std::nullopt;
}

std::vector<Rect> BannerPlacement::ControlsUnder() const {
  Node& screen = GetNode();
  const Affine toScreen = screen.ToScreen().Inverse();
  // The banner steps aside for the hit tests, which then find what it covers.
  screen.blocksRaycasts = false;
  std::vector<Rect> controls;
  for (const Button* button : FindAllInScenes<Button>()) {
    const Node& node = button->GetNode();
    if (!node.ActiveInHierarchy() || !node.interactable) continue;
    const Rect rect = node.ScreenRect();
    const Node* hit = Input().HitTest(rect.Center());
    if (hit && (hit->IsUnder(node) || node.IsUnder(*hit))) controls.push_back(toScreen.Bounds(rect));
  }
  screen.blocksRaycasts = true;
  return controls;
}

void BannerPlacement::LateUpdate() {
  sinceLook += Time().realDelta;
  // Until its first layout the card has no height to place.
  if (sinceLook < kLookSeconds || card->Size().y <= 0) return;
  sinceLook = 0;
  const Rect screen = GetNode().LocalRect();
  const Vec2 size{width, card->Size().y};
  const std::vector<Rect> controls = ControlsUnder();
  // Where every place is taken, the banner keeps to the top, as a phone's does; it goes by itself soon.
  const Rect place = BannerPlaceClearOf(screen, size, controls)
                         .value_or(Rect{{screen.Center().x - width / 2, screen.max.y - kMargin - size.y},
                                        {screen.Center().x + width / 2, screen.max.y - kMargin}});
  kit::PinNode(*card, kit::kBottomLeft, kit::kBottomLeft, place.min - screen.min);
  kit::SetNodeWidth(*card, place.Size().x);
}

}  // namespace tavora
