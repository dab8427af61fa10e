// Measures the game's frames, start and memory against a bare SDL loop, and prints them side by side in one table.
// Each measurement runs in a process of its own, on a copy of a game saved for it beforehand.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>

#include "bench/probes.h"
#include "board/items/ingame_item_data.h"
#include "economy/pass/event_pass_controller.h"
#include "economy/pass/event_pass_rules.h"
#include "engine/core/strings.h"
#include "engine/host/device.h"
#include "engine/io/preferences.h"
#include "foundation/core/scene_controller.h"
#include "foundation/data/data_controller.h"
#include "support/driver.h"
#include "support/play_state.h"

namespace tavora::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Figures = std::map<std::string, double>;

constexpr int kBoardLevel = 20;
constexpr int kFinishedLevel = 43;
constexpr int kStartRepeats = 5;
// A process's frames depend on where its heap and threads happen to land, by a few hundredths of the ratio either way,
// so the board's frame is judged on the median of several processes.
constexpr int kFrameRepeats = 5;
constexpr int kPlayableRepeats = 3;
constexpr int kPanelRepeats = 5;
// What the start-up waits on purpose: the title, then the loading bar's second half.
constexpr double kStartUpWaits = 5;
constexpr double kMiB = 1024.0 * 1024.0;
constexpr const char* kDishes[] = {"2_1_5", "3_1_4", "5_1_6", "6_1_4", "8_1_4", "9_1_6", "11_1_4", "12_1_5"};

Path MakeTemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "tavora-bench-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

// Plays a new game up to the restaurant without a window, moves it to `level`, and quits, which saves it.
void PrepareSave(const Path& data, int level, const std::function<void(GameData&)>& prepare) {
  DriverOptions options;
  options.game.engine = {.assets = AssetsFolder(), .data = data};
  options.game.seed = 1;
  options.beforeBoot = [] { World::Current().log.printFrom = LogLevel::Warning; };
  Driver driver(options);
  const bool arrived = driver.WaitUntil([&] {
    if (Time().scale == 0 && Driver::CanTap("BtnAgree")) driver.Tap("BtnAgree");
    return IsShowing(kDecorationScene);
  });
  if (!arrived) throw std::runtime_error("a new game did not reach the restaurant");
  FinishLevelsBelow(level);
  MarkTutorialsSeen();
  QuietenRestaurant(level);
  DeclineStartUpOffers();
  if (prepare) prepare(Store().GetGameData());
  driver.Quit();
}

