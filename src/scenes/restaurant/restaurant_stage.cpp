/*
 * Builds the stage: the lawn, a restaurant for each room with its furniture items and bubbles, the
 * people, and the camera that pans across them. AddRestaurantStage runs first; FrameForSkinPanel
 * and KeepBubblesAbove then adjust what it built, finding it by node name and by component. Until
 * a bar is handed over, ClearOfBar leaves its bubble alone. Each bubble has two nodes: the outer
 * one holds the position and its first child, the body, takes the animation, so bobbing and
 * lifting do not overwrite each other.
 */
#include "scenes/restaurant/restaurant_stage.h"

#include "foundation/core/animation_utilities.h"
#include "progression/decoration/character_ai.h"
#include "progression/decoration/decoration_data_controller.h"
#include "progression/decoration/decoration_item.h"
#include "progression/decoration/restaurant_camera.h"
#include "progression/decoration/scene_behaviours.h"
#include "scenes/kit/kit.h"
#include "scenes/restaurant/furniture_looks.h"
#include "scenes/restaurant/restaurant_people.h"

namespace tavora {
namespace {

constexpr Color kLawn = Color::Hex(0xA9CF7E);
// In world units. The camera looks a little below its target while the skin panel is open, so that the piece clears
// the panel; otherwise a little above it, so that a bubble on the far wall clears the top bar.
constexpr Vec2 kCameraOffset{0, -3};
constexpr Vec2 kOpenViewOffset{0, 1};
constexpr float kCameraSize = 10;
// From a room's back corner, where its walls stand highest. The camera's target keeps low enough that, at rest, the
// view shows no more than a strip of garden above them.
constexpr float kWallTop = 7.2f;
constexpr float kGardenAboveWalls = 1.8f;
// 7.2 + 1.8 - 10 - 1 = -2. At rest the camera then stands no higher than -1 and, seeing 10 units
// up, shows up to 9: the wall's 7.2 and 1.8 of garden.
constexpr float kHighestTarget = kWallTop + kGardenAboveWalls - kCameraSize - kOpenViewOffset.y;
constexpr Rect kPanArea{{-13, -13}, {13, kHighestTarget}};
constexpr float kPanSlack = 0.6f;

Node& FingerHoldTemplate(Node& parent) {
  constexpr float kFillSeconds = 1;
  const auto marker = kit::WorldObject(parent, "FingerHold", stage_order::kBubbles);
  const auto disc = kit::Icon(marker, "Disc", "hold_disc", 170).CenterOn(kit::kCenter, {0, 110});
  const auto ring = kit::Icon(disc, "Ring", "hold_ring", 170);
  ring->fill = Image::Fill::Clockwise;
  kit::Icon(disc, "Icon", "icon_decorate", 92);
  marker.With<Animator>()->AddState(
      "Fill",
      Clip(kFillSeconds).Scale(disc, {{0, 0.4f}, {0.12f, 1.1f}, {0.2f, 1}}).Drive(ring, [](Node& node, float time) {
        node.Get<Image>()->fillAmount = time / kFillSeconds;
      }));
  return marker;
}

/// A button whose tip is its position. Its first child is the part that is drawn.
kit::Part<Button> Bubble(Node& piece, std::string name, Vec2 size, Action onClick) {
  const auto bubble = kit::Box(piece, std::move(name), size).Sorted(stage_order::kBubbles).Hidden();
  bubble->pivot = kit::kBottom;
  // The body pivots at the tip too, so it grows and tilts around the point it marks. It must stay
  // the first child, which the callers fetch with Child(0).
  const auto body = kit::Picture(bubble, "task_bubble").Named("Body").Fill();
  body.node.pivot = kit::kBottom;
  return kit::Tappable(bubble, std::move(onClick));
}

void AnimateTaskBubble(Node& body) {
  Animator& animator = body.Add<Animator>();
  animator.AddState("Idle", Clip(1.6f).Loop().MoveY(body, Swing(8, 8, 1.6f)));
  animator.AddState("TaskComplete",
                    Clip(0.5f).Loop().Scale(body, Swing(1.08f, 0.08f, 0.5f)).Rotate(body, Swing(0, 4, 0.5f)));
  const auto delay = std::make_shared<RandomDelayAnimatorState>();
  // Scaled to nothing, the bubble stays unseen while the delay runs; the state named by
  // delay->nextState then pops it up and passes to Idle.
  animator.AddState("RandomDelay", Clip().Scale(body, {{0, 0}})).behaviours.push_back(delay);
  animator.AddState(delay->nextState, Clip(0.3f).Scale(body, {{0, 0}, {0.2f, 1.12f}, {0.3f, 1}}), "Idle");
}

// Between a bubble's tip and the bar, in the bubble's units.
constexpr float kGapAboveBar = 12;

/// Lifts a bubble that would stand under the bar to just above it, so that it can be seen and tapped. The piece it
/// belongs to is then mostly under the bar itself.
class ClearOfBar : public Component {
 public:
  Ref<Node> bar;

