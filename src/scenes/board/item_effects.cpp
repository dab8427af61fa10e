/*
 * Gives for each ITEM_EFFECT a template that builds the effect's node under a parent. The effects
 * start from a common root, a centred box smaller than a cell, and most add to one of a few shared
 * forms: a halo behind the icon, a burst, a bobbing hint or a notice that rises and fades. Bursts,
 * hints and notices are sorted above the neighbouring cells, and their labels are pushed sideways
 * where they would leave the screen.
 */
#include "scenes/board/item_effects.h"

#include "board/items/effect_item_controller.h"
#include "scenes/board/item_view.h"
#include "scenes/kit/kit.h"

namespace tavora {
namespace {

// Above the neighbour cells, below the top bar and the popups.
constexpr int kAboveCells = sorting::kScreen + 1;
// Taken from the controller so that both go by one length. The ring's keys run to 0.45 s and the
// sparks live up to 0.48 s, so a shorter burst would cut them off.
constexpr float kBurstSeconds = EffectItemController::kBurstSeconds;

// Acts on each enabling, so a halo that is switched on again goes back behind siblings that were
// put before it in the meantime.
class DrawnBehindIcon : public Component {
  void OnEnable() override { GetNode().SetAsFirstSibling(); }
};

// Slides a label that hangs over an edge cell back onto the screen.
class KeptOnScreen : public Component {
  void LateUpdate() override {
    constexpr float kMargin = 0.06f;
    Node& node = GetNode();
    // Half the label's width in world units, with the margin added, so the limits below can be
    // compared with the label's middle.
    const float halfWidth = node.Size().x / 2 / kCanvasUnitsPerWorldUnit + kMargin;
    const float left = Screen().ScreenToWorld(Vec2{0}).x, right = Screen().ScreenToWorld(Screen().size).x;
    // Measured from the parent, not from the label, whose own position already holds the last
    // frame's shift and would feed back into the next.
    const float wanted = node.Parent()->Position().x;
    // With the screen from -5 to 5, a half width of 1 and the parent at 4.5, the middle is held at
    // 4 and the shift is -0.5 world units. A label that fits gets 0. One wider than the screen
    // keeps to the left edge, as the left limit is applied last. Only x is written, so bobbing and
    // rising go on undisturbed.
    node.anchoredPosition.x =
        (std::max(left + halfWidth, std::min(wanted, right - halfWidth)) - wanted) * kCanvasUnitsPerWorldUnit;
  }
};

kit::Part<Node> Root(Node& parent, std::string name) {
  return kit::Box(parent, std::move(name), Vec2{kCellSide * 0.8f});
}

kit::Part<Node> Halo(Node& parent, std::string name, Color color, float side) {
  const auto root = Root(parent, std::move(name));
  // Sits on the root, so rays and sparkles that callers add to it go behind the icon together with
  // the light.
  root.With<DrawnBehindIcon>();
  kit::Pulse(kit::Icon(root, "Light", "soft_dot", side).Tinted(color), 0.08f, 1.4f);
  return root;
}

kit::Part<Node> Burst(Node& parent, std::string name, Color color) {
  const auto root = Root(parent, std::move(name)).Sorted(kAboveCells);
  const auto ring = kit::Icon(root, "Ring", "ring", 190).Tinted(color);
  // The ring grows throughout, stays opaque for the first 0.1 s and is gone at 0.45 s.
  root.With<Animator>()->AddState("Appear", Clip(kBurstSeconds)
                                                .Scale(ring, {{0, 0.35f}, {0.16f, 0.85f}, {0.45f, 1.1f}})
                                                .Alpha(ring, {{0.1f, 1}, {0.45f, 0}}));
  const ParticleStyle sparks{.burst = 12,
                             .lifetime = {0.3f, 0.48f},
                             .size = {26, 48},
                             .speed = {260, 520},
                             .drag = 4,
                             .colors = {kWhite, color}};
  kit::Box(root, "Sparks").With<ParticleSystem>(sparks);
  return root;
}

kit::Part<Node> Tag(Node& root, const std::string& key, float height, float textSize, Vec2 position) {
  // The side padding follows the height: a tag 60 high gets 24 on each side. No width is set,
  // since the text decides it.
  const auto tag = kit::Row(root, "Tag").Padding({height * 0.4f, 0}).Height(height).CenterOn(kit::kCenter, position);
  kit::Background(tag, "pill_dark");
  kit::Caption(tag, key, kit::kOutlined.Sized(textSize));
  tag.With<KeptOnScreen>();
  return tag;
}

Node& Hint(Node& parent, std::string name, const std::string& key) {
  const auto root = Root(parent, std::move(name)).Sorted(kAboveCells);
  kit::Bob(Tag(root, key, 34, 24, {0, 58}), 4, 1);
  return root;
}

Node& Notice(Node& parent, std::string name, const std::string& key) {
  constexpr float kSeconds = EffectItemController::kNoticeSeconds;
  // One step above hints and bursts, so a notice is not covered by them.
  const auto root = Root(parent, std::move(name)).Sorted(kAboveCells + 1);
  const auto tag = Tag(root, key, 60, 36, {0, 64});
  // The tag pops in within 0.2 s, rises by 56 over the whole time and starts to fade at three
  // quarters of it. A notice of 2 s would fade from 1.5 s on.
  root.With<Animator>()->AddState("Appear", Clip(kSeconds)
                                                .Scale(tag, {{0, 0.5f}, {0.12f, 1.08f}, {0.2f, 1}})
                                                .MoveY(tag, {{0, 0}, {kSeconds, 56}})
                                                .Alpha(tag, {{kSeconds * 0.75f, 1}, {kSeconds, 0}}));
  return root;
}

Node& ChestCanDrop(Node& parent) {
  const auto root = Halo(parent, "effChestCanDrop", kit::kGold, 150);
  kit::Glow(root, "Rays", 150);
  return root;
}

Node& CanMerge(Node& parent) {
  const auto root = Halo(parent, "effCanMerge", kit::kGold, 230);
  kit::Glow(root, "Rays", 250);
  kit::Sparkles(root, "Sparkles", 14).Fill(-40);
  return root;
}

Node& CanDropSub(Node& parent) {
  const auto root = Root(parent, "effCanDropSub");
  // Upper right corner, while the mark of CanDrop below sits in the lower right. Their middles are
  // 70 units apart and the marks under 50 wide, so both can show at once.
  kit::Bob(kit::Icon(root, "Mark", "mark_drop", 46).CenterOn(kit::kCenter, {35, 35}), 4, 0.8f);
  return root;
}

Node& CanDrop(Node& parent) {
  const auto root = Root(parent, "effCanDrop");
  kit::Sparkles(root, "Sparkles", 2.5f);
  kit::Pulse(kit::Icon(root, "Mark", "energy_mark", 48).CenterOn(kit::kCenter, {35, -35}), 0.07f, 1.1f);
  return root;
}

Node& UseTimeSkip(Node& parent) {
  const auto root = Burst(parent, "effUseTimeSkip", kit::kPlum);
  // Has an Animator of its own, since the root's already plays the ring. It makes one full turn
  // while it grows, holds its size until 0.38 s and shrinks to nothing at the end.
  const auto hourglass = kit::Icon(root, "Hourglass", "icon_209_4_2", 80).With<Animator>();
  hourglass->AddState("Appear", Clip(kBurstSeconds)
                                    .Rotate(hourglass, {{0, 0}, {kBurstSeconds, -360}})
                                    .Scale(hourglass, {{0, 0}, {0.15f, 1}, {0.38f, 1}, {kBurstSeconds, 0}}));
  return root;
}

Node& BlueHighlight(Node& parent) {
  const auto root = Halo(parent, "effItemType4", kit::kSky, 160);
  kit::Sparkles(root, "Sparkles", 3).Fill(-10);
  return root;
}

}  // namespace

Template ItemEffectTemplate(ITEM_EFFECT effect) {
  using enum ITEM_EFFECT;
  switch (effect) {
    case effChestCanDrop:
      return ChestCanDrop;
    case effCanMerge:
      return CanMerge;
    case effSpawn:
      // The written return type matters: without it the lambda would return the Part by value
      // instead of a reference to the node.
      return [](Node& parent) -> Node& { return Burst(parent, "effSpawn", kit::kGold); };
    case effCanDropSub:
      return CanDropSub;
    case effCanDrop:
      return CanDrop;
    case effUseTimeSkip:
      return UseTimeSkip;
    case effItemType4:
      return BlueHighlight;
    case goTapMe:
      return [](Node& parent) -> Node& { return Hint(parent, "goTapMe", "txt_tap_me"); };
    case goOpenMe:
      return [](Node& parent) -> Node& { return Hint(parent, "goOpenMe", "txt_open_me"); };
    case goFull:
      return [](Node& parent) -> Node& { return Notice(parent, "goFull", "txt_board_full"); };
    case goRecharging:
      return [](Node& parent) -> Node& { return Notice(parent, "goRecharging", "txt_recharging"); };
  }
  // Reached only by a value that is none of the cases above, which gets a default Template.
  return {};
}

}  // namespace tavora