// Every free cell gets a dish, and the event pass runs.
void FillBoard(GameData& record) {
  std::set<int> taken;
  for (const ItemRecord& item : record.IIDOnBoard) taken.insert(item->Point.ToArrayIndex());
  int next = 0;
  for (int index = 0; index < Point::kColumns * Point::kRows; ++index) {
    if (taken.contains(index)) continue;
    record.IIDOnBoard.push_back(std::make_shared<IngameItemData>(kDishes[next++ % std::size(kDishes)], Point(index)));
  }
  event_pass::SetPhase(event_pass::Phase::Running);
  EventPassController::SetPackLifeTimeAndTimeStamp();
  Prefs().SetInt("FirstOpenEventPass", 1);
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Runs a command and collects its "name value" lines; a line of one word records when it came, in seconds.
Figures Run(const std::string& command) {
  Figures figures;
  const Clock::time_point start = Clock::now();
  FILE* output = popen(command.c_str(), "r");
  if (!output) throw std::runtime_error("cannot run " + command);
  char line[256];
  while (std::fgets(line, sizeof line, output)) {
    const double when = std::chrono::duration<double>(Clock::now() - start).count();
    const std::vector<std::string> words = Split(Trim(line), ' ');
    if (words.size() == 1) figures[words[0]] = when;
    if (words.size() == 2) figures[words[0]] = std::stod(words[1]);
  }
  if (pclose(output) != 0) throw std::runtime_error("failed: " + command);
  return figures;
}

// The games that the probes run on, as folders of `folder`.
void PrepareSaves(const Path& folder) {
  std::fprintf(stderr, "Preparing the saved games...\n");
  PrepareSave(folder / "board", kBoardLevel, FillBoard);
  PrepareSave(folder / "finished", kFinishedLevel, nullptr);
}

class Bench {
 public:
  Bench() : folder(MakeTemporaryFolder()) {
    // Both would wait for the display's beat, which would hide what a frame costs.
    setenv("SDL_RENDER_VSYNC", "0", 1);
    PrepareSaves(folder);
  }
  ~Bench() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  /// Runs a probe on a fresh copy of a saved game.
  Figures Probe(const std::string& name, const std::string& save) {
    std::fprintf(stderr, "Measuring %s...\n", name.c_str());
    lastCopy = folder / fmt::format("run{}", ++runs);
    std::filesystem::copy(folder / save, lastCopy, std::filesystem::copy_options::recursive);
    return Run(fmt::format("{} --probe {} --data {}", Quoted(Program("tavora-bench")), name, Quoted(lastCopy)));
  }
  /// Runs the floor's own start, which draws the first frame that the last probe kept, or nothing.
  Figures ProbeFloor(bool drawsFirstFrame) const {
    const std::string program = Quoted(Program("tavora-bench-floor"));
    return Run(drawsFirstFrame ? program + " " + Quoted(lastCopy / kFirstFrameFile) : program);
  }

 private:
  static std::string Program(const std::string& name) { return (Path(ProgramFolder()) / name).string(); }

  Path folder;
  Path lastCopy;
  int runs = 0;
};

struct Row {
  std::string what, measured, floor, ratio, limit;
  bool passes;
};

std::string Milliseconds(double seconds) { return fmt::format("{:.2f} ms", seconds * 1000); }
std::string Times(double ratio) { return fmt::format("{:.2f}x", ratio); }
std::string MiB(double bytes) { return fmt::format("{:.1f} MiB", bytes / kMiB); }
std::string Percent(double share) { return fmt::format("{:.1f} %", share * 100); }

// A screen's frame as measured in each of several processes.
struct Frames {
  std::string screen;
  std::vector<Figures> runs;
  std::vector<double> ratios, shares;

  void Add(Figures figures) {
    const double floor = figures.at("floor_frame");
    ratios.push_back(figures.at(screen + "_frame") / floor);
    shares.push_back((figures.at(screen + "_update") + figures.at(screen + "_batching")) / floor);
    runs.push_back(std::move(figures));
  }
  /// The process whose figure in `by`, one of the lists above, is the median.
  const Figures& Middle(const std::vector<double>& by) const {
    std::vector<size_t> order(runs.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](size_t run) { return by[run]; });
    return runs[order[order.size() / 2]];
  }
  /// The worst of the processes.
  double Most(const std::string& name) const {
    double most = 0;
    for (const Figures& run : runs) most = std::max(most, run.at(name));
    return most;
  }
  double Sum(const std::string& name) const {
    double sum = 0;
    for (const Figures& run : runs) sum += run.at(name);
    return sum;
  }
  /// How far the processes spread, as "median of 5 starts, 1.08x-1.13x".
  std::string Range(const std::vector<double>& figures, std::string (*show)(double)) const {
    const auto [low, high] = std::ranges::minmax(figures);
    return fmt::format("median of {} starts, {}-{}", runs.size(), show(low), show(high));
  }
};

// The first column is as wide as its longest text, so that the figures stand in columns.
void PrintTable(const std::vector<Row>& rows) {
  constexpr const char* kFormat = "{:<{}} {:>18} {:>11} {:>9} {:>7}  {}\n";
  size_t width = 0;
  for (const Row& row : rows) width = std::max(width, row.what.size());
  fmt::print(kFormat, "what", width, "measured", "floor", "ratio", "limit", "");
  for (const Row& row : rows)
    fmt::print(kFormat, row.what, width, row.measured, row.floor, row.ratio, row.limit, row.passes ? "pass" : "FAIL");
}

