#include "bench/probes.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "bench/allocation_count.h"
#include "bench/floor.h"
#include "engine/anim/tween.h"
#include "engine/host/device.h"
#include "engine/host/window.h"
#include "engine/io/storage.h"
#include "engine/ui/input.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/scene_controller.h"
#include "foundation/data/data_controller.h"
#include "platform/analytics.h"
#include "progression/decoration/decoration_data_controller.h"
#include "sdk/analytics/vek_analytics.h"
#include "sdk/core/domain_helper.h"
#include "support/driver.h"
#include "support/play_state.h"

namespace tavora::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kArrivalLimit = 60;
constexpr double kSettleSeconds = 3;
constexpr int kRounds = 10;
constexpr int kFramesPerRound = 60;
constexpr double kPanelSeconds = 2;
constexpr int kSwitchesEarly = 10, kSwitchesLate = 200;
// Scene switches wait for real time, which a coarser step passes sooner.
constexpr double kSwitchStepSeconds = 1.0 / 20;
// As many as the analytics queue holds, and how long each of their frames is measured.
constexpr int kQueuedEvents = 10'000;
constexpr double kQueueSeconds = 5;
constexpr double kLeavingSeconds = 2;
constexpr const char* kUnreachableHost = "http://127.0.0.1:1";

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void Print(const char* name, double value) {
  std::printf("%s %.6g\n", name, value);
  std::fflush(stdout);
}

GameOptions OptionsFor(const Path& data) {
  GameOptions options;
  options.engine = {.assets = AssetsFolder(), .data = data, .windowed = true};
  options.seed = 1;
  return options;
}

// The game as `tavora` runs it, in a window of the bench's size.
class WindowedGame {
 public:
  explicit WindowedGame(const Path& data) : game(OptionsFor(data)) {
    game.world.log.printFrom = LogLevel::Warning;
    game.Boot();
    window.emplace(Device().productName, kWindowSize);
    window->SetIcon("window_icon");
  }

  /// One frame of the given length, drawn and finished. Answers what it took.
  FrameTimes Step(double seconds = kFrameSeconds) {
    const Clock::time_point start = Clock::now();
    window->HandleEvents();
    FrameTimes times = window->Frame(seconds);
    window->Finish();
    times.drawing = SecondsSince(start) - times.update - times.batching;
    return times;
  }
  static double Total(const FrameTimes& times) { return times.update + times.batching + times.drawing; }

  void Run(double seconds, double step = kFrameSeconds) {
    for (double passed = 0; passed < seconds; passed += step) Step(step);
  }
  void RunUntil(const std::function<bool()>& condition, const std::string& what, double step = kFrameSeconds) {
    for (double waited = 0; !condition(); waited += step) {
      if (waited > kArrivalLimit) throw std::runtime_error("the game never " + what);
      Step(step);
    }
  }

  /// Waits for the restaurant as a returning player sees it, with the start-up offers declined.
  void Arrive() {
    RunUntil(
        [] {
          if (IsShowing(kDecorationScene) && Driver::CanTap("goBtnPlay")) return true;
          DeclineStartUpOffers();
          return false;
        },
        "reached the restaurant");
  }

  /// Presses and releases at the middle of the node, through the same input as the mouse. Answers the slower frame.
  double Tap(const std::string& name) {
    Input().PointerDown(Driver::Get(name).ScreenRect().Center());
    const double pressed = Total(Step());
    Input().PointerUp();
    return std::max(pressed, Total(Step()));
  }

  void GoTo(const std::string& scene, double step = kFrameSeconds) {
    if (IsShowing(kMergeScene)) Send(RuxMessageType::OnBackToMergeScene);
    SceneController::Instance().LoadScene(scene);
    RunUntil([&] { return IsShowing(scene); }, "opened " + scene, step);
  }

  Game game;
  std::optional<GameWindow> window;
};

// Tells the frames in which something starts (a file written, an analytics event, a routine or a tween begun, a
// picture or glyph shown for the first time, as a customer's first blink), which may allocate, from the idle ones,
// which must not, and keeps the allocations of each kind.
class StartWatch {
 public:
  // Analytics as the game writes them, counted.
  class CountedAnalytics : public AnalyticsFile {
   public:
    CountedAnalytics(const Path& folder, int& count) : AnalyticsFile(folder), count(count) {}
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
      ++count;
      AnalyticsFile::LogEvent(name, parameters);
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
      ++count;
      AnalyticsFile::SetUserProperty(name, value);
    }

