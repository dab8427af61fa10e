/*
 * Builds the view of a board item and fills the assets that items share. The view is nested: the
 * item holds the effects, these hold an animated body, and the body holds the icon and the
 * overlay. The clips move the body or its two layers, so the selection frame, the marks and the
 * clock, which stand beside the body, keep still. ShareItemAssets hands ResourceHelper the overlay
 * pictures, the clock templates and the effect templates.
 */
#include "scenes/board/item_view.h"

#include "board/items/effect_item_controller.h"
#include "board/items/item_clocks.h"
#include "board/items/item_controller.h"
#include "foundation/core/resource_helper.h"
#include "scenes/board/item_effects.h"
#include "scenes/kit/kit.h"

namespace tavora {
namespace {

constexpr float kPictureSide = 128;
constexpr float kIconSide = 108;
constexpr float kIconInBubble = 0.76f;

kit::Part<Image> Layer(Node& parent, std::string name, float side) {
  const auto layer = kit::Icon(parent, std::move(name), "", side);
  // Scales the picture by the layer's share of 128 units: the icon's 108 gives about 0.84.
  layer->pictureScale = side / kPictureSide;
  return layer;
}

void AddStates(Animator& animator, Node& body, Node& icon, Node& overlay) {
  animator.AddState("Default");
  // The icon shrinks to 0.76, about 82 units, to fit in the bubble. The overlay's width and height
  // swing against each other, one at 1.075 while the other is at 1.005, which makes it wobble. Two
  // swings of 1.2 s fill the loop of 2.4 s, so it closes without a jump.
  animator.AddState("ItemBubble", Clip(2.4f)
                                      .Loop()
                                      .MoveY(body, Swing(0, 4, 2.4f))
                                      .Scale(icon, {{0, kIconInBubble}})
                                      .Rotate(icon, Swing(0, 5, 2.4f))
                                      .ScaleX(overlay, Swing(1.04f, 0.035f, 1.2f, 2.4f))
                                      .ScaleY(overlay, Swing(1.04f, -0.035f, 1.2f, 2.4f)));
  // Width and height change in opposite directions, as in a squash. The keys end at 0.75 s, so the
  // item rests for 1.45 s before the loop starts over.
  animator.AddState("ItemTouchIdle",
                    Clip(2.2f)
                        .Loop()
                        .ScaleX(body, {{0, 1}, {0.18f, 1.07f}, {0.36f, 0.96f}, {0.56f, 1.03f}, {0.75f, 1}})
                        .ScaleY(body, {{0, 1}, {0.18f, 0.92f}, {0.36f, 1.07f}, {0.56f, 0.98f}, {0.75f, 1}})
                        .MoveY(body, {{0, 0}, {0.18f, -4}, {0.36f, 6}, {0.56f, -1}, {0.75f, 0}}));
  // The first and last scale are both 1.04, so the loop closes smoothly.
  animator.AddState(
      "ItemMergeOn",
      Clip(0.6f).Loop().Scale(body, {{0, 1.04f}, {0.3f, 1.18f}, {0.6f, 1.04f}}).Rotate(body, Swing(0, 4, 0.6f)));
}

// The clock rests on the cell's corner, so its face is set inward to stay on the item.
void AddClock(const kit::Part<EffectItemController>& effects) {
  // The resting place is the controller's constant, so the clock starts where the controller takes
  // its rest to be.
  const auto clock = kit::Box(effects, "Clock").CenterOn(kit::kCenter, EffectItemController::kClockRest);
  const auto face = kit::Icon(clock, "Face", "clock_face", 50).CenterOn(kit::kCenter, Vec2{-12});
  const auto mask = kit::Icon(face, "ClockMask", "clock_fill", 50).Tinted(kWhite.WithAlpha(0.7f));
  mask->fill = Image::Fill::CounterClockwise;
  effects->ClockMask = mask;
  effects->Clock = clock.Hidden();
}

Node& Mark(Node& effects, std::string name, const std::string& picture, float side, Vec2 position) {
  const auto mark = kit::Icon(effects, std::move(name), picture, side).CenterOn(kit::kCenter, position);
  mark.With<Animator>()->AddState("Appear", Clip(0.25f).Scale(mark, {{0, 0}, {0.16f, 1.25f}, {0.25f, 1}}));
  return mark.Hidden();
}

// The key and the two ticks share the lower right corner, so two of them shown together would lie
// on top of each other. Only `goMax` has the lower left to itself.
void AddMarks(const kit::Part<EffectItemController>& effects) {
  effects->goMax = Mark(effects, "goMax", "mark_max", 42, {-36, -37});
  effects->CanOpenChest = Mark(effects, "CanOpenChest", "mark_key", 48, {35, -35});
  effects->goDailyTaskComplete = Mark(effects, "goDailyTaskComplete", "tick_daily", 38, {37, -37});
  effects->goTaskComplete = Mark(effects, "goTaskComplete", "tick", 38, {37, -37});
}

// An item that flies over others must not take their taps, least of all those of the generator that it leaves.
void CatchPointerInOwnCell(Node& view) {
  CatchPointer(view);
  // Adding the view's own position turns a point on the item into one measured from its cell's
  // middle. At rest the whole cell answers; an item that has flown three cells away has its middle
  // at three cell sides, beyond the half side allowed, and lets the tap through.
  view.graphic->hitShape = [&view](Vec2 point) {
    const Vec2 fromCenter = glm::abs(point + view.LocalPosition());
    return std::max(fromCenter.x, fromCenter.y) <= kCellSide / 2;
  };
}

// Each clock type gives a function of its own, which can then be stored as a template.
template <class Clock>
Node& ClockTemplate(Node& parent) {
  return kit::Box(parent, "ItemClock").With<Clock>();
}

}  // namespace

Node& ItemViewTemplate(Node& parent) {
  const auto item = kit::Box(parent, "Item", Vec2{kCellSide}).With<ItemController>();
  CatchPointerInOwnCell(item);
  const auto effects = kit::Box(item, "EffectItemController", Vec2{kCellSide}).With<EffectItemController>();
  // Made before the body and so drawn under it, while the marks and the clock, added after the
  // body, are drawn over the item.
  const auto selecting = kit::Icon(effects, "Selecting", "selection", 128);
  kit::Pulse(selecting, 0.035f, 1.1f);
  const auto body = kit::Box(effects, "animator").With<Animator>();
  const auto icon = Layer(body, "Icon", kIconSide);
  const auto overlay = Layer(body, "ImgEffect", kCellSide);
  AddStates(*body, body, icon, overlay);
  AddMarks(effects);
  AddClock(effects);
  effects->Selecting = selecting.Hidden();
  effects->animator = body;
  item->Icon = icon;
  item->ImgEffect = overlay;
  item->EffectItemController = effects;
  return item;
}

void ShareItemAssets(ResourceHelper& shared) {
  shared.itemStaus = {"", "overlay_bubble", "overlay_cobweb", "overlay_carton", "overlay_carton_2", "overlay_carton_3"};
  shared.pfItemSourceController = ClockTemplate<ItemSourceController>;
  shared.pfSubTypeController = ClockTemplate<SubTypeController>;
  shared.EffectItemHightLightBlue = {"202_4_5", "204_4_6", "206_4_4", "209_4_5", "210_4_6"};
  // Appended in the enum's order, so an effect's number is its index. This needs the enumerators
  // to run from 0 without gaps and the list to be empty at the start; a second call would append
  // them all again.
  for (int index = 0; index < kItemEffectCount; ++index)
    shared.ItemsEffect.push_back(ItemEffectTemplate(static_cast<ITEM_EFFECT>(index)));
}

}  // namespace tavora
