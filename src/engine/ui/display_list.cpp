#include "engine/ui/display_list.h"

#include <numeric>
#include <tuple>

#include "engine/core/prefetch.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/painter.h"

namespace tavora {

namespace {

// What drawing reads of a graphic, whatever its kind: the component, and its own fields after it.
constexpr size_t kGraphicBytes = 4 * kCacheLine;

}  // namespace

void DisplayList::CollectInTreeOrder() {
  const std::vector<NodeOrder::Entry>& nodes = order.Of(Scenes().Root());
  visited.clear();
  innerClips.clear();
  groupOf.clear();
  groups.assign(1, {0, 0});
  // Parents are read by reference while their children are added, so nothing may move.
  visited.reserve(nodes.size());
  innerClips.reserve(nodes.size());
  const Affine camera = Screen().WorldToScreen();
  const Displayed screen{nullptr, nullptr, camera, {}, {Vec2{0}, Screen().size}, camera.x.x, 1, true};
  shownAt.resize(nodes.size());
  for (size_t i = 0; i < nodes.size();) {
    if (i + kFetchAhead < nodes.size()) PrefetchWhole(nodes[i + kFetchAhead].node);
    Node& node = *nodes[i].node;
    if (node.outOfSight) {
      i = static_cast<size_t>(nodes[i].end);
      continue;
    }
    shownAt[i] = static_cast<int>(visited.size());
    // A listed node's parent is listed too: what is out of sight goes with everything under it.
    if (const int parent = nodes[i].parent; parent < 0)
      Show(node, screen, screen.clip, 0);
    else
      Show(node, visited[shownAt[parent]], innerClips[shownAt[parent]], groupOf[shownAt[parent]]);
    ++i;
  }
  SortByGroup();
}

void DisplayList::Show(Node& node, const Displayed& parent, const Rect& clip, int group) {
  // Made where it stays: `visited` has room for every node, so the parent, which lies in it too, does not move.
  Displayed& shown = visited.emplace_back(parent);
  shown.node = &node;
  shown.graphic = node.graphic.Get();
  shown.clip = clip;
  if (node.screenScale > 0) {
    shown.toScreen = node.ToScreen();
    shown.detail = node.screenScale;
    shown.clip = {Vec2{0}, Screen().size};
  } else {
    shown.toScreen = parent.toScreen * node.ToParent(parent.rect);
  }
  shown.rect = node.LocalRect(parent.rect);
  shown.detail *= std::max(std::abs(node.scale.x), std::abs(node.scale.y));
  shown.alpha *= node.alpha * node.pose.alpha;
  shown.blocksRaycasts = parent.blocksRaycasts && node.blocksRaycasts;
  if (const Canvas* canvas = node.canvas.Get(); canvas && canvas->Enabled()) {
    group = static_cast<int>(groups.size());
    groups.push_back({canvas->sortingOrder, canvas->sortByHeight ? shown.toScreen.origin.y : 0});
  }

  groupOf.push_back(group);
  innerClips.push_back(node.clipsChildren ? shown.clip.Intersection(shown.toScreen.Bounds(shown.rect)) : shown.clip);
}

// Groups go by their sorting order, then from the highest on the screen down, then in the order met; a counting sort
// then keeps each group's nodes in tree order, in time linear in the nodes.
void DisplayList::SortByGroup() {
  groupOrder.resize(groups.size());
  std::iota(groupOrder.begin(), groupOrder.end(), 0);
  std::ranges::sort(groupOrder, {},
                    [&](int group) { return std::tuple(groups[group].order, -groups[group].height, group); });
  groupStart.assign(groups.size(), 0);
  for (const int group : groupOf) ++groupStart[group];
  int start = 0;
  for (const int group : groupOrder) start += std::exchange(groupStart[group], start);
  drawingOrder.resize(visited.size());
  for (size_t i = 0; i < visited.size(); ++i) drawingOrder[groupStart[groupOf[i]]++] = static_cast<int>(i);
}

void DisplayList::Paint(Painter& painter) {
  painter.Begin(Screen().size);
  CollectInTreeOrder();
  for (size_t i = 0; i < drawingOrder.size(); ++i) {
    if (i + kFetchAhead < drawingOrder.size()) Prefetch(visited[drawingOrder[i + kFetchAhead]].graphic, kGraphicBytes);
    const Displayed& shown = visited[drawingOrder[i]];
    Graphic* graphic = shown.graphic;
    if (!graphic || !graphic->Enabled() || shown.alpha <= 0 || shown.clip.Empty() || shown.detail <= 0) continue;
    painter.transform = shown.toScreen;
    painter.detail = shown.detail;
    painter.alpha = shown.alpha;
    painter.clip = shown.clip;
    graphic->Draw(painter, shown.rect);
  }
  painter.End();
}

Node* DisplayList::HitTest(Vec2 point) {
  Collect();
  return HitTestCollected(point);
}

Node* DisplayList::HitTestCollected(Vec2 point) const {
  for (auto index = drawingOrder.rbegin(); index != drawingOrder.rend(); ++index) {
    const Displayed* shown = &visited[*index];
    const Graphic* graphic = shown->graphic;
    if (!graphic || !graphic->raycastTarget || !graphic->Enabled() || !shown->blocksRaycasts) continue;
    if (!shown->clip.Contains(point) || shown->toScreen.Determinant() == 0) continue;
    const Vec2 local = shown->toScreen.Inverse() * point;
    if (shown->rect.Contains(local) && (!graphic->hitShape || graphic->hitShape(local))) return shown->node;
  }
  return nullptr;
}

}  // namespace tavora