 private:
  // Takes the lift back and clears it in one step, so the bubble is not left displaced while it is
  // off.
  void OnDisable() override { GetNode().anchoredPosition.y -= std::exchange(raised, 0.0f); }

  void LateUpdate() override {
    Node& bubble = GetNode();
    // Last frame's lift is undone before measuring, so the bubble is judged by its own place and
    // lifts never add up.
    bubble.anchoredPosition.y -= std::exchange(raised, 0.0f);
    if (!bar || !bar->ActiveInHierarchy()) return;
    const Rect barRect = bar->ScreenRect(), rect = bubble.ScreenRect();
    // Screen rectangles are in pixels, positions in units. A bubble 160 units tall that covers 240
    // pixels has 1.5 pixels to the unit: over a bar whose top is at 200, lowest is 218, and a tip
    // at 150 is raised by 68 / 1.5, about 45 units.
    const float pixelsPerUnit = rect.Size().y / bubble.Size().y;
    const float lowest = barRect.max.y + kGapAboveBar * pixelsPerUnit;
    // A tip below the screen's foot belongs to a piece that is out of sight.
    const bool under =
        rect.min.y >= 0 && rect.min.y < lowest && rect.max.x > barRect.min.x && rect.min.x < barRect.max.x;
    if (!under) return;
    raised = (lowest - rect.min.y) / pixelsPerUnit;
    bubble.anchoredPosition.y += raised;
  }