void RunBench() {
  Bench bench;
  std::vector<Row> rows;

  Frames frames{"board"};
  for (int repeat = 0; repeat < kFrameRepeats; ++repeat) frames.Add(bench.Probe("frame", "board"));
  const Figures& frame = frames.Middle(frames.ratios);
  const double board = frame.at("board_frame"), floor = frame.at("floor_frame");
  rows.push_back({fmt::format("frame: full board, five orders, vs. the floor ({})", frames.Range(frames.ratios, Times)),
                  Milliseconds(board), Milliseconds(floor), Times(board / floor), "1.10x", board / floor <= 1.10});
  const Figures& work = frames.Middle(frames.shares);
  const double update = work.at("board_update"), batching = work.at("board_batching"), own = update + batching;
  rows.push_back({fmt::format("own work in it: update and layout {:.2f} ms, batching {:.2f} ms ({})", update * 1000,
                              batching * 1000, frames.Range(frames.shares, Percent)),
                  Milliseconds(own), Milliseconds(work.at("floor_frame")), Percent(own / work.at("floor_frame")),
                  "10 %", own / work.at("floor_frame") <= 0.10});
  rows.push_back({"draw calls: that frame", fmt::format("{}", frames.Most("board_draw_calls")), "", "", "30",
                  frames.Most("board_draw_calls") <= 30});

  Frames restaurant{"restaurant"};
  for (int repeat = 0; repeat < kFrameRepeats; ++repeat) restaurant.Add(bench.Probe("restaurant-frame", "finished"));
  const Figures& restaurantFrame = restaurant.Middle(restaurant.ratios);
  const double restaurantRatio = restaurantFrame.at("restaurant_frame") / restaurantFrame.at("floor_frame");
  rows.push_back(
      {fmt::format("frame: a finished restaurant, vs. the floor ({})", restaurant.Range(restaurant.ratios, Times)),
       Milliseconds(restaurantFrame.at("restaurant_frame")), Milliseconds(restaurantFrame.at("floor_frame")),
       Times(restaurantRatio), "", true});

  // Kept awake, as a player's input keeps it, a screen costs what it did before it could rest; left alone, it rests.
  for (const std::string screen : {"board", "restaurant"}) {
    Figures idle = bench.Probe("idle-" + screen, screen == "board" ? "board" : "finished");
    const double resting = idle[screen + "_idle_processor"], awake = idle[screen + "_awake_processor"];
    const double floor = idle["floor_idle_processor"];
    rows.push_back({fmt::format("processor: an idle {} kept awake at {:.0f} frames a second, vs. the floor at 60",
                                screen, idle[screen + "_awake_frame_rate"]),
                    Percent(awake), Percent(floor), Times(awake / floor), "", true});
    rows.push_back({fmt::format("processor: the same left alone, at {:.0f} frames a second, vs. kept awake",
                                idle[screen + "_idle_frame_rate"]),
                    Percent(resting), Percent(awake), Times(resting / awake), "0.50x", resting / awake <= 0.5});
  }

  Figures finished = bench.Probe("finished", "finished");
  rows.push_back({"draw calls: a finished restaurant", fmt::format("{}", finished["restaurant_draw_calls"]), "", "",
                  "30", finished["restaurant_draw_calls"] <= 30});
  // The worst idle frame is the figure; the frames in which something starts are shown beside it, unjudged.
  rows.push_back(
      {fmt::format("heap allocations: worst idle frame ({:.0f} of {:.0f} allocate)",
                   frames.Sum("board_idle_allocating_frames"), frames.Sum("board_idle_frames")),
       fmt::format("{} (median {})", frames.Most("board_idle_allocations_most"), frames.Most("board_allocations")), "",
       "", "0", frames.Most("board_idle_allocations_most") == 0});
  rows.push_back({fmt::format("heap allocations: frames that start something ({:.0f} of {:.0f} allocate)",
                              frames.Sum("board_starting_allocating_frames"), frames.Sum("board_starting_frames")),
                  fmt::format("most {}", frames.Most("board_starting_allocations_most")), "", "", "", true});

  std::vector<double> gameStarts, floorStarts;
  for (int repeat = 0; repeat < kStartRepeats; ++repeat) {
    gameStarts.push_back(bench.Probe("first-frame", "board")["first_frame"]);
    floorStarts.push_back(bench.ProbeFloor(true)["first_frame"]);
  }
  const double gameStart = Median(gameStarts), floorStart = Median(floorStarts);
  rows.push_back({"start to first frame", Milliseconds(gameStart), Milliseconds(floorStart),
                  Times(gameStart / floorStart), "1.25x", gameStart / floorStart <= 1.25});

  std::vector<double> playable;
  for (int repeat = 0; repeat < kPlayableRepeats; ++repeat)
    playable.push_back(bench.Probe("playable", "board")["playable"]);
  const double arrival = Median(playable);
  rows.push_back({"start to a playable restaurant, vs. its waits", fmt::format("{:.2f} s", arrival),
                  fmt::format("{:.2f} s", kStartUpWaits), Times(arrival / kStartUpWaits), "1.10x",
                  arrival / kStartUpWaits <= 1.10});

  // One opening's slowest frame is a single frame, which a busy machine can make slow; the middle of several is not.
  for (const std::string panel : {"shop", "pass", "skin"}) {
    const std::string slowestName = "panel_" + panel + "_slowest", steadyName = "panel_" + panel + "_steady";
    std::vector<std::pair<double, Figures>> openings;
    for (int repeat = 0; repeat < kPanelRepeats; ++repeat) {
      Figures opened = bench.Probe("panel-" + panel, "board");
      openings.emplace_back(opened.at(slowestName) / opened.at(steadyName), std::move(opened));
    }
    std::ranges::sort(openings, {}, &std::pair<double, Figures>::first);
    const auto& [ratio, middle] = openings[openings.size() / 2];
    rows.push_back({fmt::format("slowest frame: first {} panel, vs. steady (median of {} openings, {}-{})", panel,
                                openings.size(), Times(openings.front().first), Times(openings.back().first)),
                    Milliseconds(middle.at(slowestName)), Milliseconds(middle.at(steadyName)), Times(ratio), "5x",
                    ratio <= 5});
  }

  // Without the game's pages, which count as the game's.
  const double floorPeak = bench.ProbeFloor(false)["peak_memory"], gamePeak = finished["peak_memory"];
  rows.push_back({"peak memory: a finished game, above the floor", MiB(gamePeak), MiB(floorPeak),
                  MiB(gamePeak - floorPeak), "80 MiB", gamePeak - floorPeak <= 80 * kMiB});

  Figures switches = bench.Probe("switches", "board");
  const double early = switches["memory_after_early_switches"], late = switches["memory_after_late_switches"];
  rows.push_back({"memory: after 200 scene switches, vs. after 10", MiB(late), MiB(early), Times(late / early), "1.02x",
                  late / early <= 1.02});

  Figures queued = bench.Probe("queued-events", "board");
  const double empty = queued["queue_empty_frame"], leaving = queued["queue_leaving_frame"];
  rows.push_back({fmt::format("frame: 10,000 events queued and leaving, vs. none (the first {})",
                              Milliseconds(queued["queue_leaving_first_frame"])),
                  Milliseconds(leaving), Milliseconds(empty), Times(leaving / empty), "1.20x",
                  leaving / empty <= 1.20});

  PrintTable(rows);
  std::printf(
      "Allocations are those made by operator new on the main thread between the start of a frame and its "
      "last pixel; the graphics driver's own allocate with malloc and are not counted. A frame starts something "
      "when it writes a file (a save, say), logs an analytics event, begins a routine or a tween, or shows a picture "
      "or glyph for the first time, which it rasterises; "
      "TAVORA_ALLOCATION_TRACE=1 prints each counted allocation's callers.\n");
}

}  // namespace
}  // namespace tavora::bench

int main(int argc, char** argv) {
  using namespace tavora;
  const Usage usage{"tavora-bench",
                    "Measures the game's frames, start and memory against a bare SDL loop, in one table.",
                    {{"--probe", "NAME", "runs one measurement, in a window, and prints its figures"},
                     {"--data", "DIR", "the saved game that the measurement runs on"},
                     {"--prepare", "DIR", "only saves the games that the measurements run on, for a look by hand"}}};
  return RunProgram(usage, argc, argv, [](const CommandLine& line) {
    if (const auto probe = line.Value("--probe")) return bench::RunProbe(*probe, line.Value("--data").value_or(""));
    if (const auto folder = line.Value("--prepare")) return bench::PrepareSaves(*folder);
    bench::RunBench();
  });
}
