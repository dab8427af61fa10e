/*
 * Keeps the scenes as children of one root, beside the persistent node, which is not counted as a
 * scene. Lookups skip scenes that are being destroyed, so an unloaded name is free again at once.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/world.h"

namespace tavora {

Node& SceneManager::Load(const std::string& name, LoadMode mode) {
  const auto builder = builders.find(name);
  if (builder == builders.end()) throw std::invalid_argument("no scene is named " + name);
  if (mode == LoadMode::Single)
    for (const auto& other : root.Children())
      if (IsLiveScene(*other)) other->Destroy();
  Node& scene = root.AddChild(name);
  // Set before the build, so that parentless objects made by the builder land in the new scene.
  if (mode == LoadMode::Single) active = scene;
  World::Current().lifecycle.Build([&] { builder->second(scene); });
  onSceneLoaded(name);
  return scene;
}

void SceneManager::Unload(const std::string& name) {
  if (Node* scene = Loaded(name)) scene->Destroy();
}

Node* SceneManager::Loaded(const std::string& name) const {
  // Of several scenes with the same name, the first child is answered.
  for (const auto& scene : root.Children())
    if (IsLiveScene(*scene) && scene->name == name) return scene.get();
  return nullptr;
}

Node& SceneManager::Active() {
  if (active && IsLiveScene(*active)) return *active;
  for (const auto& scene : root.Children())
    if (IsLiveScene(*scene)) return *scene;
  return persistent;
}

SceneManager& Scenes() { return World::Current().scenes; }

}  // namespace tavora
