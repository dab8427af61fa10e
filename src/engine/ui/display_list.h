// The visible nodes in drawing order, with their places on the screen. Drawing walks it forward, the pointer backward.
// Nodes out of sight are left out, with everything under them.
#pragma once

#include <ranges>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/node_order.h"

namespace tavora {

class Painter;

struct Displayed {
  Node* node;
  /// The node's, taken as it was visited.
  Graphic* graphic;
  Affine toScreen;
  Rect rect;
  Rect clip;
  float detail;
  float alpha;
  bool blocksRaycasts;
};

class DisplayList {
 public:
  /// The nodes in drawing order. Valid until a node is destroyed or the list is collected again.
  auto Collect() {
    CollectInTreeOrder();
    return std::views::transform(drawingOrder, [this](int index) -> const Displayed& { return visited[index]; });
  }
  void Paint(Painter& painter);
  /// The topmost node that stops the pointer at a screen point.
  Node* HitTest(Vec2 point);
  /// The same on the list as last collected, for many tests of one frame.
  Node* HitTestCollected(Vec2 point) const;

 private:
  /// The nodes under one enabled canvas, drawn together in the canvas's place among the others.
  struct Group {
    int order;
    float height;
  };
  void CollectInTreeOrder();
  /// `clip` is what the parent leaves its children to draw in.
  void Show(Node& node, const Displayed& parent, const Rect& clip, int group);
  /// Puts the visited nodes into `drawingOrder`, group by group, each group's in the order visited.
  void SortByGroup();

  NodeOrder order;
  /// For each entry of the order, its place in `visited`; valid for the entries that were listed.
  std::vector<int> shownAt;
  std::vector<Displayed> visited;
  /// What each visited node leaves its children to draw in.
  std::vector<Rect> innerClips;
  /// Indices of `visited`.
  std::vector<int> drawingOrder;
  /// The group of each visited node; groups are numbered in the order that they were met, the root's first.
  std::vector<int> groupOf;
  std::vector<Group> groups;
  // Kept from frame to frame, so that a steady frame allocates nothing.
  std::vector<int> groupOrder, groupStart;
};

}  // namespace tavora
