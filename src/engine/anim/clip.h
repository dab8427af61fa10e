// An animation: curves over time that move the poses of some nodes.
//
//   Clip(0.3f).Scale(panel, {{0, 0.7f}, {0.2f, 1.05f}, {0.3f, 1}}).Alpha(panel, {{0, 0}, {0.15f, 1}})
#pragma once

#include <functional>
#include <vector>

#include "engine/core/node.h"

namespace tavora {

struct Keyframe {
  float time;
  float value;
};

/// Keyframes in order of time. The value glides from each to the next and holds before the first and after the last.
using Curve = std::vector<Keyframe>;

float Sample(const Curve& curve, float time);

/// Swings from `middle` by `reach` to either side, once per `period`, over `length` seconds.
Curve Swing(float middle, float reach, float period, float length = 0);

class Clip {
 public:
  explicit Clip(float length = 0) : length(length) {}

  Clip& Loop();
  Clip& Scale(Node& node, Curve curve);
  Clip& ScaleX(Node& node, Curve curve);
  Clip& ScaleY(Node& node, Curve curve);
  Clip& MoveX(Node& node, Curve curve);
  Clip& MoveY(Node& node, Curve curve);
  /// Degrees, counter-clockwise.
  Clip& Rotate(Node& node, Curve curve);
  Clip& Alpha(Node& node, Curve curve);
  /// Anything else: `apply` is given the clip's time while `node` lives.
  Clip& Drive(Node& node, std::function<void(Node&, float time)> apply);

  float Length() const { return length; }
  bool Loops() const { return loops; }
  void Apply(float time) const;
  /// Puts the poses of its nodes back to rest.
  void Reset() const;

 private:
  struct Track {
    Ref<Node> node;
    std::function<void(Node&, float)> apply;
  };
  Clip& Animate(Node& node, Curve curve, void (*set)(Pose&, float));

  float length;
  bool loops = false;
  std::vector<Track> tracks;
};

}  // namespace tavora
