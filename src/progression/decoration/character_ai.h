// The heroine: she walks to where the player taps, stands by the furniture in question, and rejoices over it.
#pragma once

#include <string>

#include "engine/core/singleton.h"
#include "foundation/core/message.h"
#include "progression/decoration/character_motion.h"

namespace tavora {

class PathFollower;
struct Finger;

/// On a node that floats above the floor: where the heroine stands when she is sent to it.
class StandingSpot : public Component {
 public:
  explicit StandingSpot(Vec2 position) : position(position) {}

  Vec2 position;
};

class CharacterAI : public Component, public HasInstance<CharacterAI>, public IMessageHandle, private CharacterMotion {
 public:
  static constexpr const char* SHOULD_PLAY_HELLO = "should_play_hello";

  Ref<SpineAnimatorController> characterAnimator;
  /// What the path follower walks to.
  Ref<Node> target;
  std::string happyClip;
  bool isMovementLocked = false;

  /// Puts her beside the node at once, facing it.
  void Focus(const Node& subject);
  /// Makes her walk to a point in world units.
  void Focus(Vec2 point) { target->SetPosition(point); }
  /// `moveTime` is how long the camera takes to get there.
  void OnDecorationCompleted(const Node& furniture, float moveTime, bool shouldFocusNextTask);
  /// Brings her and the camera to the piece whose task bubble shows.
  void OnDisplayCharacterOnTaskPos();
  void OnFingerTap(const Finger& finger);
  void Handle(const Message& message) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { StartRoutine(Arrive()); }
  void Update() override;
  Routine Arrive();
  Routine Rejoice(Ref<const Node> furniture, float moveTime, bool shouldFocusNextTask);
  void SnapTo(const Node& subject);
  void Face(const Node& subject);
  void Unlock();

  Ref<PathFollower> aIPath;
  double timeStamp = 0;
  float randomActThreshold = 8;
};

}  // namespace tavora
