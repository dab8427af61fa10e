// The active nodes of a tree in the order that the frame walks them, kept from frame to frame. Following every
// node's children through the heap costs a wait on memory a node; a kept list is read straight through.
#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/core/ref.h"

namespace tavora {

class NodeOrder {
 public:
  struct Entry {
    Node* node;
    /// The index of the parent's entry, or -1 for the tree's root.
    int parent;
    /// One past the entry of the node's last descendant.
    int end;
  };

  /// The active nodes under `root`, depth first, each before its children. Taken again only when the tree's shape
  /// has changed since, so the list is valid until the next change.
  const std::vector<Entry>& Of(Node& root);
  /// True when the list taken last no longer matches the tree.
  bool Stale() const { return !root || root->ShapeChanges() != shape; }

 private:
  void Add(Node& node, int parent);

  std::vector<Entry> entries;
  Ref<Node> root;
  std::uint64_t shape = 0;
};

}  // namespace tavora
