// A piece of behaviour on a node, with the callbacks of its life.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/scheduler.h"

namespace tavora {

class Node;

/// The callbacks come in this order: Awake (once, when the node is first active), OnEnable, Start (once, before the
/// first Update), Update and LateUpdate each frame, OnDisable, OnDestroy. Inside a template, waking waits until the
/// whole template is built, so every field is bound by then. None of them runs when the world itself ends.
class Component : public virtual Tracked {
 public:
  Node& GetNode() const { return *node; }

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  bool ActiveAndEnabled() const { return running; }
  /// Removes this component, not its node, at the end of the frame.
  void DestroyComponent();

  /// Runs `routine` to its first wait. It stops when the node is switched off, and does not start on one that is.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();
  /// Like `StartRoutine`, but goes on while the node is off. For work that must outlive it, see `World::RunAsync`.
  RoutineHandle StartAsync(Routine routine);
  /// Calls `action` after a wait, also when the node is off by then, but never once this component is gone.
  RoutineHandle Invoke(Wait wait, Action action);
  void CancelInvokes();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The defaults take the component off the frame's lists, so that idle components cost nothing.
  virtual void Update() { updates = false; }
  virtual void LateUpdate() { lateUpdates = false; }
  /// For a component whose LateUpdate has nothing to do until something new is asked of it: takes it off the
  /// frame's list after this frame, and puts it back.
  void PauseLateUpdate() { lateUpdates = false; }
  void ResumeLateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Lifecycle;
  friend class Node;

  Node* node = nullptr;
  bool enabled = true;
  bool built = false;
  bool awake = false;
  bool running = false;
  bool started = false;
  bool updates = true;
  bool lateUpdates = true;
  bool onUpdateList = false;
  bool onLateUpdateList = false;
  bool hasRoutines = false;
  bool destroyed = false;
};

}  // namespace tavora
