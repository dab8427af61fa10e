/*
 * Flattens a tree's active nodes into one list, rebuilt only for another tree or a changed shape.
 */
#include "engine/core/node_order.h"

namespace tavora {

const std::vector<NodeOrder::Entry>& NodeOrder::Of(Node& tree) {
  if (root.Get() == &tree && !Stale()) return entries;
  root = &tree;
  shape = tree.ShapeChanges();
  entries.clear();
  Add(tree, -1);
  return entries;
}

void NodeOrder::Add(Node& node, int parent) {
  if (!node.ActiveSelf()) return;
  const int index = static_cast<int>(entries.size());
  entries.push_back({&node, parent, 0});
  for (const auto& child : node.Children()) Add(*child, index);
  // Looked up by index, since adding the children may have moved the entries.
  entries[index].end = static_cast<int>(entries.size());
}

}  // namespace tavora
