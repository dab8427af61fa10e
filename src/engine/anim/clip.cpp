/*
 * Builds clips from tracks and poses their nodes at a given time. The methods that take a curve
 * turn it into a track through Animate and Drive, and Apply runs the tracks in the order they were
 * added, so on a shared field the later one wins. Time is neither kept nor wrapped here; that is
 * left to the caller.
 */
#include "engine/anim/clip.h"

#include "engine/anim/ease.h"

namespace tavora {

float Sample(const Curve& curve, float time) {
  if (curve.empty()) return 0;
  // The key found lies strictly after time, so the divisor below is above 0 even when two keys
  // share a time. Keys of 0.7 at 0 s and 1.05 at 0.2 s give 0.875 at 0.1 s.
  const auto next = std::ranges::upper_bound(curve, time, {}, &Keyframe::time);
  if (next == curve.begin()) return curve.front().value;
  if (next == curve.end()) return curve.back().value;
  const Keyframe& last = *(next - 1);
  return Lerp(last.value, next->value, Eased(Ease::InOutSine, (time - last.time) / (next->time - last.time)));
}

Curve Swing(float middle, float reach, float period, float length) {
  Curve curve;
  // Keys sit on the extremes, one of them before the start, so that the swing passes the middle at full speed.
  for (float time = -period / 4; time < std::max(length, period) + period / 2; time += period / 2) {
    // With a middle of 0, a reach of 10 and a period of 1, the keys are -10 at -0.25, 10 at 0.25,
    // -10 at 0.75 and 10 at 1.25.
    reach = -reach;
    curve.push_back({time, middle + reach});
  }
  return curve;
}

Clip& Clip::Loop() {
  loops = true;
  return *this;
}

Clip& Clip::Scale(Node& node, Curve curve) {
  return Animate(node, std::move(curve), [](Pose& pose, float value) { pose.scale = Vec2{value}; });
}

Clip& Clip::ScaleX(Node& node, Curve curve) {
  return Animate(node, std::move(curve), [](Pose& pose, float value) { pose.scale.x = value; });
}

Clip& Clip::ScaleY(Node& node, Curve curve) {
  return Animate(node, std::move(curve), [](Pose& pose, float value) { pose.scale.y = value; });
}

Clip& Clip::MoveX(Node& node, Curve curve) {
  return Animate(node, std::move(curve), [](Pose& pose, float value) { pose.offset.x = value; });
}

Clip& Clip::MoveY(Node& node, Curve curve) {
  return Animate(node, std::move(curve), [](Pose& pose, float value) { pose.offset.y = value; });
}

Clip& Clip::Rotate(Node& node, Curve curve) {
  return Animate(node, std::move(curve), [](Pose& pose, float value) { pose.rotation = value; });
}

Clip& Clip::Alpha(Node& node, Curve curve) {
  return Animate(node, std::move(curve), [](Pose& pose, float value) { pose.alpha = value; });
}

Clip& Clip::Animate(Node& node, Curve curve, void (*set)(Pose&, float)) {
  return Drive(node, [curve = std::move(curve), set](Node& at, float time) { set(at.pose, Sample(curve, time)); });
}

Clip& Clip::Drive(Node& node, std::function<void(Node&, float)> apply) {
  tracks.push_back({node, std::move(apply)});
  return *this;
}

void Clip::Apply(float time) const {
  for (const Track& track : tracks)
    if (Node* node = track.node.Get()) track.apply(*node, time);
}

// The whole pose is cleared, but changes that a Drive function made outside the pose stay.
void Clip::Reset() const {
  for (const Track& track : tracks)
    if (Node* node = track.node.Get()) node->pose = {};
}

}  // namespace tavora
