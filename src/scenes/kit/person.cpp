/*
 * Builds a person as a tree of full-size picture layers and gives it looping clips that turn those
 * layers about their joints. The rig is laid out first, the clips are then made from its node
 * references, and the skin is set once the function that dresses the layers is in place. The
 * layers' names double as the names of the groups in the skin's picture, so renaming a layer
 * changes what it asks for.
 */
#include "scenes/kit/person.h"

#include <array>

#include "engine/core/random.h"

namespace tavora::kit {
namespace {

// In the drawing's coordinates, y downward.
constexpr Vec2 kFeet{200, 578}, kHips{200, 470}, kNeck{200, 322};
constexpr Vec2 kLeftShoulder{150, 356}, kRightShoulder{250, 356}, kLeftHip{176, 470}, kRightHip{224, 470};

// The order must match kFaceGroups, because the values are compared with the faces' child indexes
// under the head.
enum Face { kIdle, kBlink, kHappy, kFrustrated };
constexpr std::array kFaceGroups{"face-idle", "face-blink", "face-happy", "face-frustrated"};

// Turns a point of the drawing into a pivot, flipping y because pivots count up from the bottom:
// kFeet at 200, 578 gives 0.5 and about 0.037.
Vec2 PivotAt(Vec2 joint) { return {joint.x / kPersonSize.x, 1 - joint.y / kPersonSize.y}; }

// Every bone covers the whole drawing and turns about its joint, so each part is simply the full picture.
Node& Bone(Node& parent, std::string name, Vec2 joint) {
  Node& bone = Box(parent, std::move(name)).Fill();
  // Without insets the layer covers its parent whatever the pivot is, so this moves only the point
  // it turns about.
  bone.pivot = PivotAt(joint);
  return bone;
}

Node& Limb(Node& parent, std::string group, Vec2 joint) {
  Node& limb = Bone(parent, std::move(group), joint);
  limb.Add<Image>().blankWithoutSprite = true;
  return limb;
}

struct Rig {
  explicit Rig(Node& root)
      : whole(Bone(root, "Whole", kFeet)),
        behind(Bone(whole, "Behind", kHips)),
        hairBack(Limb(behind, "hair-back", kNeck)),
        leftLeg(Limb(whole, "leg-l", kLeftHip)),
        rightLeg(Limb(whole, "leg-r", kRightHip)),
        body(Limb(whole, "body", kHips)),
        head(Limb(body, "head", kNeck)),
        leftArm(Limb(body, "arm-l", kLeftShoulder)),
        rightArm(Limb(body, "arm-r", kRightShoulder)) {
    // The faces must be the head's first children, since Moving picks them by index; the front
    // hair follows and so lies over them.
    for (const char* group : kFaceGroups) Limb(head, group, kNeck);
    Limb(head, "hair", kNeck);
  }

  // The hair behind is drawn first of all, so it is not the head's child and has to be moved along with it.
  Clip Moving(float length, Face face, const Curve& lean, const Curve& nod, const Curve& rise) const {
    Clip clip(length);
    clip.Loop().Rotate(body, lean).Rotate(behind, lean).Rotate(head, nod).Rotate(hairBack, nod);
    clip.MoveY(body, rise).MoveY(behind, rise);
    // The moment is drawn once, when the clip is made, so every round blinks at the same point. A
    // length of 4 seconds puts it between 0.8 and 3.2, which leaves room for the whole blink
    // before the loop ends. Clips of a second or less, like the walk, skip it.
    const float blinkAt = LookRng().Range(0.2f, 0.8f) * length;
    return clip.Drive(head, [=](Node& node, float time) {
      constexpr float kBlinkSeconds = 0.13f;
      const bool blinks = face == kIdle && length > 1 && time >= blinkAt && time < blinkAt + kBlinkSeconds;
      for (int i = 0; i < std::ssize(kFaceGroups); ++i) node.Child(i).alpha = i == (blinks ? kBlink : face) ? 1 : 0;
    });
  }

