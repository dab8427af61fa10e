// The visible nodes in drawing order, with their places on the screen. Drawing walks it forward, the pointer backward.
#pragma once

#include <vector>

#include "engine/core/node.h"

namespace tavora {

class Painter;

struct Displayed {
  Node* node;
  Affine toScreen;
  Rect rect;
  Rect clip;
  float detail;
  float alpha;
  bool blocksRaycasts;
};

class DisplayList {
 public:
  /// Valid until a node is destroyed.
  const std::vector<Displayed>& Collect();
  void Paint(Painter& painter);
  /// The topmost node that stops the pointer at a screen point.
  Node* HitTest(Vec2 point);
  /// The same on the list as last collected, for many tests of one frame.
  Node* HitTestCollected(Vec2 point) const;

 private:
  struct Group {
    int order;
    float height;
    int sequence;
  };
  void Visit(Node& node, const Displayed& parent, Group group);

  std::vector<Displayed> visited, sorted;
  std::vector<std::pair<Group, int>> keys;
  int groupCount = 0;
};

}  // namespace tavora
