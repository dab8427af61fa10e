/*
 * Sizes nodes to their content and places children in rows, columns and grids. Width limits travel
 * down the tree and sizes come back up: a group measures its items, sets its own size from the
 * result, and only then places them within it. LayOut does this by recursion for one subtree;
 * TreeLayout walks a flat order of the whole tree and calls the same content. Local y points up,
 * so placing starts at `max.y` and subtracts.
 */
#include "engine/ui/layout.h"

#include "engine/core/prefetch.h"
#include "engine/core/time.h"

namespace tavora {
namespace {

float Share(Align align) { return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f; }

bool FillsWidth(const Node& node) { return node.layoutContent && node.layoutContent->FillsWidth(); }
bool Shrinks(const Node& node) { return node.layoutContent && node.layoutContent->Shrinks(); }

void LayOutAtWidth(Node& node, float width) {
  node.sizeDelta.x = std::max(width, 0.0f);
  LayOut(node, node.sizeDelta.x);
}

// The height is a proposal: a content that fits its own height replaces it during LayOut.
void LayOutAtHeight(Node& node, float height) {
  node.sizeDelta.y = std::max(height, 0.0f);
  LayOut(node, node.sizeDelta.x);
}

// Puts the node into a slot, at a share of the slot's spare room from its top left corner.
void Place(Node& node, Vec2 topLeft, Vec2 slot, Vec2 share) {
  // A 60 by 20 node with a centred pivot, in a 100 by 40 slot at share 0.5, has 20 and 10 to spare
  // before it, so its pivot lands 50 right of and 20 below the slot's corner.
  const Vec2 inset = (slot - node.sizeDelta) * share + node.sizeDelta * Vec2{node.pivot.x, 1 - node.pivot.y};
  node.SetLocalPosition(topLeft + Vec2{inset.x, -inset.y});
}

float TotalFlex(const std::vector<Node*>& nodes) {
  float total = 0;
  for (const Node* node : nodes) total += node->flex;
  return total;
}

bool WaitsOutOfSight(const Node& node) { return node.outOfSight && Time().frame % kOutOfSightLayoutFrames != 0; }

// Three items at spacing 10 have gaps of 20. The test for zero matters because `count - 1` is
// unsigned and would wrap.
float Gaps(size_t count, float spacing) { return count > 0 ? static_cast<float>(count - 1) * spacing : 0; }

}  // namespace

void LayOut(Node& node, float widthLimit) {
  if (!node.ActiveSelf() || !node.HasLayoutBelow() || WaitsOutOfSight(node)) return;
  // Enabled content takes charge of everything below it. Without it, each child is laid out on its
  // own, with no width limit.
  if (LayoutContent* content = node.layoutContent.Get(); content && content->Enabled()) return content->Fit(widthLimit);
  for (const auto& child : node.Children()) LayOut(*child);
}

void SelfSizing::Fit(float widthLimit) {
  SizeSelf(widthLimit);
  for (const auto& child : GetNode().Children()) LayOut(*child);
}

void TreeLayout::Run(Node& root) {
  const std::vector<NodeOrder::Entry>& nodes = order.Of(root);
  for (size_t i = 0; i < nodes.size();) {
    if (i + kFetchAhead < nodes.size()) Prefetch(nodes[i + kFetchAhead].node);
    if (!nodes[i].node->HasLayoutBelow() || WaitsOutOfSight(*nodes[i].node)) {
      // `end` is the index just past the node's subtree, so this skips all of it, while `++i`
      // steps down into the children.
      i = static_cast<size_t>(nodes[i].end);
      continue;
    }
    LayoutContent* content = nodes[i].node->layoutContent.Get();
    if (!content || !content->Enabled()) {
      ++i;
      continue;
    }
    if (SelfSizing* self = content->AsSelfSizing()) {
      // Only the node itself is sized here; the walk reaches its children next, which matches what
      // SelfSizing::Fit does by recursion.
      self->SizeSelf(kUnlimited);
      ++i;
    } else {
      // Fit has laid out the whole subtree by the time it returns, so the walk must not enter it
      // again.
      content->Fit(kUnlimited);
      i = static_cast<size_t>(nodes[i].end);
    }
    // No content changes the tree as it fits today; one that did would leave the kept order behind.
    if (order.Stale()) return LayOut(root);
  }
}

void LayoutGroup::Fit(float widthLimit) {
  Node& node = GetNode();
  items.clear();
  for (const auto& child : node.Children()) {
    if (!child->ActiveSelf() || child->ignoreLayout) continue;
    // Everything below reads `sizeDelta` as the item's full size, which does not suit anchors that
    // span the parent.
    child->anchorMax = child->anchorMin;
    items.push_back(child.get());
  }
  Vec2 size = node.Size();
  // Infinite when the group fits its width and no limit was given, hence the finiteness tests in
  // the measuring methods.
  const float room = (fitWidth ? widthLimit : size.x) - padding.Total().x;
  const Vec2 content = kind == Kind::Row      ? MeasureRow(room)
                       : kind == Kind::Column ? MeasureColumn(room)
                                              : MeasureGrid(room);
  // The minimum width yields to the limit: 200 under a limit of 150 counts as 150. The content
  // itself is not cut.
  const Vec2 wanted = glm::max(content + padding.Total(), glm::min(minSize, Vec2{widthLimit, kUnlimited}));
  node.SetSize({fitWidth ? wanted.x : size.x, fitHeight ? wanted.y : size.y});

  // Read after SetSize, so that the items are placed in the new size.
  const Rect outer = node.LocalRect();
  const Rect inner{outer.min + Vec2{padding.left, padding.bottom}, outer.max - Vec2{padding.right, padding.top}};
  if (kind == Kind::Row) PlaceRow(inner, content);
  if (kind == Kind::Column) PlaceColumn(inner, content);
  if (kind == Kind::Grid) PlaceGrid(inner, content);
  for (const auto& child : node.Children())
    if (child->ignoreLayout) LayOut(*child);
}

Vec2 LayoutGroup::MeasureRow(float room) {
  float rigid = Gaps(items.size(), spacing.x), shrinkable = 0;
  for (Node* item : items) {
    // Flexible items wait for the second pass, since their width is what the others leave over.
    if (item->flex > 0) continue;
    LayOut(*item);
    (tavora::Shrinks(*item) ? shrinkable : rigid) += item->sizeDelta.x;
  }
  const float spare = std::isfinite(room) ? room - rigid - shrinkable : 0;
  const float totalFlex = TotalFlex(items);
  Vec2 content{Gaps(items.size(), spacing.x), 0};
  for (Node* item : items) {
    if (item->flex > 0)
      LayOutAtWidth(*item, spare * item->flex / totalFlex);
    else if (spare < 0 && shrinkable > 0 && tavora::Shrinks(*item))
      LayOut(*item, item->sizeDelta.x * std::max(room - rigid, 0.0f) / shrinkable);
    content.x += item->flex > 0 ? std::max(spare, 0.0f) * item->flex / totalFlex : item->sizeDelta.x;
    content.y = std::max(content.y, item->sizeDelta.y);
  }
  return content;
}

void LayoutGroup::PlaceRow(const Rect& inner, Vec2 content) {
  // The measured width includes the flexible shares, so taking off the gaps and the other items
  // recovers them.
  float spare = content.x - Gaps(items.size(), spacing.x);
  for (const Node* item : items) spare -= item->flex > 0 ? 0 : item->sizeDelta.x;
  const float totalFlex = TotalFlex(items);
  float x = inner.min.x + (inner.Size().x - content.x) * Share(horizontal);
  for (Node* item : items) {
    const float width = item->flex > 0 ? spare * item->flex / totalFlex : item->sizeDelta.x;
    if (vertical == Align::Stretch) LayOutAtHeight(*item, inner.Size().y);
    Place(*item, {x, inner.max.y}, {width, inner.Size().y}, {Share(horizontal), Share(vertical)});
    x += width + spacing.x;
  }
}

Vec2 LayoutGroup::MeasureColumn(float room) {
  Vec2 content{0, Gaps(items.size(), spacing.y)};
  for (Node* item : items) {
    const bool stretches = std::isfinite(room) && (horizontal == Align::Stretch || tavora::FillsWidth(*item));
    stretches ? LayOutAtWidth(*item, room) : LayOut(*item, room);
    // Flexible items add no height, so a column that fits its height gives them only what
    // `minSize` leaves over.
    content = {std::max(content.x, item->sizeDelta.x), content.y + (item->flex > 0 ? 0 : item->sizeDelta.y)};
  }
  return content;
}

void LayoutGroup::PlaceColumn(const Rect& inner, Vec2 content) {
  const float spare = inner.Size().y - content.y;
  const float totalFlex = TotalFlex(items);
  // Any flexible item makes the column start at the top. Otherwise 120 of content centred in 100
  // starts 10 above the top edge and ends 10 below the bottom.
  float y = inner.max.y - (totalFlex > 0 ? 0 : spare * Share(vertical));
  for (Node* item : items) {
    const float height = item->flex > 0 ? std::max(spare, 0.0f) * item->flex / totalFlex : item->sizeDelta.y;
    // Laid out a second time, because the height was unknown while measuring.
    if (item->flex > 0) LayOutAtHeight(*item, height);
    Place(*item, {inner.min.x, y}, {inner.Size().x, height}, {Share(horizontal), Share(vertical)});
    y -= height + spacing.y;
  }
}

float LayoutGroup::RowHeight(size_t first) const {
  float height = 0;
  for (size_t i = first; i < std::min(first + columns, items.size()); ++i)
    height = std::max(height, items[i]->sizeDelta.y);
  return height;
}

Vec2 LayoutGroup::MeasureGrid(float room) {
  // A room of 320 with spacing 10 and 3 columns gives cells of 100. `columns` must be at least 1,
  // as it is the divisor here and the step of the row loops.
  const float cell = (room - Gaps(columns, spacing.x)) / static_cast<float>(columns);
  float widest = 0;
  for (Node* item : items) {
    const bool stretches = !fitWidth && (horizontal == Align::Stretch || tavora::FillsWidth(*item));
    stretches ? LayOutAtWidth(*item, cell) : LayOut(*item, cell);
    widest = std::max(widest, item->sizeDelta.x);
  }
  float height = 0;
  for (size_t first = 0; first < items.size(); first += columns)
    height += RowHeight(first) + (first > 0 ? spacing.y : 0);
  // A grid that fits its width makes all columns as wide as its widest item, with `cell` serving
  // only as a limit.
  return {fitWidth ? widest * static_cast<float>(columns) + Gaps(columns, spacing.x) : room, height};
}

void LayoutGroup::PlaceGrid(const Rect& inner, Vec2 content) {
  const float pitch = (inner.Size().x + spacing.x) / static_cast<float>(columns);
  float y = inner.max.y - (inner.Size().y - content.y) * Share(vertical);
  for (size_t first = 0; first < items.size(); first += columns) {
    const size_t count = std::min<size_t>(columns, items.size() - first);
    const float height = RowHeight(first);
    // Only a short last row shifts: with 2 items in 3 columns at a pitch of 110, Center moves it
    // by 55. Within its cell an item is centred both ways, whatever the alignment.
    float x = inner.min.x + static_cast<float>(columns - count) * pitch * Share(horizontal);
    for (size_t i = first; i < first + count; ++i, x += pitch)
      Place(*items[i], {x, y}, {pitch - spacing.x, height}, Vec2{0.5f});
    y -= height + spacing.y;
  }
}

}  // namespace tavora
