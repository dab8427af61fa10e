// Keeps objects that are made and removed all the time, such as board items and their effects, for reuse.
// A reused object still holds its old state, so whoever takes one sets it up again.
#pragma once

#include <map>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/core/template.h"

namespace tavora {
inline namespace Torvik {
inline namespace Tools {

/// The waiting copies of one template; the last one given back is the first one taken.
class Pool : public Tracked {
 public:
  Pool(Template recipe, int quantity);

  /// Active, at the parent's origin and at scale 1.
  Node& Spawn(Node& parent);
  Node& Spawn(Vec2 position, float rotation);
  void Despawn(Node& object);

 private:
  Node* TakeWaiting();
  Node& Create(Node& parent);

  int nextId = 0;
  std::vector<Ref<Node>> inactive;
  Template recipe;
};

/// Marks an object as pooled.
struct PoolIdentify : Component {
  Ref<Pool> pool;
};

class SmartPool : public Singleton<SmartPool> {
 public:
  static constexpr int DEFAULT_POOL_SIZE = 5;

  /// The parent of the waiting objects.
  Node& Container() const { return GetNode(); }
  void Init(const Template& recipe, int quantity);
  Node& Spawn(const Template& recipe, Node& parent) { return PoolOf(recipe).Spawn(parent); }
  Node& Spawn(const Template& recipe, Vec2 position, float rotation) {
    return PoolOf(recipe).Spawn(position, rotation);
  }
  /// An object that is not pooled is only switched off.
  void Despawn(Node& object);
  /// Afterwards at least `quantity` copies are waiting.
  void Preload(const Template& recipe, int quantity);
  /// Preloads every template whose address begins with `folderPath`.
  void PreloadResource(const std::string& folderPath, int quantity);

 private:
  Pool& PoolOf(const Template& recipe);

  std::map<const void*, Pool> pools;
};

}  // namespace Tools
}  // namespace Torvik
}  // namespace tavora
