/*
 * Hands out copies of templates and takes them back for reuse. SmartPool finds the Pool by the
 * template's identity and makes it on first use; the Pool gives a waiting copy or else creates
 * one. Each created copy carries a PoolIdentify, by which Despawn finds its way back to the right
 * pool.
 */
#include "foundation/core/smart_pool.h"

#include "engine/assets/assets.h"
#include "foundation/core/utils.h"

namespace tavora {

// Only room is reserved here; no copy is made. A negative quantity is raised to 0, as it would
// otherwise turn into a huge size.
Pool::Pool(Template chosen, int quantity) : recipe(std::move(chosen)) { inactive.reserve(std::max(quantity, 0)); }

Node* Pool::TakeWaiting() {
  while (!inactive.empty()) {
    Node* object = inactive.back().Get();
    inactive.pop_back();
    // A waiting object may have been destroyed in the meantime. Its entry is dropped and the
    // search goes on with the one before it.
    if (object && !object->BeingDestroyed()) return object;
  }
  return nullptr;
}

Node& Pool::Create(Node& parent) {
  Node& object = Instantiate(recipe, parent);
  // The number only grows, so the copies of one pool get different names: the first ends in _00,
  // the twelfth in _11.
  object.name += fmt::format("_{:02}", nextId++);
  object.Add<PoolIdentify>().pool = this;
  return object;
}

Node& Pool::Spawn(Node& parent) {
  Node* waiting = TakeWaiting();
  if (waiting) waiting->SetParent(parent, false);
  Node& object = waiting ? *waiting : Create(parent);
  object.SetLocalPosition(Vec2{0});
  object.scale = Vec2{1};
  // Switched on last, so that whatever runs on enabling finds the object already in place.
  object.SetActive(true);
  return object;
}

Node& Pool::Spawn(Vec2 position, float rotation) {
  Node* waiting = TakeWaiting();
  Node& object = waiting ? *waiting : Create(Scenes().Active());
  object.SetPosition(position);
  object.rotation = rotation;
  object.SetActive(true);
  return object;
}

void Pool::Despawn(Node& object) {
  // A second entry for the same object would let two later spawns hand out one node to two users.
  if (!Contains(inactive, Ref(object))) inactive.push_back(object);
  object.SetActive(false);
}

void SmartPool::Init(const Template& recipe, int quantity) {
  // An existing pool is left as it is, so a later quantity changes nothing. Map entries do not
  // move when others are added, which keeps the copies' links to their pool good.
  if (recipe) pools.try_emplace(recipe.Identity(), recipe, quantity);
}

Pool& SmartPool::PoolOf(const Template& recipe) {
  if (!recipe) throw std::logic_error("asked the pool for an empty template");
  Init(recipe, DEFAULT_POOL_SIZE);
  return pools.at(recipe.Identity());
}

void SmartPool::Despawn(Node& object) {
  const auto* identity = object.Get<PoolIdentify>();
  if (!identity || !identity->pool) return object.SetActive(false);
  identity->pool->Despawn(object);
  object.SetParent(Container(), false);
}

void SmartPool::Preload(const Template& recipe, int quantity) {
  Init(recipe, quantity);
  std::vector<Node*> objects;
  // All copies are taken before the first goes back; otherwise each round would get the same one
  // again. With one waiting and a quantity of 3, one is reused and two are created.
  for (int i = 0; i < quantity; ++i) objects.push_back(&Spawn(recipe, Vec2{0}, 0));
  for (Node* object : objects) Despawn(*object);
}

void SmartPool::PreloadResource(const std::string& folderPath, int quantity) {
  for (const Template& recipe : Assets().TemplatesUnder(folderPath)) Preload(recipe, quantity);
}

}  // namespace tavora
