// The driver as a program: a command per line on standard input, a JSON answer per line on standard output.
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/strings.h"
#include "engine/host/device.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "foundation/data/data_controller.h"
#include "support/driver.h"

namespace tavora {
namespace {

// A fixed start, so that runs without --now all begin at the same moment.
constexpr const char* kDefaultNow = "2026-03-05T10:00:00";
constexpr int kLargestSide = 8192;

// Takes a line apart from left to right. Every call consumes what it returns, so once the
// command's name is read, only its arguments remain.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words(line) {}

  // Throws when the next word is missing or does not parse, which Answer turns into an error
  // reply. Words that a command leaves unread are ignored.
  template <class T>
  T Next() {
    T value;
    if (words >> value) return value;
    throw std::runtime_error("an argument is missing or malformed");
  }
  // Braces evaluate from left to right, so x is read before y; call parentheses would not promise
  // that.
  Vec2 Point() { return {Next<float>(), Next<float>()}; }
  // Keeps inner spaces, so node names and typed text may contain them. Nothing left gives an empty
  // text, not an exception.
  std::string Rest() {
    std::string rest;
    std::getline(words >> std::ws, rest);
    return rest;
  }

 private:
  std::istringstream words;
};

void ReportTree(const Driver& driver, json::Tree& answer) {
  // Set up front so that "nodes" is an array even when nothing is visible.
  answer["nodes"] = json::Tree::array();
  for (const NodeReport& node : driver.Tree())
    answer["nodes"].push_back(
        {{"path", node.path}, {"rect", node.rect}, {"text", node.text}, {"tappable", node.tappable}});
}

void ReportState(const Driver& driver, json::Tree& answer) {
  const DataController* store = DataController::TryInstance();
  answer["scene"] = Scenes().Active().name;
  answer["timeScale"] = Time().scale;
  // Null until the store exists and has loaded. The dumped text is parsed again so that the record
  // nests in the answer as an object, not as a quoted string.
  answer["record"] = store && store->IsLoaded() ? json::ParseTree(json::Dump(store->GetGameData())) : nullptr;
  answer["prefs"] = json::ParseTree(Prefs().ToJson());
  // These are not cleared, so every state answer repeats the earlier errors.
  answer["errors"] = driver.Errors();
}

void Execute(Driver& driver, const std::string& command, Arguments& arguments, json::Tree& answer) {
  if (command == "wait") return driver.Wait(arguments.Next<double>());
  if (command == "tap") return driver.Tap(arguments.Rest());
  if (command == "drag") {
    // The first node is a single word and the second takes the rest of the line: "drag A Big Slot"
    // drags A to "Big Slot". A separate statement makes sure that the first is read first.
    const auto from = arguments.Next<std::string>();
    return driver.Drag(from, arguments.Rest());
  }
  if (command == "down") return driver.Down(arguments.Point());
  if (command == "move") return driver.Move(arguments.Point());
  if (command == "up") return driver.Up();
  if (command == "pinch") return driver.Pinch(arguments.Next<float>());
  if (command == "type") return driver.Type(arguments.Rest());
  if (command == "key") return driver.Key(arguments.Rest());
  if (command == "pause") return driver.Pause();
  if (command == "resume") return driver.Resume();
  if (command == "away") return driver.Away(arguments.Next<double>());
  if (command == "tree") return ReportTree(driver, answer);
  if (command == "state") return ReportState(driver, answer);
  if (command == "shot") return driver.Shot(arguments.Rest());
  // This only asks for the end; the answer is still printed before Serve sees the request and
  // leaves its loop.
  if (command == "quit") return World::Current().RequestQuit();
  throw std::runtime_error("unknown command " + command);
}

// A failed command costs one answer and not the session. Whatever it had already put into its
// answer is dropped.
json::Tree Answer(Driver& driver, const std::string& line) {
  try {
    json::Tree answer{{"ok", true}};
    Arguments arguments(line);
    Execute(driver, arguments.Next<std::string>(), arguments, answer);
    return answer;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

template <class T>
T Required(const std::optional<T>& value, const char* option) {
  if (!value) throw std::runtime_error(fmt::format("bad value for {} (try --help)", option));
  return *value;
}

std::optional<Vec2> ParseSize(const std::string& text) {
  const auto sides = Split(text, 'x');
  // A side that is not a number becomes 0, which the clamp below raises to 1, so the comparison
  // fails. "9000x10" fails likewise, since 9000 comes back as 8192. "540" alone fills both sides
  // and is refused by the count of parts.
  const Vec2 size{ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0)};
  if (sides.size() != 2 || size != glm::clamp(size, Vec2{1}, Vec2{kLargestSide})) return std::nullopt;
  return size;
}

DriverOptions ReadOptions(const CommandLine& line) {
  DriverOptions options{ReadGameOptions(line, "Tavora")};
  options.game.seed = Required(ParseNumber<std::uint64_t>(line.Value("--seed").value_or("1")), "--seed");
  // In the zone that `TZ` names, as the window build's clock is, so that a run can cross a change of summer time.
  options.game.clock =
      WallClock::InSystemZone(Required(DateTime::Parse(line.Value("--now").value_or(kDefaultNow)), "--now"));
  options.game.remoteConfig = line.FileContents("--remote");
  options.size = Required(ParseSize(line.Value("--size").value_or("540x960")), "--size");
  // The player's languages, as a device would know them; all else of the device stays the same on every machine.
  for (const char* name : kLocaleVariables)
    if (const char* value = std::getenv(name)) options.game.engine.environment[name] = value;
  return options;
}

void Serve(const CommandLine& commandLine) {
  Driver driver(ReadOptions(commandLine));
  // The quit request is tested before reading, so the loop does not wait for another line after
  // "quit". std::endl flushes each answer, which lets a program at the other end of a pipe read it
  // before sending its next command.
  for (std::string line; !World::Current().QuitRequested() && std::getline(std::cin, line);)
    if (!Trim(line).empty()) std::cout << json::DumpTree(Answer(driver, line)) << std::endl;
  // Reached after "quit" and at the end of input alike.
  driver.Quit();
}

}  // namespace
}  // namespace tavora

int main(int argc, char** argv) {
  tavora::Usage usage{"tavora-drive",
                      "The game with no window, on virtual time. Commands on standard input, one per line:\n"
                      "wait S, tap NODE, drag NODE NODE, down X Y, move X Y, up, pinch F, type TEXT, key NAME,\n"
                      "pause, resume, away S, tree, state, shot FILE, quit\n"
                      "The first launch takes the player's language from LANGUAGE, LC_ALL, LC_MESSAGES or LANG.",
                      tavora::GameOptionList()};
  // Added behind the options that all game programs share.
  usage.options.insert(usage.options.end(),
                       {{"--seed", "N", "the seed of all chance (default: 1)"},
                        {"--now", "TIME", "the local time in the zone of TZ (default: 2026-03-05T10:00:00)"},
                        {"--size", "WxH", "the screen (default: 540x960)"},
                        {"--remote", "FILE", "remote configuration: an object from key to text"}});
  return tavora::RunProgram(usage, argc, argv, tavora::Serve);
}
