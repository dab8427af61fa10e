/*
 * Plays the game by feeding it input and stepping its world one fixed frame at a time. Nodes are
 * looked up in a freshly collected display list, and their centres are flipped into the driver's
 * pixels, then flipped back when a press is sent. Each input command runs one frame afterwards, so
 * its effect can be seen when it returns; Pause, Resume and Away run none. Errors logged along the
 * way are gathered under a lock for the caller to inspect.
 */
#include "support/driver.h"

#include <chrono>
#include <thread>

#include "engine/host/offscreen.h"
#include "engine/host/sdl_rasterizer.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace tavora {
namespace {

// With the press and the release, a drag takes ten frames.
constexpr int kDragSteps = 8;

// The same flip leads from the driver's pixels to screen points and back.
Vec2 Flipped(Vec2 point) { return {point.x, Screen().size.y - point.y}; }

Rect BoundsOf(const Displayed& shown) { return shown.toScreen.Bounds(shown.rect); }

// Touching the clip's edge is enough, as both comparisons include equality.
bool IsVisible(const Displayed& shown) {
  const Rect bounds = BoundsOf(shown);
  return shown.alpha > 0 && glm::all(glm::lessThanEqual(bounds.min, shown.clip.max)) &&
         glm::all(glm::greaterThanEqual(bounds.max, shown.clip.min));
}

// Matches whole names from the end backwards. For "Shop/BtnClose" the node must be BtnClose and
// its parent Shop; a node named Close fails, because "Btn" is left over without a slash.
bool HasPathEnding(const Node& node, std::string_view ending) {
  if (!ending.ends_with(node.name)) return false;
  ending.remove_suffix(node.name.size());
  if (ending.empty()) return true;
  return ending.ends_with('/') && node.Parent() && HasPathEnding(*node.Parent(), ending.substr(0, ending.size() - 1));
}

// Walks depth first, parents before children, because the candidates come in display order.
Node* FirstInTree(Node& node, const std::vector<Node*>& candidates) {
  if (std::ranges::find(candidates, &node) != candidates.end()) return &node;
  for (const auto& child : node.Children())
    if (Node* found = FirstInTree(*child, candidates)) return found;
  return nullptr;
}

// A label or an icon is reached when the press lands on the button that holds it.
bool Reaches(const Node* hit, const Node& target) { return hit && (hit->IsUnder(target) || target.IsUnder(*hit)); }

}  // namespace

// Declared before the game in Driver and so destroyed after it, which keeps the listener's pointer
// valid while the game shuts down.
struct Driver::ErrorLog : Tracked {
  std::mutex mutex;
  std::vector<std::string> lines;
};

Driver::Driver(const DriverOptions& options) : errors(std::make_unique<ErrorLog>()), game(options.game) {
  Screen().size = options.size;
  // Listening starts before the boot, so errors of the boot are kept too.
  game.world.log.Listen(*errors, [log = errors.get()](LogLevel level, const std::string& line) {
    const std::lock_guard lock(log->mutex);
    if (level == LogLevel::Error) log->lines.push_back(line);
  });
  if (options.beforeBoot) options.beforeBoot();
  if (options.boot) game.Boot();
  // Gives the nodes their places before the first frame, so they can be found and pressed at once.
  LayOut(Scenes().Root());
}

// Defined here because unique_ptr needs the complete ErrorLog and Offscreen to delete them.
Driver::~Driver() = default;

void Driver::Frame() {
  // Sleeps in real time while virtual time stands still, and returns only once the world is no
  // longer busy.
  for (game.world.Poll(); game.world.Busy(); game.world.Poll())
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  game.world.Step(kFrameSeconds);
}

void Driver::Wait(double seconds) {
  // Rounds to whole frames: 0.3 seconds are 18 frames, and less than half a frame is none.
  for (auto frames = std::llround(seconds / kFrameSeconds); frames > 0; --frames) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double limit) {
  // The condition is tested before the first frame and again after the last.
  for (double waited = 0; !condition(); waited += kFrameSeconds) {
    if (waited >= limit) return false;
    Frame();
  }
  return true;
}

Node* Driver::Find(std::string_view name) {
  DisplayList display;
  std::vector<Node*> candidates;
  for (const Displayed& shown : display.Collect())
    if (HasPathEnding(*shown.node, name) && IsVisible(shown)) candidates.push_back(shown.node);
  return candidates.empty() ? nullptr : FirstInTree(Scenes().Root(), candidates);
}

