// Calls the callbacks of a world's components in their order, and carries out destruction between frames.
#pragma once

#include <vector>

#include "engine/core/node.h"

namespace tavora {

class Lifecycle {
 public:
  void Added(Component& component);
  /// Holds back the waking of whatever `build` adds until it, and any build around it, has returned.
  void Build(const Action& build);
  /// Brings a component's callbacks in line with its own switch and its node's.
  void Refresh(Component& component);
  void RefreshTree(Node& node);
  void DestroyLater(Node& node) { doomedNodes.push_back(node); }
  void DestroyLater(Component& component) { doomedComponents.push_back(component); }
  /// Puts a running component on those of the frame's lists that it wants and is not on.
  void List(Component& component);

  /// Asks for the components that the frame's lists will call, before the frame calls them.
  void FetchAhead() const;
  void StartPending();
  void Update();
  void LateUpdate();
  void DestroyDoomed();

  static void NotifyFocus(Node& root, bool focused);
  static void NotifyPause(Node& root, bool paused);
  static void NotifyQuit(Node& root);
  /// Frees everything under `root` without any callback, for the end of the world.
  static void Discard(Node& root) {
    root.children.clear();
    root.NoteShapeChange();
  }

 private:
  void Refresh(const std::vector<Component*>& components);
  static void Wake(Component& component);
  void Destroy(Node& node);
  void Retire(Component& component);

  int buildDepth = 0;
  std::vector<Component*> underConstruction;
  std::vector<Ref<Component>> starting, updating, lateUpdating, doomedComponents;
  std::vector<Ref<Node>> doomedNodes;
};

}  // namespace tavora
