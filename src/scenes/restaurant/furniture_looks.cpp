/*
 * Builds the drawn parts of the restaurants from their room layouts: lasting scenery at once,
 * furniture skins and icons through templates that run later. Place lays out the copies of one
 * placement, each under a foot node that can be animated; AddSkin gathers a piece's feet, adds
 * each to the clips in SkinClips and hands those to an Animator. Scenery tied to a piece is
 * skipped by AddScenery and drawn in that piece's worn skin instead. Templates and hit shapes keep
 * references into Rooms(), whose layouts must outlive them.
 */
#include "scenes/restaurant/furniture_looks.h"

#include "engine/assets/pictures.h"
#include "foundation/core/audio_controller.h"
#include "progression/decoration/decoration_item.h"
#include "progression/decoration/decoration_state.h"
#include "progression/decoration/scene_behaviours.h"
#include "progression/decoration/skin_element.h"
#include "scenes/kit/kit.h"

namespace tavora {
namespace {

constexpr Color kShadedWall = Color::Hex(0xEAECEC);
constexpr float kTileSide = 200;
constexpr float kDisappearSeconds = 0.3f;
// The longest stagger plus the 0.5 seconds to AddThing's last key: 0.45 + 0.5. If either grows,
// this must too, or the last things cannot settle.
constexpr float kAppearSeconds = 0.95f;
constexpr float kLongestStagger = 0.45f;

std::string InSkin(const std::string& picture, int skin) { return fmt::format("{}@{}", picture, skin); }

kit::Part<Image> PlacePicture(Node& parent, const std::string& picture, Vec2 origin, bool mirror = false) {
  const auto image = kit::Picture(parent, picture);
  image.node.pivot = Pictures().Get(picture).origin;
  image.node.anchoredPosition = origin;
  if (mirror) image.node.scale.x = -1;
  return image;
}

// Takes a point measured from the picture's origin. A floor tile is hit within its diamond, by
// turning the point back into a square of the floor. A wall is hit between two lines that drop 1
// for every 2 across, the slant Project gives the floor's x axis. Anything else is hit within the
// ellipse that fills its rectangle.
bool IsOnPicture(const Placement& placement, const Rect& rect, Vec2 point) {
  if (placement.layer == "floor") return Rect{Vec2{0}, Vec2{kTileSide}}.Contains(Unproject(point));
  if (placement.layer == "wall") return point.y > -point.x / 2 && point.y < rect.max.y - point.x / 2;
  return glm::length((point - rect.Center()) / rect.Size()) < 0.5f;
}

/// Adds every copy of a placement, and answers a node for each that can be animated about its foot.
std::vector<Node*> Place(Node& parent, const Placement& placement, const std::string& picture, bool isScenery) {
  const auto group = kit::Box(parent, placement.picture).Sorted(placement.SortingOrder(isScenery));
  // From a placement's origin to the middle of its base: a tile gives Project({100, 100}) = {0,
  // -100}, a footprint of 200 by 100 gives {50, -75}, an empty one gives zero.
  const Vec2 toFoot = Project(placement.layer == "floor" ? Vec2{kTileSide / 2} : Flat(placement.footprint) / 2.0f);
  // Flat drops the height, so a raised thing is sorted by the floor beneath it; the copies get the
  // height back through Origins.
  group->anchoredPosition = Project(Flat(placement.at)) + toFoot;
  group->canvas->sortByHeight = placement.Stands();

  std::vector<Node*> copies;
  for (const Vec2 origin : placement.Origins()) {
    const auto foot = kit::Box(group, "Foot");
    foot->anchoredPosition = origin + toFoot - group->anchoredPosition;
    // Moving the picture back by toFoot leaves it where the layout wants it, while scaling the
    // foot squashes it toward its base.
    const auto image = PlacePicture(foot, picture, -toFoot, placement.mirror);
    if (placement.layer == "wall" && placement.mirror) image.Tinted(kShadedWall);
    image->raycastTarget = !isScenery;
    image->hitShape = [&placement, rect = image.node.LocalRect()](Vec2 point) {
      return IsOnPicture(placement, rect, point);
    };
    copies.push_back(&foot.node);
  }
  return copies;
}

// The period is drawn anew for each copy, so that neighbours do not move in step.
void AddMotion(Node& node, const std::string& motion) {
  const float period = LookRng().Range(3.0f, 4.5f);
  Clip clip(period);
  if (motion == "sway") clip.Rotate(node, Swing(0, 1.4f, period));
  if (motion == "bob") clip.MoveY(node, Swing(0, 5, period / 2, period));
  if (motion == "drift") clip.MoveX(node, Swing(0, 22, period)).MoveY(node, Swing(0, 7, period / 2, period));
  node.Add<Timeline>(std::move(clip));
}

/// The clips of one skin, to which each of its pictures adds its part.
struct SkinClips {
  Clip idle, appear{kAppearSeconds}, disappear{kDisappearSeconds}, focus{1.6f};