Node& Driver::Get(std::string_view name) {
  if (Node* node = Find(name)) return *node;
  throw std::runtime_error(fmt::format("no visible node is named {}", name));
}

std::string Driver::TextOf(std::string_view name) {
  const Text* text = Get(name).GetInChildren<Text>();
  return text ? text->GetText() : "";
}

bool Driver::CanTap(std::string_view name) {
  const Node* node = Find(name);
  return node && CanTap(*node);
}

bool Driver::CanTap(const Node& node) {
  return Reaches(Input().HitTest(node.ScreenRect().Center()), node) && IsInteractable(node);
}

Vec2 Driver::CenterOf(const Node& node) { return Flipped(node.ScreenRect().Center()); }

// Asks only whether a press would land there. Unlike CanTap it accepts a node that is not
// interactable, so a test can tap a disabled button.
void Driver::RequireReachable(const Node& node) const {
  const Node* hit = Input().HitTest(node.ScreenRect().Center());
  if (Reaches(hit, node)) return;
  throw std::runtime_error(node.Path() + (hit ? " is covered by " + hit->Path() : " takes no presses"));
}

void Driver::Tap(const Node& node) {
  RequireReachable(node);
  Down(CenterOf(node));
  Up();
}

void Driver::Drag(const Node& from, const Node& to) {
  RequireReachable(from);
  // Both ends are fixed before the press, since the nodes may move once it lands.
  const Vec2 start = CenterOf(from), end = CenterOf(to);
  Down(start);
  // From x = 0 to x = 80 the moves stop at 10, 20 and so on, the last exactly on the target.
  for (int step = 1; step <= kDragSteps; ++step) Move(Lerp(start, end, static_cast<float>(step) / kDragSteps));
  Up();
}

void Driver::Down(Vec2 point) {
  Input().PointerDown(Flipped(point));
  Frame();
}

void Driver::Move(Vec2 point) {
  Input().PointerMove(Flipped(point));
  Frame();
}

void Driver::Up() {
  Input().PointerUp();
  Frame();
}

void Driver::Pinch(float factor) {
  Input().PinchBy(factor);
  Frame();
}

void Driver::Type(const std::string& text) {
  Input().Type(text);
  Frame();
}

void Driver::Key(const std::string& name) {
  Input().PressKey(name);
  Frame();
}

void Driver::Pause() {
  game.world.SetFocus(false);
  game.world.SetPaused(true);
}

void Driver::Resume() {
  game.world.SetPaused(false);
  game.world.SetFocus(true);
}

void Driver::Away(double seconds) {
  Pause();
  // Only the wall clock moves; no frame is stepped for the time away.
  game.world.wallClock.Advance(seconds);
  Resume();
}

void Driver::Quit() { game.world.Quit(); }

std::vector<NodeReport> Driver::Tree() const {
  DisplayList display;
  std::vector<NodeReport> reports;
  for (const Displayed& shown : display.Collect()) {
    // The root has no parent and is left out.
    if (!IsVisible(shown) || !shown.node->Parent()) continue;
    const Rect bounds = BoundsOf(shown);
    // Screen points count upwards, so the top left corner takes the largest y: 900 on a screen 960
    // high becomes 60.
    const glm::ivec2 corner(glm::round(Flipped({bounds.min.x, bounds.max.y}))), size(glm::round(bounds.Size()));
    const Text* text = shown.node->Get<Text>();
    const bool tappable =
        Reaches(display.HitTestCollected(bounds.Center()), *shown.node) && IsInteractable(*shown.node);
    reports.push_back(
        {shown.node->Path(), {corner.x, corner.y, size.x, size.y}, text ? text->GetText() : "", tappable});
  }
  return reports;
}

Bitmap Driver::Capture() {
  if (!offscreen) offscreen = std::make_unique<Offscreen>();
  // Picks up changes made since the last frame.
  LayOut(Scenes().Root());
  return offscreen->Capture();
}

void Driver::Shot(const Path& file) { WritePng(Capture(), file); }

std::vector<std::string> Driver::Errors() const {
  const std::lock_guard lock(errors->mutex);
  return errors->lines;
}

std::vector<std::string> Driver::TakeErrors() {
  const std::lock_guard lock(errors->mutex);
  // Reads and empties under one lock, so no line logged in between is lost.
  return std::exchange(errors->lines, {});
}

}  // namespace tavora
