/*
 * Composes small pieces from the kit's boxes, pictures and labels, and answers the nodes that a
 * caller has to fill in or place. Children are added from back to front, so a label made last lies
 * over the picture or fill before it. Looping motions go through one helper that gives the node
 * its own animator, while the particle effects are a style handed to a particle system on a new
 * box.
 */
#include "scenes/kit/widgets.h"

#include "engine/anim/skeleton.h"

namespace tavora::kit {
namespace {

constexpr Color kPaleGold = Color::Hex(0xFFF3A8);

// In real time, so that a screen stays alive while a tutorial holds the game still.
void Animate(Node& node, Clip clip) {
  Animator& animator = node.Add<Animator>();
  animator.realTime = true;
  // The clip came by value, so making it loop leaves the caller's own as it was.
  animator.AddState("Idle", std::move(clip.Loop()));
}

}  // namespace

Part<Node> Card(Node& parent, std::string name, const std::string& picture) {
  const auto card = Column(parent, std::move(name), 12).Padding({22, 20, 22, 32});
  Background(card, picture);
  return card;
}

Part<Node> Slot(Node& parent, std::string name, float side) {
  const auto slot = Box(parent, std::move(name), Vec2{side});
  Background(slot, "slot");
  return slot;
}

Part<Text> Ribbon(Node& parent, const std::string& key, Vec2 size) {
  const auto ribbon = Picture(parent, "ribbon").Named("Ribbon").Size(size.x, size.y);
  // The insets keep the text on the ribbon's flat face and follow the height alone, so a wider
  // ribbon gives all its extra width to the text. A size of 740 by 180 loses 99 at each side and
  // leaves 542 by about 121, for text of size 72.
  const Insets face{size.y * 0.55f, size.y * 0.06f, size.y * 0.55f, size.y * 0.27f};
  return Caption(ribbon, key, kTitle.Sized(size.y * 0.4f)).Named("Title").Fill(face);
}

LabelledParts Counter(Node& parent, std::string labelName, const std::string& icon, float width) {
  const auto pill = Box(parent, "Counter", {width, 80});
  Background(pill, "pill");
  // The icon is larger than the pill is high and hangs over its left end: centred at 22 and 92
  // wide, it spans -24 to 68, which the label's inset of 72 clears.
  Icon(pill, "Icon", icon, 92).CenterOn(kLeft, {22, 2});
  return {pill, Label(pill, std::move(labelName), kHeading.Sized(42)).Fill({72, 4, 22, 8})};
}

LabelledParts Countdown(Node& parent, std::string labelName) {
  // Only the height is given, so the pill's width still follows its text.
  const auto pill = Row(parent, "Countdown", 10).Padding({18, 0, 26, 0}).Height(56);
  Background(pill, "pill_dark");
  Icon(pill, "Icon", "icon_clock", 44);
  return {pill, Label(pill, std::move(labelName), kCaption.Colored(kCream))};
}

LabelledParts Badge(Node& parent, std::string name, std::string labelName) {
  // The dot's middle lies 12 inside the corner, so with a half width of 27 it sticks out by 15 on
  // both sides.
  const auto dot = Box(parent, std::move(name), Vec2{54}).CenterOn(kTopRight, {-12, -12});
  Background(dot, "red_dot");
  Pulse(dot);
  return {dot, Label(dot, std::move(labelName), kTitle.Sized(30)).Fill(2)};
}

ProgressParts ProgressBar(Node& parent, std::string fillName, Vec2 size) {
  const auto track = Box(parent, "ProgressBar", size);
  Background(track, "pill_dark");
  const auto fill = Picture(track, "progress_fill").Named(std::move(fillName)).Fill(3);
  return {track, fill, Label(track, "Label", kOutlined.Sized(size.y * 0.62f)).Fill({12, 0})};
}

Part<Image> Glow(Node& parent, std::string name, float side) {
  constexpr float kSecondsPerTurn = 14;
  const auto glow = Icon(parent, std::move(name), "glow", side).CenterOn(kCenter);
  Animate(glow, Clip(kSecondsPerTurn).Drive(glow, [](Node& node, float time) {
    // The turn goes into the pose and leaves the node's own rotation as given. At 3.5 seconds it
    // is -90 degrees, and at 14 a full turn, which looks the same as the start, so the loop has no
    // seam.
    node.pose.rotation = -360 * time / kSecondsPerTurn;
  }));
  return glow;
}

Part<ParticleSystem> Sparkles(Node& parent, std::string name, float perSecond) {
  const ParticleStyle style{
      .rate = perSecond, .lifetime = {0.6f, 1}, .speed = {4, 20}, .colors = {kWhite, kPaleGold}, .realTime = true};
  return Box(parent, std::move(name)).Fill().With<ParticleSystem>(style);
}

Part<ParticleSystem> StarBurst(Node& parent, std::string name, float reach) {
  // Sizes and speeds grow with the reach: 100 gives stars of 25 to 50 that start at 250 to 500.
  const ParticleStyle style{.burst = 14,
                            .lifetime = {0.35f, 0.6f},
                            .size = {reach * 0.25f, reach * 0.5f},
                            .speed = {reach * 2.5f, reach * 5},
                            .drag = 4,
                            .colors = {kWhite, kPaleGold, kGold}};
  return Box(parent, std::move(name)).CenterOn(kCenter).With<ParticleSystem>(style);
}

Part<ParticleSystem> Confetti(Node& parent, std::string name) {
  // All 70 pieces leave in one burst and the last is gone after 2.4 seconds. Real time keeps them
  // falling while the game is held still.
  const ParticleStyle style{.picture = "confetti",
                            .burst = 70,
                            .lifetime = {1.4f, 2.4f},
                            .size = {26, 44},
                            .endSize = 1,
                            .speed = {600, 1900},
                            .direction = {35, 145},
                            .spin = {-400, 400},
                            .gravity = 1300,
                            .colors = {kBerry, kLeaf, kTeal, kSky, kGold, kPlum},
                            .realTime = true};
  return Box(parent, std::move(name)).CenterOn(kCenter).With<ParticleSystem>(style);
}

Part<Node> Hand(Node& parent, std::string name) {
  constexpr Vec2 kFingertip{0.14f, 0.9f};
  const auto root = Box(parent, std::move(name)).CenterOn(kCenter);
  const auto ring = Icon(root, "Ring", "ring", 120);
  const auto hand = Icon(root, "Picture", "hand", 150);
  // With the pivot on the fingertip, the picture's shrinking on a press closes in on the tapped
  // point instead of pulling the finger off it.
  hand.node.pivot = kFingertip;
  // The two curves mirror each other, so the hand comes in from the lower right, rests on the
  // point from 0.35 to 0.55 seconds and goes back the same way. The ring starts to spread at 0.35,
  // just as the finger lands.
  const Curve away{{0, 26}, {0.35f, 0}, {0.55f, 0}, {1, 26}};
  const Curve lowered{{0, -26}, {0.35f, 0}, {0.55f, 0}, {1, -26}};
  const auto skeleton = root.With<Skeleton>();
  skeleton->realTime = true;
  skeleton->AddState("press", Clip(1)
                                  .Loop()
                                  .MoveX(hand, away)
                                  .MoveY(hand, lowered)
                                  .Scale(hand, {{0.25f, 1}, {0.42f, 0.86f}, {0.65f, 1}})
                                  .Scale(ring, {{0.35f, 0.2f}, {0.9f, 1.2f}})
                                  .Alpha(ring, {{0.33f, 0}, {0.4f, 1}, {0.9f, 0}}));
  // The ring has to be held at zero here, or it would show beside a hand that is not tapping.
  skeleton->AddState("idle", Clip(1.2f).Loop().MoveY(hand, Swing(-6, 6, 1.2f)).Alpha(ring, {{0, 0}}));
  return root;
}

void Pulse(Node& node, float reach, float period) { Animate(node, Clip(period).Scale(node, Swing(1, reach, period))); }

void Bob(Node& node, float reach, float period) { Animate(node, Clip(period).MoveY(node, Swing(0, reach, period))); }

}  // namespace tavora::kit
