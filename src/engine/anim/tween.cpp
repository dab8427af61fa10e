/*
 * Runs value changes, moves and sequences over time. Progress creates the state of every tween and
 * puts it into the Tweens system, while the Tween it returns holds only a weak reference, so calls
 * on it do nothing once the state is gone. After each update the system calls AdvanceTo, which
 * turns elapsed time into eased progress, passes it to apply, drives the steps of a sequence and
 * at last reports completion. Progress itself advances nothing, so settings chained onto it are in
 * place before the first frame counts.
 */
#include "engine/anim/tween.h"

#include <numbers>
#include <optional>

#include "engine/core/world.h"

namespace tavora {

struct TweenState {
  Ref<Node> node;
  Ref<const Tracked> owner;
  float duration = 0;
  std::function<void(float)> apply;
  Action onComplete;
  Ease ease = Ease::OutQuad;
  float delay = 0;
  float elapsed = 0;
  // Below 0 the tween never finishes by itself; 0 lasts as long as 1.
  int loops = 1;
  bool yoyo = false;
  bool realTime = false;
  bool ambient = false;
  bool ended = false;
  /// A step is advanced by its sequence, not by the frame.
  bool isStep = false;
  std::vector<std::shared_ptr<TweenState>> steps;
  float lastStepStart = 0;

  bool Over() const { return ended || !node || !owner; }
  float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
};

namespace {

// Frame times add up with rounding, so a start or an end missed by less than this counts as
// reached.
constexpr float kTimeTolerance = 1e-4f;

float ProgressAt(const TweenState& tween, float time, bool finished) {
  // The end is handled apart because a whole number of cycles would fall back to 0. Before that, a
  // yoyo with cycles of 0.5 s is 1.2 cycles in at 0.6 s, so it runs backwards and stands at 0.8.
  if (finished) return tween.yoyo && tween.loops % 2 == 0 ? 0 : 1;
  const float cycles = tween.duration > 0 ? std::max(time, 0.0f) / tween.duration : 0;
  const float within = cycles - std::floor(cycles);
  return tween.yoyo && static_cast<int>(cycles) % 2 == 1 ? 1 - within : within;
}

void AdvanceTo(TweenState& tween, float elapsed) {
  tween.elapsed = elapsed;
  const float time = elapsed - tween.delay;
  if (tween.Over() || time < -kTimeTolerance) return;
  const bool finished = tween.loops >= 0 && elapsed >= tween.Length() - kTimeTolerance;
  if (tween.apply) tween.apply(Eased(tween.ease, ProgressAt(tween, time, finished)));
  // A callback may end this tween midway, so Over is asked before each step. On the last frame a
  // step gets at least its own length, so that it completes as well.
  for (size_t i = 0; i < tween.steps.size() && !tween.Over(); ++i)
    AdvanceTo(*tween.steps[i], finished ? std::max(time, tween.steps[i]->Length()) : time);
  if (!finished || tween.Over()) return;
  tween.ended = true;
  if (tween.onComplete) tween.onComplete();
}

class Tweens : public System {
 public:
  std::vector<std::shared_ptr<TweenState>> all;
  std::uint64_t started = 0;
  std::uint64_t ambient = 0;

 private:
  void AfterUpdate() override {
    // The count is fixed first: a callback may start tweens and so grow the list, and those wait
    // for the next frame.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
      TweenState& tween = *all[i];
      if (tween.isStep) continue;
      const float delta = tween.realTime ? Time().realDelta : Time().delta;
      Guarded("a tween", [&] { AdvanceTo(tween, tween.elapsed + delta); });
    }
    std::erase_if(all, [](const auto& tween) { return tween->isStep || tween->Over(); });
  }
};

template <class T>
Tween ToTarget(Node& owner, T& value, T target, float seconds) {
  return tween::Progress(owner, seconds, [&value, target, from = std::optional<T>()](float t) mutable {
    // The start is read on the first call, so a delayed or appended tween sets off from the value
    // as it is then.
    if (!from) from = value;
    value = Lerp(*from, target, t);
  });
}

}  // namespace

Tween& Tween::Change(const std::function<void(TweenState&)>& change) {
  if (const auto live = state.lock()) change(*live);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  return Change([=](TweenState& tween) { tween.ease = ease; });
}

Tween& Tween::SetDelay(float seconds) {
  return Change([=](TweenState& tween) { tween.delay = seconds; });
}

Tween& Tween::InRealTime() {
  return Change([](TweenState& tween) { tween.realTime = true; });
}

Tween& Tween::SetLoops(int count, bool yoyo) {
  return Change([=](TweenState& tween) { std::tie(tween.loops, tween.yoyo) = std::pair(count, yoyo); });
}

Tween& Tween::OnComplete(Action action) {
  return Change([&](TweenState& tween) { tween.onComplete = std::move(action); });
}

Tween& Tween::OwnedBy(const Tracked& owner) {
  return Change([&](TweenState& tween) { tween.owner = owner; });
}

Tween& Tween::Ambient() {
  return Change([](TweenState& tween) {
    if (!std::exchange(tween.ambient, true)) ++WorldState<Tweens>().ambient;
  });
}

Tween& Tween::Append(Tween step) { return AppendInterval(0).Join(std::move(step)); }

