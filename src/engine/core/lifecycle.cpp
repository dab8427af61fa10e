#include "engine/core/lifecycle.h"

#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/prefetch.h"

namespace tavora {
namespace {

template <class... Args>
void Call(Component& component, void (Component::*callback)(Args...), Args... args) {
  Guarded(typeid(component).name(), [&] { (component.*callback)(args...); });
}

template <class... Args>
void Broadcast(Node& root, void (Component::*callback)(Args...), Args... args) {
  for (Component* component : root.CollectComponents(false))
    if (component->ActiveAndEnabled()) Call(*component, callback, args...);
}

// What a frame's callback reads first of a component: the component, and its own fields after it.
constexpr size_t kComponentBytes = 2 * kCacheLine;

// What is added while the list runs waits for the next frame. A component that has stopped leaves the list, so that
// switched-off nodes cost the frame nothing; `Lifecycle::List` puts it back as it runs again.
void RunFrameList(std::vector<Ref<Component>>& list, void (Component::*callback)(), bool Component::*stillWanted,
                  bool Component::*listed) {
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    if (i + kFetchAhead < count) list[i + kFetchAhead].Prefetch(kComponentBytes);
    if (Component* component = list[i].Get(); component && component->ActiveAndEnabled()) Call(*component, callback);
  }
  std::erase_if(list, [=](const Ref<Component>& handle) {
    Component* component = handle.Get();
    if (!component) return true;
    if (component->*stillWanted && component->ActiveAndEnabled()) return false;
    component->*listed = false;
    return true;
  });
}

}  // namespace

void Lifecycle::FetchAhead() const {
  for (const auto* list : {&updating, &lateUpdating})
    for (const Ref<Component>& component : *list) component.Prefetch(kComponentBytes);
}

void Lifecycle::Added(Component& component) {
  if (buildDepth > 0) return underConstruction.push_back(&component);
  component.built = true;
  Refresh(component);
}

void Lifecycle::Build(const Action& build) {
  ++buildDepth;
  try {
    build();
  } catch (...) {
    if (--buildDepth == 0) underConstruction.clear();
    throw;
  }
  if (--buildDepth > 0) return;
  const auto finished = std::exchange(underConstruction, {});
  for (Component* component : finished) component->built = true;
  Refresh(finished);
}

void Lifecycle::Wake(Component& component) {
  if (component.awake || !component.built || !component.node->ActiveInHierarchy()) return;
  component.awake = true;
  Call(component, &Component::Awake);
}

void Lifecycle::Refresh(Component& component) {
  Wake(component);
  const bool nodeActive = component.node->ActiveInHierarchy();
  if (!nodeActive) component.StopAllRoutines();
  const bool shouldRun = component.awake && component.enabled && nodeActive && !component.destroyed;
  if (shouldRun == component.running) return;
  component.running = shouldRun;
  if (shouldRun && !component.started) starting.push_back(component);
  if (shouldRun) List(component);
  Call(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::RefreshTree(Node& node) { Refresh(node.CollectComponents(false)); }

// All wake before any is enabled, so that single instances are registered by the time anyone looks for them.
void Lifecycle::Refresh(const std::vector<Component*>& components) {
  for (Component* component : components) Wake(*component);
  for (Component* component : components) Refresh(*component);
}

void Lifecycle::StartPending() {
  for (size_t i = 0; i < starting.size(); ++i) {
    Component* component = starting[i].Get();
    if (!component || !component->running || component->started || component->node->BeingDestroyed()) continue;
    component->started = true;
    List(*component);
    Call(*component, &Component::Start);
  }
  starting.clear();
}

// A component that has not started is listed as it starts; one that paused and resumed within a frame never left.
void Lifecycle::List(Component& component) {
  if (!component.started || !component.running) return;
  if (component.updates && !std::exchange(component.onUpdateList, true)) updating.push_back(component);
  if (component.lateUpdates && !std::exchange(component.onLateUpdateList, true)) lateUpdating.push_back(component);
}

void Lifecycle::Update() { RunFrameList(updating, &Component::Update, &Component::updates, &Component::onUpdateList); }

void Lifecycle::LateUpdate() {
  RunFrameList(lateUpdating, &Component::LateUpdate, &Component::lateUpdates, &Component::onLateUpdateList);
}

void Lifecycle::DestroyDoomed() {
  while (!doomedNodes.empty() || !doomedComponents.empty()) {
    for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
      Component* component = doomed.Get();
      if (!component) continue;
      Retire(*component);
      std::erase_if(component->node->components, [=](const auto& owned) { return owned.get() == component; });
    }
    for (const Ref<Node>& node : std::exchange(doomedNodes, {}))
      if (node) Destroy(*node);
  }
}

void Lifecycle::Destroy(Node& node) {
  // A callback may move part of the tree away, which saves that part.
  for (Component* component : node.CollectComponents(true))
    if (component->node->IsUnder(node)) Retire(*component);
  node.Detach();
}

void Lifecycle::Retire(Component& component) {
  if (std::exchange(component.destroyed, true) || !component.awake) return;
  Refresh(component);
  Call(component, &Component::OnDestroy);
}

void Lifecycle::NotifyFocus(Node& root, bool focused) { Broadcast(root, &Component::OnApplicationFocus, focused); }
void Lifecycle::NotifyPause(Node& root, bool paused) { Broadcast(root, &Component::OnApplicationPause, paused); }
void Lifecycle::NotifyQuit(Node& root) { Broadcast(root, &Component::OnApplicationQuit); }

}  // namespace tavora