  // References are initialised in this order, whatever the constructor's list says, so a parent
  // must stand before its children. Among siblings it is also the drawing order: the legs lie
  // under the body, the arms over the head.
  Node &whole, &behind, &hairBack, &leftLeg, &rightLeg, &body, &head, &leftArm, &rightArm;
};

Clip Standing(const Rig& rig, float length, float headReach) {
  const float breath = length / 2;
  return rig.Moving(length, kIdle, Swing(0, 0.7f, length), Swing(0, headReach, length), Swing(-2, 2.5f, breath, length))
      .Rotate(rig.leftArm, Swing(0, 2.5f, breath, length))
      .Rotate(rig.rightArm, Swing(0, -2.5f, breath, length));
}

// The legs turn by opposite amounts, and each arm turns against the leg of its own side. The rise
// has half the stride as its period, 0.3 of 0.6 seconds, so the body lifts once for each step.
Clip Walking(const Rig& rig) {
  constexpr float kStride = 0.6f;
  return rig.Moving(kStride, kIdle, Swing(0, 3, kStride), Swing(0, -2, kStride), {})
      .MoveY(rig.whole, Swing(6, 6, kStride / 2, kStride))
      .Rotate(rig.leftLeg, Swing(0, 14, kStride))
      .Rotate(rig.rightLeg, Swing(0, -14, kStride))
      .Rotate(rig.leftArm, Swing(0, -15, kStride))
      .Rotate(rig.rightArm, Swing(0, 15, kStride));
}

Clip Waving(const Rig& rig) {
  return rig.Moving(1, kHappy, Swing(0, 1.5f, 1), Swing(-6, 2, 1), {}).Rotate(rig.leftArm, Swing(-85, 10, 0.5f, 1));
}

// The hop peaks at 0.25 seconds and lands at 0.5; the rest of the loop is the squash, deepest at
// 0.6. The scale ends on the 0.98 it began with, so the loop shows no jump, and the pivot at the
// feet keeps them on the ground.
Clip Cheering(const Rig& rig) {
  constexpr float kHop = 0.7f;
  return rig.Moving(kHop, kHappy, {}, Swing(0, 4, kHop), {})
      .MoveY(rig.whole, {{0, 0}, {0.25f, 30}, {0.5f, 0}})
      .ScaleY(rig.whole, {{0, 0.98f}, {0.2f, 1.02f}, {0.5f, 1}, {0.6f, 0.96f}, {kHop, 0.98f}})
      .Rotate(rig.leftArm, Swing(-82, -10, kHop))
      .Rotate(rig.rightArm, Swing(82, 10, kHop))
      .Rotate(rig.leftLeg, {{0, 0}, {0.25f, -14}, {0.5f, 0}})
      .Rotate(rig.rightLeg, {{0, 0}, {0.25f, 14}, {0.5f, 0}});
}

Clip Fretting(const Rig& rig) {
  constexpr float kLength = 1.6f;
  return rig.Moving(kLength, kFrustrated, {}, Swing(0, 5, kLength / 2, kLength), Swing(-5, 2, kLength))
      .Rotate(rig.leftArm, Swing(10, 4, kLength))
      .Rotate(rig.rightArm, Swing(-10, -4, kLength))
      .Rotate(rig.rightLeg, Swing(5, 5, kLength / 4, kLength));
}

Clip Talking(const Rig& rig) {
  constexpr float kLength = 2.4f;
  return rig
      .Moving(kLength, kIdle, Swing(0, 1.5f, kLength), Swing(0, 3, kLength / 2, kLength), Swing(0, 3, 0.6f, kLength))
      .Rotate(rig.rightArm, Swing(38, 14, kLength / 2, kLength));
}

}  // namespace

Part<Skeleton> Person(Node& parent, std::string name, const std::string& skin) {
  const auto person = Box(parent, std::move(name), kPersonSize).With<Skeleton>();
  person.node.pivot = PivotAt(kFeet);
  const Rig rig(person);
  // A breath of their own keeps a row of people from swaying in step.
  person->AddState("idle", Standing(rig, LookRng().Range(3.4f, 4.6f), 1.5f));
  person->AddState("idle_nor", Standing(rig, 2.67f, 7));
  person->AddState("walk", Walking(rig));
  person->AddState("wave", Waving(rig));
  person->AddState("happy", Cheering(rig));
  person->AddState("frustrated", Fretting(rig));
  person->AddState("talk", Talking(rig));
  // The capture refers to the node itself and not to the rig, which is gone when this function
  // returns.
  person->dress = [&whole = rig.whole](const std::string& picture) {
    // The layer "head" asks for the picture's "#head". An image added under the rig later is
    // dressed in the same way at the next change of skin.
    for (Image* part : whole.GetAllInChildren<Image>(true)) part->SetSprite(picture + "#" + part->GetNode().name);
  };
  person->SetSkin(skin);
  return person;
}

// The alias takes over the clip alone, not an entry handler or a following state. An unknown name
// throws before a state is added.
AnimatorState& AliasAnimation(Skeleton& person, std::string alias, std::string_view animation) {
  const AnimatorState* original = person.FindState(animation);
  if (!original) throw std::invalid_argument("a person has no animation " + std::string(animation));
  return person.AddState(std::move(alias), original->clip);
}

}  // namespace tavora::kit