Tween& Tween::Join(Tween step) {
  const auto added = step.state.lock();
  if (!added) return *this;
  return Change([&](TweenState& sequence) {
    added->isStep = true;
    // The step's own delay is kept on top: joined at 0.4 with a delay of 0.2, it starts at 0.6.
    // Delay and loops must be set before joining, as SetDelay would overwrite this sum and the
    // step's length is read here.
    added->delay += sequence.lastStepStart;
    sequence.duration = std::max(sequence.duration, added->Length());
    sequence.steps.push_back(added);
  });
}

Tween& Tween::AppendInterval(float seconds) {
  return Change([=](TweenState& sequence) {
    // A step joined after an interval starts together with the interval, not after it.
    sequence.lastStepStart = sequence.duration;
    sequence.duration += seconds;
  });
}

Tween& Tween::AppendCallback(Action action) {
  const auto sequence = state.lock();
  if (!sequence || !sequence->node) return *this;
  // An empty sequence has no length, so it completes as soon as its start is reached.
  return Append(tween::Sequence(*sequence->node).OnComplete(std::move(action)));
}

void Tween::Kill() {
  // The values stay where they are, and onComplete is not called.
  Change([](TweenState& tween) { tween.ended = true; });
}

bool Tween::Running() const {
  const auto live = state.lock();
  return live && !live->Over();
}

namespace tween {

Tween Progress(Node& owner, float seconds, std::function<void(float)> apply) {
  const auto state = std::make_shared<TweenState>();
  state->node = owner;
  state->owner = owner;
  state->duration = seconds;
  state->apply = std::move(apply);
  Tweens& tweens = WorldState<Tweens>();
  tweens.all.push_back(state);
  ++tweens.started;
  return Tween(state);
}

Tween Value(Node& owner, float from, float to, float seconds, std::function<void(float)> apply) {
  return Progress(owner, seconds, [=, apply = std::move(apply)](float t) { apply(Lerp(from, to, t)); });
}

Tween To(Node& owner, float& value, float target, float seconds) { return ToTarget(owner, value, target, seconds); }
Tween To(Node& owner, Vec2& value, Vec2 target, float seconds) { return ToTarget(owner, value, target, seconds); }
Tween To(Node& owner, Color& value, Color target, float seconds) { return ToTarget(owner, value, target, seconds); }

// The target is turned into the parent's coordinates at once, so a flight across a canvas keeps to the screen while
// the camera moves.
Tween Move(Node& node, Vec2 target, float seconds) { return LocalMove(node, node.WorldToParent(target), seconds); }

Tween LocalMove(Node& node, Vec2 target, float seconds) {
  return Progress(node, seconds, [&node, target, from = std::optional<Vec2>()](float t) mutable {
    if (!from) from = node.LocalPosition();
    node.SetLocalPosition(Lerp(*from, target, t));
  });
}

Tween Follow(Node& node, const Spline& path, float seconds) {
  // The parent's transform is read once, so a parent that moves later takes the path with it. The
  // node must have a parent.
  return Progress(node, seconds, [&node, path, toParent = node.Parent()->ToWorld().Inverse()](float t) {
    node.SetLocalPosition(toParent * path.At(t));
  });
}

Tween AnchoredMove(Node& node, Vec2 target, float seconds) { return To(node, node.anchoredPosition, target, seconds); }
Tween Scale(Node& node, Vec2 target, float seconds) { return To(node, node.scale, target, seconds); }
Tween Scale(Node& node, float target, float seconds) { return Scale(node, Vec2{target}, seconds); }
Tween Rotate(Node& node, float degrees, float seconds) { return To(node, node.rotation, degrees, seconds); }
Tween Fade(Node& node, float alpha, float seconds) { return To(node, node.alpha, alpha, seconds); }

Tween PunchScale(Node& node, Vec2 amount, float seconds, int vibrations) {
  const auto swings = static_cast<float>(vibrations);
  const auto swing = [=, &node, from = std::optional<Vec2>()](float t) mutable {
    if (!from) from = node.scale;
    // The fading factor is 1 up to the first peak and 0 at the end: with 2 swings the peaks are
    // the full amount at 0.25 and a third of it, reversed, at 0.75.
    const float fading = std::min(1.0f, (1 - t) * 2 * swings / (2 * swings - 1));
    node.scale = *from + amount * (std::sin(t * swings * std::numbers::pi_v<float>) * fading);
  };
  return Progress(node, seconds, swing).SetEase(Ease::Linear);
}

Tween Sequence(Node& owner) { return Progress(owner, 0, nullptr); }

void Kill(const Node& node) {
  for (const auto& tween : WorldState<Tweens>().all) {
    if (tween->node.Get() == &node) tween->ended = true;
    // Steps leave the system's list, so they are looked for through their sequence, whose other
    // steps go on.
    for (const auto& step : tween->steps)
      if (step->node.Get() == &node) step->ended = true;
  }
}

std::uint64_t Started() { return WorldState<Tweens>().started; }

std::uint64_t StartedInForeground() {
  const Tweens& tweens = WorldState<Tweens>();
  return tweens.started - tweens.ambient;
}

}  // namespace tween
}  // namespace tavora
