/*
 * Opens the portrait window, feeds its events to the world and runs the world's frames. `Run`
 * loops over events, then a frame, then a wait; `Frame` does one frame alone, fitting the screen
 * to the output before the step and then painting, rendering and presenting. `FramePace` picks the
 * next start, and `Wake`, called on input, loaded scenes and new tweens, tells it that something
 * is going on. While the window is minimised or hidden the loop blocks on events and runs no
 * frame. `GameWindow` forwards to `Parts`, which holds the state.
 */
#include "engine/host/window.h"

#include <chrono>
#include <future>
#include <thread>

#include "engine/anim/tween.h"
#include "engine/host/audio.h"
#include "engine/host/device.h"
#include "engine/host/frame_pace.h"
#include "engine/host/renderer.h"
#include "engine/io/http_client.h"
#include "engine/ui/input.h"

namespace tavora {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kShareOfDisplay = 0.9f;
constexpr int kSmallestHeight = 480;
constexpr int kIconSize = 128;

int WidthFor(int height) {
  return static_cast<int>(static_cast<float>(height) * kReferenceScreen.x / kReferenceScreen.y);
}

// The window takes a share of the display, unless a size is asked for.
SDL_Window* OpenPortraitWindow(const std::string& title, glm::ivec2 size) {
  // Keeps the smallest height if the query below fails. A usable height of 1000 gives 900; one of
  // 500 gives 450, which is raised to 480.
  SDL_Rect display{0, 0, 0, kSmallestHeight};
  SDL_GetDisplayUsableBounds(0, &display);
  const int height = std::max(kSmallestHeight, static_cast<int>(static_cast<float>(display.h) * kShareOfDisplay));
  if (size.x <= 0 || size.y <= 0) size = {WidthFor(height), height};
  SDL_Window* window = Checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                                size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                               "cannot open a window");
  SDL_SetWindowMinimumSize(window, WidthFor(kSmallestHeight), kSmallestHeight);
  return window;
}

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

int DisplayRate(SDL_Window* window) {
  SDL_DisplayMode mode{};
  return SDL_GetWindowDisplayMode(window, &mode) == 0 ? mode.refresh_rate : 0;
}

}  // namespace

class GameWindow::Parts {
 public:
  Parts(const std::string& title, glm::ivec2 size) : window(OpenPortraitWindow(title, size)), renderer(window.get()) {
    Scenes().onSceneLoaded.Subscribe(sceneWatch, [this](const std::string&) { Wake(); });
  }

  // The icon rasterises on another thread while the first frame sets up the graphics driver, and is shown with it.
  void SetIcon(const std::string& picture) {
    // The SVG text is copied into the task; the rasterizer is only referred to, so it must stay
    // until the task ends.
    icon = std::async(std::launch::async, [&rasterizer = Service<Rasterizer>(), svg = Pictures().Get(picture).svg] {
      return rasterizer.Svg(svg, kIconSize, kIconSize);
    });
  }

  void Run(const std::function<bool()>& stop) {
    while (!world.QuitRequested()) {
      SDL_Event event;
      // Blocks without using the processor until something happens. If that restores the window,
      // the frame below runs in the same pass.
      if (minimised && SDL_WaitEvent(&event)) Handle(event);
      HandleEvents();
      if (!minimised) RunFrame();
      if (stop && stop()) return;
    }
    // Reached when the world asked to quit, and not when `stop` ended the loop.
    world.Quit();
  }

