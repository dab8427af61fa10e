// The owner of everything in a running game: scenes, time, chance, services, and all state that is static to a class.
#pragma once

#include <memory>
#include <mutex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/node_order.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/view.h"

namespace tavora {

/// A service that takes part in the frame. Registered with `World::AddSystem`.
class System : public virtual Tracked {
 public:
  /// Collects what background work has finished. Also called between frames while some system is busy.
  virtual void Poll() {}
  /// True while background work is in flight; virtual time holds still for it.
  virtual bool Busy() const { return false; }
  virtual void BeforeUpdate() {}
  virtual void AfterUpdate() {}
  virtual void AfterFrame() {}
  /// The application is pausing or quitting, and every component has heard of it.
  virtual void Suspend() {}
};

/// There is one at a time, used from the main thread. A restart is a new world on the same data folder.
class World {
 public:
  World(WallClock clock, std::uint64_t seed);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool Exists();

  /// Runs one frame, without drawing.
  void Step(double realSeconds);
  void SetFocus(bool focused);
  void SetPaused(bool paused);
  /// Tells every component that the application ends.
  void Quit();
  /// Asks whoever runs the frames to quit.
  void RequestQuit() { quitRequested = true; }
  bool QuitRequested() const { return quitRequested; }

  /// Runs a routine that outlives any object, so it takes copies and `Ref`s.
  RoutineHandle RunAsync(Routine routine);
  /// Runs `action` on the main thread at the start of the next frame. Safe on any thread.
  void Post(Action action);

  void AddSystem(System& system) { systems.Add(system); }
  void Poll();
  bool Busy();

  /// Registers the one implementation of `T`. Services end in reverse order, after the scenes.
  template <class T, class Implementation = T, class... Args>
  Implementation& Provide(Args&&... args) {
    auto service = std::make_shared<Implementation>(std::forward<Args>(args)...);
    Store(Key<T>(), std::static_pointer_cast<T>(service));
    if constexpr (std::derived_from<Implementation, System>) AddSystem(*service);
    return *service;
  }
  template <class T>
  T* Find() const {
    return static_cast<T*>(Lookup(Key<T>()));
  }

  Logger log;
  WallClock wallClock;
  FrameTime time;
  Random random;
  Random lookRandom;
  View view;
  Lifecycle lifecycle;
  Scheduler scheduler;
  SceneManager scenes;

 private:
  template <class T>
  static const void* Key() {
    return &typeid(T);
  }
  void Store(const void* key, std::shared_ptr<void> service);
  void* Lookup(const void* key) const;
  void RunSystems(void (System::*phase)());
  void RunPosted();
  void FetchAhead();

  std::unordered_map<const void*, void*> servicesByKey;
  std::vector<std::shared_ptr<void>> services;
  ListenerList<System> systems;
  /// The tree as the frame's first step asks for it.
  NodeOrder fetchOrder;
  std::mutex postedMutex;
  std::vector<Action> posted;
  bool quitRequested = false;
};

[[noreturn]] void ThrowNoSuchService(const std::type_info& type);

/// The current world's `T`, which someone must have provided.
template <class T>
T& Service() {
  if (T* service = World::Current().Find<T>()) return *service;
  ThrowNoSuchService(typeid(T));
}

/// The current world's `T`, made on first use. This is where a class keeps what would be its static members.
template <class T>
T& WorldState() {
  World& world = World::Current();
  T* state = world.Find<T>();
  return state ? *state : world.Provide<T>();
}

}  // namespace tavora