  float raised = 0;
};

void AddTaskBubble(const kit::Part<DecorationItem>& item, const RoomLayout& room, const PieceLayout& piece) {
  const auto bubble = Bubble(item, "taskBubble", {220, 260}, item.Bind(&DecorationItem::OnClickTaskBtn));
  bubble.With<StandingSpot>(room.ToWorld(piece.stand));
  Node& body = bubble.node.Child(0);
  AddSkinIcon(kit::Box(body, "Picture", {160, 126}).Pin(kit::kTop, {0, -20}), piece, kWornSkin + 1);
  const auto pill = kit::Row(body, "Progress", 6).Padding({16, 0, 22, 0}).Height(50).Pin(kit::kTop, {0, -148});
  kit::Background(pill, "pill_dark");
  kit::Icon(pill, "Icon", "bell", 40);
  pill.With<DecorationBtn>()->tmp = kit::Label(pill, "tmp", kit::kOutlined.Sized(32));
  AnimateTaskBubble(body);
  item->taskBubble = bubble;
}

void AddDecorationBubble(const kit::Part<DecorationItem>& item) {
  const auto bubble = Bubble(item, "decorationBubble", {136, 160}, item.Bind(&DecorationItem::OnClickRenovateBtn));
  bubble.With<ClearOfBar>();
  Node& body = bubble.node.Child(0);
  kit::Icon(body, "Icon", "icon_decorate", 76).Pin(kit::kTop, {0, -10});
  item->ownedText = kit::Label(body, "ownedText", kit::kHeading.Sized(32)).Pin(kit::kTop, {0, -84});
  item->affordableMarker = kit::Badge(body, "affordableMarker").root.Scaled(0.8f);
  Animator& animator = body.Add<Animator>();
  animator.AddState("Appear", Clip(0.3f).Scale(body, {{0, 0}, {0.2f, 1.12f}, {0.3f, 1}}), "Idle");
  const float period = LookRng().Range(1.6f, 2.2f);
  animator.AddState("Idle", Clip(period).Loop().MoveY(body, Swing(0, 5, period)));
  item->decorationBubble = bubble;
}

void AddRestaurant(Node& parent, const RoomLayout& room) {
  const int number = RestaurantOf(room.pieces.front().id);
  const auto root = kit::WorldObject(parent, fmt::format("Restaurant{}", number), stage_order::kFirstLayer);
  root->SetPosition(room.origin);
  AddScenery(kit::Box(root, "Scenery"), room);
  for (const PieceLayout& piece : room.pieces) {
    const auto item = kit::Box(root, fmt::format("Furniture{}", piece.id)).With<DecorationItem>();
    // The item stands where its bubbles do, so they hang at its origin; a skin finds the room's
    // corner by itself in AddSkin.
    item.node.anchoredPosition = Project(piece.bubble);
    item->id = piece.id;
    item->fingerHoldTemplate = FingerHoldTemplate;
    AddTaskBubble(item, room, piece);
    AddDecorationBubble(item);
  }
}

// A rectangle from the first room to the last, in world units. With one room at {2.23, 1.5} and no
// slack it runs from {-10.77, -11.5} to {15.23, -0.5}; slack widens it on every side.
Collider2D& AddPanBounds(Node& rig, std::string name, float slack) {
  const Vec2 min = Rooms().front().origin + kPanArea.min - slack;
  const Vec2 max = Rooms().back().origin + kPanArea.max + slack;
  return rig.AddChild(std::move(name)).Add<Collider2D>(std::vector<Vec2>{min, {max.x, min.y}, max, {min.x, max.y}});
}

void AddCameraRig(Node& scene, Vec2 start) {
  Node& rig = scene.AddChild("CameraRig");
  const auto target = kit::Box(rig, "virtualCameraTarget").With<CameraFurnitureFocus>();
  target->speed = 8;
  target->bounds = AddPanBounds(rig, "m_BoundingShape2D", 0);
  target.node.SetPosition(target->bounds->ClosestPoint(start));

  const auto camera = kit::Box(rig, "virtualCamera").With<Camera>();
  camera->SetOrthographicSize(kCameraSize);
  camera->follow = target;
  camera->followOffset = kOpenViewOffset;
  camera->followLag = 0.05f;
  // Put where following would bring it, so the scene does not open with the camera gliding in.
  camera.node.SetPosition(target.node.Position() + kOpenViewOffset);
  camera.With<VirtualCameraPinchScale>()->damping = 2;

  auto& pan = rig.Add<VirtualCameraMovement>();
  pan.virtualCameraTarget = target;
  pan.sensitivity = -1;
  pan.m_BoundingShape2D = target->bounds;
  pan.m_BoundingShapeTarget2D = AddPanBounds(rig, "m_BoundingShapeTarget2D", kPanSlack);
}

}  // namespace

void AddRestaurantStage(Node& scene) {
  kit::Screen(scene, "Lawn", stage_order::kLawn).With<Image>().Tinted(kLawn);
  const auto restaurants = kit::Box(scene, "Restaurants").With<RestaurantHelper>();
  for (const RoomLayout& room : Rooms()) AddRestaurant(restaurants, room);

  const int active = DecorationDataController::Instance().GetActiveRestaurant();
  // An active index past the last room falls back to the last.
  const RoomLayout& home = Rooms().at(std::min<size_t>(active, Rooms().size() - 1));
  AddPeople(scene, home);
  // -1.7 times {0, -3} is {0, 5.1}, so the target is asked to start that far above the heroine's
  // first spot, and AddCameraRig then holds it to the bounds.
  AddCameraRig(scene, home.ToWorld(home.heroine) - 1.7f * kCameraOffset);
}

void FrameForSkinPanel(bool open) {
  const auto* target = CameraFurnitureFocus::TryInstance();
  // Found by the name given in AddCameraRig, so the two must match, or this does nothing. It also
  // does nothing while there is no camera target.
  Node* camera = target ? target->GetNode().Parent()->Find("virtualCamera") : nullptr;
  if (camera) camera->Get<Camera>()->followOffset = open ? kCameraOffset : kOpenViewOffset;
}

void KeepBubblesAbove(Node& scene, Node& bar) {
  // To be called once the stage is built. The bubbles start hidden, so the search has to take in
  // inactive nodes too.
  for (ClearOfBar* bubble : scene.GetAllInChildren<ClearOfBar>(true)) bubble->bar = bar;
}

}  // namespace tavora
