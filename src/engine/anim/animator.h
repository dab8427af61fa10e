// Plays named clips, and moves between them by request, by trigger, by switch or when one ends.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>

#include "engine/anim/clip.h"

namespace tavora {

class Animator;

/// Code that sits on a state.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator&) {}
  virtual void OnStateUpdate(Animator&) {}
};

struct AnimatorState {
  std::string name;
  Clip clip;
  /// Entered when a clip that does not loop has ended; without one the last pose holds.
  std::string next;
  std::string tag;
  /// Each layer plays one of its states at a time.
  int layer = 0;
  Action onEnter;
  std::vector<std::shared_ptr<StateBehaviour>> behaviours;
};

/// The first state added to a layer plays when the node becomes active, unless another was asked for.
class Animator : public Component {
 public:
  float speed = 1;
  /// Goes on while the time scale is 0.
  bool realTime = false;

  AnimatorState& AddState(std::string name, Clip clip = Clip(), std::string next = "");
  /// From any state: `trigger` leads to `state`.
  void AddTrigger(std::string trigger, std::string state);
  /// While in `from`, leads to `to` as soon as `condition` holds.
  void AddTransition(std::string from, std::string to, std::function<bool(const Animator&)> condition);

  /// Restarts the state and shows its first pose at once. An unknown name does nothing.
  void Play(std::string_view name);
  const AnimatorState* FindState(std::string_view name) const;
  /// Taken at the animator's next frame.
  void SetTrigger(const std::string& trigger);
  void ResetTrigger(const std::string& trigger) { pendingTriggers.erase(trigger); }
  void ResetAllTriggers() { pendingTriggers.clear(); }
  void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  void SetFloat(const std::string& name, float value) { parameters[name] = value; }
  float GetFloat(std::string_view name) const;

  int LayerCount() const { return static_cast<int>(layers.size()); }
  /// Null before the layer has played anything.
  const AnimatorState* Current(int layer = 0) const { return layer < LayerCount() ? layers[layer].state : nullptr; }
  bool IsPlaying(std::string_view name, int layer = 0) const { return Current(layer) && Current(layer)->name == name; }
  float CurrentLength(int layer = 0) const { return Current(layer) ? Current(layer)->clip.Length() : 0; }
  /// Seconds since the current state began.
  float CurrentTime(int layer = 0) const { return layer < LayerCount() ? layers[layer].time : 0; }

 protected:
  /// Like `Play`, but overrides the clip's looping and pace.
  void Play(std::string_view name, bool loop, float pace);
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  /// True when the frames to come have nothing to do until something new is asked.
  virtual bool Settled() const;

 private:
  struct Layer {
    const AnimatorState* state = nullptr;
    float time = 0;
    bool loop = false;
    float pace = 1;
  };
  struct Transition {
    std::string from, to;
    std::function<bool(const Animator&)> condition;
  };
  void TakeTransitions();
  void Advance(Layer& layer, float seconds, bool seen);

  std::deque<AnimatorState> states;
  std::vector<Layer> layers;
  std::vector<Transition> transitions;
  std::map<std::string, std::string> triggers;
  std::set<std::string> pendingTriggers;
  std::map<std::string, float, std::less<>> parameters;
};

}  // namespace tavora
