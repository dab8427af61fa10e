// The scenes: each is a top-level node, filled by a function registered under the scene's name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace tavora {

enum class LoadMode { Single, Additive };

class SceneManager {
 public:
  using Builder = std::function<void(Node& scene)>;

  void Register(const std::string& name, Builder build) { builders[name] = std::move(build); }
  /// Builds the scene at once. A single load unloads the others and makes the new scene the active one.
  Node& Load(const std::string& name, LoadMode mode = LoadMode::Single);
  /// The scene goes at the end of the frame.
  void Unload(const std::string& name);
  Node* Loaded(const std::string& name) const;

  /// Where parentless objects go: the scene last made active while it lasts, else the oldest one loaded.
  Node& Active();
  void SetActive(Node& scene) { active = scene; }
  /// Holds what is kept across scene changes.
  Node& Persistent() { return persistent; }
  Node& Root() { return root; }

  Event<const std::string&> onSceneLoaded;

 private:
  bool IsLiveScene(const Node& node) const { return &node != &persistent && !node.BeingDestroyed(); }

  std::map<std::string, Builder> builders;
  Node root{"World"};
  Node& persistent = root.AddChild("Persistent");
  Ref<Node> active;
};

SceneManager& Scenes();

/// The first `T` on an active node of any scene. It walks every node, so keep it off the frame path.
template <class T>
T* FindInScenes(bool includeInactive = false) {
  return Scenes().Root().GetInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> FindAllInScenes(bool includeInactive = false) {
  return Scenes().Root().GetAllInChildren<T>(includeInactive);
}

}  // namespace tavora
