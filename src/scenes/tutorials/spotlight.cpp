/*
 * Dims the screen during a tutorial and leaves a moving hole over what the current step lights.
 * Each LateUpdate reads the state machine, gathers the Lit parts under the active step and eases
 * the shade, the hole and its rim towards them, so a change of step needs no message. LitArea and
 * LitAreas give those parts as rectangles in the coordinates of the node passed in.
 */
#include "scenes/tutorials/spotlight.h"

#include "scenes/kit/kit.h"

namespace tavora {
namespace {

constexpr Color kShade = Color::Hex(0x28140E, 0.62f);
constexpr float kFarAway = 6000;
constexpr float kHoleMargin = 10;
constexpr float kRimOverhang = 11;
// The shares of the way that are left after a second are e to the minus these.
constexpr float kHoleSpeed = 16, kFadeSpeed = 10;

std::vector<Lit*> LitParts(const StateMachine& machine) {
  const Node* step = machine.CurrentState();
  return step && step->ActiveSelf() ? step->GetAllInChildren<Lit>() : std::vector<Lit*>{};
}

// Makes the easing independent of the frame rate: at speed 10, two frames of 0.05 seconds leave
// e^-0.5 twice over, which is e^-1 or about 37 percent, just as one frame of 0.1 seconds does. It
// goes by real time, so that it also runs while the game is paused.
float Approach(float speed) { return 1 - std::exp(-speed * Time().realDelta); }

class Spotlight : public Component {
 public:
  Ref<const StateMachine> machine;
  Ref<Node> hole, rim;

 private:
  void LateUpdate() override {
    const Node* step = machine->CurrentState();
    const bool dims = step && !step->Get<Undimmed>();
    GetNode().alpha = std::lerp(GetNode().alpha, dims ? 1.0f : 0.0f, Approach(kFadeSpeed));

    const bool open = std::ranges::any_of(LitParts(*machine), &Lit::cutsHole);
    // When open, at least one part cuts a hole, so LitArea holds a value. Otherwise the wanted
    // rectangle is empty and lies at the present centre, and the hole closes on the spot.
    const Rect wanted = open ? *LitArea(*machine, GetNode(), true) : Rect::Around(hole->anchoredPosition, Vec2{0});
    // A closed hole opens where it is wanted, instead of sweeping across the screen.
    const bool wasClosed = hole->sizeDelta.x < kRimOverhang;
    hole->anchoredPosition = Lerp(hole->anchoredPosition, wanted.Center(), wasClosed ? 1 : Approach(kHoleSpeed));
    hole->sizeDelta = Lerp(hole->sizeDelta, wanted.Size() + (open ? 2 * kHoleMargin : 0), Approach(kHoleSpeed));
    rim->alpha = std::lerp(rim->alpha, open ? 1.0f : 0.0f, Approach(2 * kHoleSpeed));
  }
};

void AddShadeAround(Node& hole) {
  // The shades are children of the hole, pinned to its corners, so they follow as it moves and
  // grows. At size zero they meet and leave nothing open.
  const auto shade = [&] { return kit::Box(hole, "Shade", Vec2{kFarAway}).With<Image>().Tinted(kShade); };
  // Like the sails of a windmill, each from one corner of the hole, so that none lies over another.
  kit::PinNode(shade(), kit::kTopLeft, kit::kBottomLeft, {});
  kit::PinNode(shade(), kit::kTopRight, kit::kTopLeft, {});
  kit::PinNode(shade(), kit::kBottomRight, kit::kTopRight, {});
  kit::PinNode(shade(), kit::kBottomLeft, kit::kBottomRight, {});
}

}  // namespace

std::optional<Rect> LitArea(const StateMachine& machine, const Node& screen, bool holesOnly) {
  std::optional<Rect> area;
  for (const Lit* lit : LitParts(machine)) {
    if (holesOnly && !lit->cutsHole) continue;
    // Converts from screen coordinates back into the node's own, in which the hole is placed.
    const Rect rect = screen.ToScreen().Inverse().Bounds(lit->GetNode().ScreenRect());
    area = area ? area->Union(rect) : rect;
  }
  return area;
}

std::vector<Rect> LitAreas(const StateMachine& machine, const Node& screen) {
  std::vector<Rect> areas;
  for (const Lit* lit : LitParts(machine))
    areas.push_back(screen.ToScreen().Inverse().Bounds(lit->GetNode().ScreenRect()));
  return areas;
}

kit::Part<Node> AddSpotlight(Node& screen, const StateMachine& machine) {
  const auto root = kit::Box(screen, "Spotlight").Fill();
  CatchPointer(root);
  root->alpha = 0;
  const auto spotlight = root.With<Spotlight>();
  spotlight->machine = machine;
  spotlight->hole = kit::Box(root, "Hole");
  AddShadeAround(*spotlight->hole);
  spotlight->rim = kit::Picture(*spotlight->hole, "spotlight").Fill(-kRimOverhang);
  spotlight->rim->alpha = 0;
  return root;
}

}  // namespace tavora