   private:
    int& count;
  };

  StartWatch() {
    World::Current().Provide<Analytics, CountedAnalytics>(DataFolder().Folder(), analytics);
    Disk& disk = DataFolder().disk;
    disk.beforeStep = [this, earlier = disk.beforeStep](std::string_view step) {
      wroteFile = true;
      if (earlier) earlier(step);
    };
  }
  ~StartWatch() { DataFolder().disk.beforeStep = nullptr; }

  void Begin() {
    wroteFile = false;
    analytics = 0;
    routines = World::Current().scheduler.Started();
    tweens = tween::Started();
  }
  void End(std::int64_t allocations, int pageUploads) {
    const bool started = wroteFile || analytics > 0 || pageUploads > 0 ||
                         World::Current().scheduler.Started() != routines || tween::Started() != tweens;
    if (allocations > 0 && tracing) std::fprintf(stderr, "that frame %s\n", started ? "started something" : "was idle");
    Kind& kind = started ? starting : idle;
    ++kind.frames;
    kind.allocating += allocations > 0;
    kind.most = std::max(kind.most, allocations);
  }
  void PrintAs(const std::string& prefix) const {
    for (const auto& [name, kind] : {std::pair("idle", idle), std::pair("starting", starting)}) {
      Print((prefix + "_" + name + "_frames").c_str(), kind.frames);
      Print((prefix + "_" + name + "_allocating_frames").c_str(), kind.allocating);
      Print((prefix + "_" + name + "_allocations_most").c_str(), static_cast<double>(kind.most));
    }
  }

 private:
  struct Kind {
    int frames = 0, allocating = 0;
    std::int64_t most = 0;
  };
  bool tracing = std::getenv("TAVORA_ALLOCATION_TRACE") != nullptr;
  bool wroteFile = false;
  int analytics = 0;
  std::uint64_t routines = 0, tweens = 0;
  Kind idle, starting;
};

// The board, idle, against the floor replaying the very triangles of its last frame.
void MeasureBoardFrame(const Path& data) {
  WindowedGame game(data);
  // Beside the game's window, which is centred: a window that another covers in part presents less, and runs faster.
  Floor floor(kWindowSize, 0);
  game.Arrive();
  game.Tap("goBtnPlay");
  game.RunUntil([] { return IsShowing(kMergeScene); }, "opened the board");
  game.Run(kSettleSeconds);

  std::vector<double> frames, updates, batchings, floorFrames, allocations;
  int drawCalls = 0;
  StartWatch watch;
  CountOnThisThread();
  for (int round = 0; round < kRounds; ++round) {
    for (int frame = 0; frame < kFramesPerRound; ++frame) {
      watch.Begin();
      StartCounting();
      const FrameTimes times = game.Step();
      const auto made = StopCounting();
      watch.End(made, game.window->PageUploads());
      frames.push_back(WindowedGame::Total(times));
      updates.push_back(times.update);
      batchings.push_back(times.batching);
      allocations.push_back(static_cast<double>(made));
      drawCalls = std::max(drawCalls, game.window->DrawCalls());
    }
    const DrawList recorded = game.window->LastFrame();
    for (int frame = 0; frame < kFramesPerRound; ++frame) {
      const Clock::time_point start = Clock::now();
      floor.Frame(recorded);
      floorFrames.push_back(SecondsSince(start));
    }
  }
  Print("board_frame", Median(frames));
  Print("board_update", Median(updates));
  Print("board_batching", Median(batchings));
  Print("floor_frame", Median(floorFrames));
  Print("board_draw_calls", drawCalls);
  Print("board_batches", static_cast<double>(game.window->LastFrame().batches.size()));
  Print("board_vertices", static_cast<double>(game.window->LastFrame().vertices.size()));
  Print("board_allocations", Median(allocations));
  Print("board_frames", static_cast<double>(frames.size()));
  watch.PrintAs("board");
}

// A finished game: the restaurant's draw calls, then the peak memory after the board, the shop and the restaurant.
void MeasureFinishedGame(const Path& data) {
  WindowedGame game(data);
  game.Arrive();
  game.Run(kSettleSeconds);
  int drawCalls = 0;
  for (int frame = 0; frame < kFramesPerRound; ++frame) {
    game.Step();
    drawCalls = std::max(drawCalls, game.window->DrawCalls());
  }
  Print("restaurant_draw_calls", drawCalls);
  game.Tap("goBtnPlay");
  game.RunUntil([] { return IsShowing(kMergeScene); }, "opened the board");
  game.Run(kSettleSeconds);
  game.Tap("BtnShop");
  game.Run(kSettleSeconds);
  game.GoTo(kDecorationScene);
  game.Run(kSettleSeconds);
  Print("peak_memory", static_cast<double>(PeakMemory()));
}

// The start as `tavora` makes it, up to its first frame on the screen. That frame's triangles are kept for the floor.
void MeasureFirstFrame(const Path& data) {
  RequireDisplay();
  WindowedGame game(data);
  game.Step();
  std::printf("first_frame\n");
  std::fflush(stdout);
  WriteDrawList(game.window->LastFrame(), data / kFirstFrameFile);
}

// The start at the real pace of the window, up to a restaurant that takes a tap.
void MeasurePlayable(const Path& data) {
  RequireDisplay();
  WindowedGame game(data);
  game.window->Run([] {
    if (IsShowing(kDecorationScene) && Driver::CanTap("goBtnPlay")) return true;
    DeclineStartUpOffers();
    return false;
  });
  std::printf("playable\n");
  std::fflush(stdout);
}