  void AddThing(Node& thing, float delay) {
    // With a delay of 0.3 the thing falls from 150 units up between 0.3 and 0.5 seconds, is
    // squashed to 0.86 at 0.54, bounces 14 units by 0.63 and rests at 0.8.
    appear.Alpha(thing, {{delay, 0}, {delay + 0.1f, 1}})
        .MoveY(thing, {{delay, 150}, {delay + 0.2f, 0}, {delay + 0.33f, 14}, {delay + 0.45f, 0}})
        .ScaleY(thing, {{delay + 0.15f, 1.08f}, {delay + 0.24f, 0.86f}, {delay + 0.36f, 1.04f}, {delay + 0.5f, 1}});
    disappear.ScaleY(thing, {{0, 1}, {0.1f, 1.06f}, {kDisappearSeconds, 0.7f}});
    AddFading(thing);
    focus.MoveY(thing, Swing(4, 4, focus.Length()));
  }
  void AddTile(Node& tile, float delay) {
    appear.Alpha(tile, {{delay, 0}, {delay + 0.25f, 1}}).MoveY(tile, {{delay, 46}, {delay + 0.35f, 0}});
  }
  void AddFading(Node& node) { disappear.Alpha(node, {{0.1f, 1}, {kDisappearSeconds, 0}}); }
};

ParticleStyle Burst(const char* picture, Spread size, std::vector<Color> colors) {
  return {.picture = picture,
          .burst = 12,
          .lifetime = {0.5f, 1.1f},
          .size = size,
          .speed = {160, 520},
          .drag = 3,
          .colors = std::move(colors),
          .playOnEnable = false};
}

/// Dust as a skin goes, and stars as one comes, over each of the things.
Action AddBursts(Node& skin, const std::vector<Node*>& things, bool worn) {
  const auto effects = kit::Box(skin, "Effects").Sorted(stage_order::kEffects);
  const ParticleStyle style =
      worn ? Burst("puff", {90, 170}, {kWhite, kit::kBiscuit}) : Burst("sparkle", {44, 96}, {kWhite, kit::kGold});
  for (const Node* thing : things) {
    const auto burst = kit::Box(effects, "Burst", Vec2{140}).With<ParticleSystem>(style);
    // Relies on Place, which makes the picture the first child of its foot.
    burst.node.SetPosition(thing->Child(0).Center());
  }
  return [&effects = effects.node] {
    PlaySound("sfx_decorate");
    for (ParticleSystem* burst : effects.GetAllInChildren<ParticleSystem>()) burst->Play();
  };
}

void AddSkinAnimator(Node& skin, SkinClips clips, Action onAppear) {
  Animator& animator = skin.Add<Animator>();
  animator.AddState("Idle", std::move(clips.idle));
  animator.AddState("Appear", std::move(clips.appear), "Idle").onEnter = std::move(onAppear);
  animator.AddState("Disappear", std::move(clips.disappear));
  animator.AddState("Focus", std::move(clips.focus.Loop()));
  animator.AddTransition("Idle", "Focus", [](const Animator& it) { return it.GetBool(DecorationItem::IS_FOCUS); });
  animator.AddTransition("Focus", "Idle", [](const Animator& it) { return !it.GetBool(DecorationItem::IS_FOCUS); });
}

Node& AddSkin(Node& parent, const RoomLayout& room, const PieceLayout& piece, int skin) {
  const auto root = kit::Box(parent, fmt::format("{}_{}_{}", RestaurantOf(piece.id), piece.id, skin));
  // Placed in world space, so the skin lines up with its room even under a furniture node, which
  // stands at the piece's bubble.
  root->SetPosition(room.origin);
  const bool worn = skin == kWornSkin;
  root->blocksRaycasts = !worn;
  if (!worn) root.With<FingerSelectable>();
  if (piece.tiles) root.With<TiledSkin>();

  SkinClips clips;
  std::vector<Node*> things;
  for (const Placement& placement : piece.placements)
    for (Node* copy : Place(root, placement, InSkin(placement.picture, skin), false)) things.push_back(copy);
  for (size_t i = 0; i < things.size(); ++i) {
    // With three things the delays are 0, 0.15 and 0.3: the index stays below the count, so the
    // full 0.45 is never reached.
    const float delay = kLongestStagger * static_cast<float>(i) / static_cast<float>(things.size());
    piece.tiles ? clips.AddTile(*things[i], delay) : clips.AddThing(*things[i], delay);
  }
  // The dirt and damage around a worn piece go with it.
  for (const Placement& placement : room.scenery)
    if (worn && placement.untilPiece == piece.id)
      for (Node* decal : Place(root, placement, placement.picture, true)) clips.AddFading(*decal);
  AddSkinAnimator(root, std::move(clips), AddBursts(root, things, worn));
  return root;
}

/// A patch of four floor tiles or three bays of wall.
void AddTiledIcon(Node& icon, const PieceLayout& piece, const std::string& picture) {
  const bool isFloor = piece.placements.front().layer == "floor";
  // Origins puts the floor tiles at {0, 0}, {-200, -100}, {200, -100} and {0, -200}, and the wall
  // bays at {0, 0}, {200, -100} and {400, -200}.
  const Placement patch{.repeat = isFloor ? RoomPoint{2, 2} : RoomPoint{3, 1}, .step = {kTileSide, kTileSide}};
  const auto tiles = kit::Box(icon, "Tiles");
  // A dark slab under the floor sets it off from the card, whose colour it shares.
  if (isFloor)
    for (const Vec2 origin : patch.Origins())
      PlacePicture(tiles, picture, origin * 1.06f + Vec2{0, 2}).Scaled(1.06f).Tinted(kit::kCocoa);
  Rect bounds;
  for (const Vec2 origin : patch.Origins()) {
    const Rect rect = PlacePicture(tiles, picture, origin).node.LocalRect();
    // LocalRect is measured from the picture's pivot, so adding the origin brings it into the
    // patch's space.
    bounds = {glm::min(bounds.min, origin + rect.min), glm::max(bounds.max, origin + rect.max)};
  }
  const Vec2 fit = icon.Size() / bounds.Size();
  // The smaller ratio keeps the whole patch inside: 160 by 126 over 800 by 400 gives 0.2, not
  // 0.315. The icon's parent must already have its size.
  const float scale = std::min(fit.x, fit.y);
  tiles.Scaled(scale).CenterOn(kit::kCenter, -bounds.Center() * scale);
}

}  // namespace

Node& AddSkinIcon(Node& parent, const PieceLayout& piece, int skin) {
  const auto icon = kit::Box(parent, "Icon").Fill();
  if (piece.tiles)
    AddTiledIcon(icon, piece, InSkin(piece.icon, skin));
  else
    kit::Background(icon, InSkin(piece.icon, skin));
  return icon;
}

void AddScenery(Node& parent, const RoomLayout& room) {
  for (const Placement& placement : room.scenery) {
    // These go with a worn piece, and AddSkin draws them.
    if (placement.untilPiece != 0) continue;
    for (Node* copy : Place(parent, placement, placement.picture, true)) {
      if (!placement.motion.empty()) AddMotion(*copy, placement.motion);
      UnlockWithTask& unlock =
          placement.motion.empty() ? copy->Add<UnlockWithTask>() : copy->Add<InteractiveTimeLine>();
      unlock.WithLevel = true;
      unlock.Level = placement.fromLevel;
    }
  }
}

// Only registers the builders; the nodes are made when a template is run.
void RegisterFurnitureTemplates() {
  for (const RoomLayout& room : Rooms())
    for (const PieceLayout& piece : room.pieces)
      for (int skin = 0; skin < kDrawnSkins; ++skin) {
        Assets().RegisterTemplate(
            DecorationItem::SkinAddress(piece.id, skin),
            [&room, &piece, skin](Node& parent) -> Node& { return AddSkin(parent, room, piece, skin); });
        Assets().RegisterTemplate(SkinElement::IconAddress(piece.id, skin),
                                  [&piece, skin](Node& parent) -> Node& { return AddSkinIcon(parent, piece, skin); });
      }
}

}  // namespace tavora