  void HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
  }

  FrameTimes Frame(double seconds) {
    FrameTimes times;
    Clock::time_point start = Clock::now();
    // Before the step, so that the world lays itself out for the size about to be drawn.
    Screen().size = renderer.FitOutput(Device().widestResolution);
    // The desktop has no system that reports the network, so the requests' own experience stands in for one.
    if (const HttpClient* http = World::Current().Find<HttpClient>())
      Device().networkReachable = http->NetworkReachable();
    world.Step(seconds);
    Device().sleepTimeout == DeviceInfo::kNeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    // `start` moves on to the end of this stage, so the next one is timed from where this one
    // ended.
    times.update = SecondsSince(std::exchange(start, Clock::now()));
    renderer.PaintAfter(times.update);
    times.batching = SecondsSince(std::exchange(start, Clock::now()));
    renderer.Render();
    // Taken before presenting, which may wait for the display, so that the pace gets the end of
    // the work apart from the end of the wait.
    readyToPresent = Clock::now();
    renderer.Present();
    // `get` waits for the rasterising if it is still going on, and leaves `icon` invalid, so this
    // happens once for each `SetIcon`.
    if (icon.valid()) ShowIcon(icon.get());
    times.drawing = SecondsSince(start);
    return times;
  }

 private:
  void ShowIcon(Bitmap bitmap) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                             bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (surface) SDL_SetWindowIcon(window.get(), surface.get());
  }

  void RunFrame() {
    const Clock::time_point start = Clock::now();
    Frame(std::chrono::duration<double>(start - std::exchange(lastFrame, start)).count());
    const Clock::time_point presented = Clock::now();
    // The driver knows whether it waits for the beat only once it is set up, in the first frame.
    if (!pace) pace.emplace(DisplayRate(window.get()), renderer.PromisesBeat(), start);
    pace->SetTimerRate(Device().targetFrameRate);
    const std::uint64_t tweens = tween::StartedInForeground();
    // A touch that is held down wakes the game in each frame; tweens do so when the count of
    // started ones has changed.
    if (std::exchange(tweensSeen, tweens) != tweens || Input().CurrentTouch()) Wake();
    WaitUntil(pace->Next(start, readyToPresent, presented));
  }

  // Hears the player meanwhile, and ends the wait of a resting game at the first thing that they do.
  void WaitUntil(Clock::time_point next) {
    for (auto left = next - Clock::now(); left > Clock::duration::zero(); left = next - Clock::now()) {
      const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
      // SDL waits in whole milliseconds. With 3.7 left, it waits for events for 3, and the last
      // 0.7 is slept through, deaf to events until `next`.
      if (milliseconds == 0) return std::this_thread::sleep_until(next);
      SDL_Event event;
      if (!SDL_WaitEventTimeout(&event, static_cast<int>(milliseconds))) continue;
      // Asked before `Handle`, which wakes the pace and so could change the answer.
      const bool wasResting = pace->Resting(Clock::now());
      Handle(event);
      if (wasResting || world.QuitRequested()) return;
    }
  }

  void Wake() {
    if (pace) pace->Wake(Clock::now());
  }

  Vec2 ScreenPoint(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window.get(), &width, &height);
    // SDL counts y down from the top, the screen up from the bottom. In a window of 400 by 800
    // with a screen of 800 by 1600, (100, 200) becomes (100, 600) and then (200, 1200).
    return Vec2{x, height - y} * Screen().size / Vec2{width, height};
  }

  void Handle(const SDL_Event& event) {
    Wake();
    switch (event.type) {
      case SDL_QUIT:
        return world.RequestQuit();
      case SDL_WINDOWEVENT:
        return HandleWindowEvent(event.window.event);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return event.button.state ? Input().PointerDown(ScreenPoint(event.button.x, event.button.y))
                                  : Input().PointerUp();
      case SDL_MOUSEMOTION:
        return Input().PointerMove(ScreenPoint(event.motion.x, event.motion.y));
      case SDL_MOUSEWHEEL:
        return Input().Wheel(ScreenPoint(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
      case SDL_KEYDOWN:
        return HandleKey(event.key.keysym);
      case SDL_TEXTINPUT:
        return Input().Type(event.text.text);
    }
  }

  static void HandleKey(const SDL_Keysym& key) {
    // Ctrl+V pastes and is not passed on as a key. The characters of ordinary typing come
    // separately, as `SDL_TEXTINPUT`.
    if (key.sym != SDLK_v || !(key.mod & KMOD_CTRL)) return Input().PressKey(SDL_GetKeyName(key.sym));
    if (const Owned<char, SDL_free> pasted{SDL_GetClipboardText()}) Input().Type(pasted.get());
  }

  void HandleWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_FOCUS_GAINED || kind == SDL_WINDOWEVENT_FOCUS_LOST)
      world.SetFocus(kind == SDL_WINDOWEVENT_FOCUS_GAINED);
    if (kind == SDL_WINDOWEVENT_MINIMIZED || kind == SDL_WINDOWEVENT_HIDDEN) SetMinimised(true);
    if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED || kind == SDL_WINDOWEVENT_SHOWN)
      SetMinimised(false);
  }

  void SetMinimised(bool value) {
    // Several events can tell the same thing, such as maximising a visible window; repeats change
    // nothing.
    if (std::exchange(minimised, value) == value) return;
    // Otherwise the first step after the restore would cover all the time spent hidden.
    lastFrame = Clock::now();
    Audio().SetPaused(value);
    world.SetPaused(value);
  }

  World& world = World::Current();
  // Destruction runs in reverse: the renderer, declared last, goes first, then the window, then
  // SDL's video.
  Subsystem video{SDL_INIT_VIDEO};
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Clock::time_point lastFrame = Clock::now();
  Clock::time_point readyToPresent;
  std::optional<FramePace> pace;
  std::uint64_t tweensSeen = 0;
  Tracked sceneWatch;
  bool minimised = false;
  std::future<Bitmap> icon;

 public:
  Renderer renderer;
};

GameWindow::GameWindow(const std::string& title, glm::ivec2 size) : parts(std::make_unique<Parts>(title, size)) {}
GameWindow::~GameWindow() = default;

void GameWindow::SetIcon(const std::string& picture) { parts->SetIcon(picture); }
void GameWindow::Run(const std::function<bool()>& stop) { parts->Run(stop); }
void GameWindow::HandleEvents() { parts->HandleEvents(); }
FrameTimes GameWindow::Frame(double seconds) { return parts->Frame(seconds); }
void GameWindow::Finish() { parts->renderer.Finish(); }
int GameWindow::DrawCalls() const { return parts->renderer.DrawCalls(); }
int GameWindow::PageUploads() const { return parts->renderer.PageUploads(); }
const DrawList& GameWindow::LastFrame() const { return parts->renderer.LastFrame(); }

void RequireDisplay() {
  // The click that brings the window to the front also counts as a touch.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Left running for the window that follows; SDL counts its users.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("there is no display to open a window on");
  // With no display SDL silently picks a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy")
    throw std::runtime_error("there is no display to open a window on (tavora-drive runs without one)");
}

void RunInWindow(const std::string& title, const std::string& iconPicture) {
  GameWindow window(title);
  window.SetIcon(iconPicture);
  window.Run();
}

}  // namespace tavora