// The piece of furniture last renovated that has a choice of skins.
int FurnitureWithSkins() {
  for (int level = Store().Level() - 1; level > 0; --level) {
    const FurnitureName name(Store().GetPlayerLevelData(level)->FunitureID);
    const auto state = DecorationDataController::Instance().GetDecorationState(name.id.value_or(0));
    if (state && state->SkinCount() > 2) return state->id;
  }
  throw std::runtime_error("no renovated furniture has skins to choose from");
}

// The slowest frame from the tap that first opens a panel until it has settled, against a steady frame before.
void MeasurePanel(const Path& data, const std::string& panel) {
  WindowedGame game(data);
  game.Arrive();
  if (panel == "shop") {
    game.Tap("goBtnPlay");
    game.RunUntil([] { return IsShowing(kMergeScene); }, "opened the board");
  }
  game.Run(kSettleSeconds);
  std::vector<double> steady;
  for (int frame = 0; frame < kFramesPerRound; ++frame) steady.push_back(WindowedGame::Total(game.Step()));

  double slowest = 0;
  if (panel == "shop") {
    slowest = game.Tap("BtnShop");
  } else if (panel == "pass") {
    slowest = game.Tap("epBtn/Button");
  } else {
    Send(RuxMessageType::ActiveSelectSkin, FurnitureWithSkins());
  }
  for (double passed = 0; passed < kPanelSeconds; passed += kFrameSeconds)
    slowest = std::max(slowest, WindowedGame::Total(game.Step()));
  Print(("panel_" + panel + "_slowest").c_str(), slowest);
  Print(("panel_" + panel + "_steady").c_str(), Median(steady));
}

// The analytics events that the game's own back-end has counted, by what it keeps in the data folder.
std::int64_t EventsArrived() {
  const auto text = ReadFile(DataFolder().Folder() / "backend_state.json");
  std::int64_t count = 0;
  if (!text) return count;
  for (const json::Tree& player : json::ParseTree(*text).value("players", json::Tree::object()))
    count += player.value("events", json::Tree::object()).value("bench_event", std::int64_t{0});
  return count;
}

// The board's frames, one analytics event logged in each, while 10,000 events that an unreachable server kept queued
// leave, against the same frames with none queued.
void MeasureQueuedEvents(const Path& data) {
  WindowedGame game(data);
  game.Arrive();
  game.Tap("goBtnPlay");
  game.RunUntil([] { return IsShowing(kMergeScene); }, "opened the board");
  game.Run(kSettleSeconds);
  int logged = 0;
  const auto frame = [&] {
    vek::VekAnalytics::LogEvent("bench_event", {{"i", logged++}});
    return WindowedGame::Total(game.Step());
  };
  const auto frames = [&](double seconds) {
    std::vector<double> times;
    for (double passed = 0; passed < seconds; passed += kFrameSeconds) times.push_back(frame());
    return times;
  };
  Print("queue_empty_frame", Median(frames(kQueueSeconds)));

  const std::string analytics = vek::Domains().domainAnalytic;
  vek::Domains().domainAnalytic = kUnreachableHost;
  for (int event = 0; event < kQueuedEvents; ++event) vek::VekAnalytics::LogEvent("bench_event", {{"i", logged++}});
  frames(kSettleSeconds);
  vek::Domains().domainAnalytic = analytics;
  // Once the back-off after the failures has passed, the first batch arrives.
  const std::int64_t arrived = EventsArrived();
  for (double waited = 0; EventsArrived() == arrived; waited += kFrameSeconds) {
    if (waited > kArrivalLimit) throw std::runtime_error("the queued events never left");
    frame();
  }
  Print("queue_leaving_first_frame", frame());
  const std::vector<double> leaving = frames(kLeavingSeconds);
  Print("queue_leaving_frame", Median(leaving));
  Print("queue_left", static_cast<double>(EventsArrived() - arrived));
}

// The resident memory after some scene switches, and after many.
void MeasureSwitches(const Path& data) {
  WindowedGame game(data);
  game.Arrive();
  for (int switches = 1; switches <= kSwitchesLate; ++switches) {
    game.GoTo(switches % 2 ? kMergeScene : kDecorationScene, kSwitchStepSeconds);
    game.Run(kSwitchStepSeconds * 4, kSwitchStepSeconds);
    if (switches == kSwitchesEarly) Print("memory_after_early_switches", static_cast<double>(CurrentMemory()));
  }
  Print("memory_after_late_switches", static_cast<double>(CurrentMemory()));
}

}  // namespace

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
  return values[values.size() / 2];
}

void RunProbe(const std::string& name, const Path& data) {
  if (name == "frame") return MeasureBoardFrame(data);
  if (name == "finished") return MeasureFinishedGame(data);
  if (name == "first-frame") return MeasureFirstFrame(data);
  if (name == "playable") return MeasurePlayable(data);
  if (name == "switches") return MeasureSwitches(data);
  if (name == "queued-events") return MeasureQueuedEvents(data);
  for (const char* panel : {"shop", "pass", "skin"})
    if (name == std::string("panel-") + panel) return MeasurePanel(data, panel);
  throw std::runtime_error("no such probe: " + name);
}

}  // namespace tavora::bench
