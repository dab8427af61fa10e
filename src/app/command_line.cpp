/*
 * Checks the words of the command line against what a program declares, then runs the program
 * inside a single `try`. `RunProgram` deals with --help and --version before it builds a
 * `CommandLine`, so neither needs valid options beside it. The parse, the lookups and the body
 * share one `catch`, so a body reports a failure by throwing and returns normally for status 0.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/game.h"
#include "engine/io/json.h"

namespace tavora {
namespace {

struct Version {
  std::string applicationVersion;
  JSON_FIELDS(applicationVersion)
};

void PrintHelp(const Usage& usage) {
  const std::string argument = usage.argument ? fmt::format(" [{}]", usage.argument) : "";
  fmt::print("usage: {} [options]{}\n{}\n\n", usage.program, argument, usage.summary);
  for (const Option& option : usage.options)
    fmt::print("  {:<18}{}\n", fmt::format("{} {}", option.name, option.value), option.help);
  fmt::print("  {:<18}{}\n  {:<18}{}\n", "--help", "show this text", "--version", "show the version");
}

void PrintVersion(const Usage& usage) {
  const auto settings = json::Parse<Version>(ReadFile(AssetsFolder() / "settings.json").value_or("{}"));
  fmt::print("{} {}\n", usage.program, settings.applicationVersion);
}

}  // namespace

CommandLine::CommandLine(const Usage& usage, const std::vector<std::string>& words) {
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Only the first bare word is the argument; a second one falls through and is refused as an
    // unknown option.
    if (usage.argument && !argument && !word.starts_with('-')) {
      argument = word;
      continue;
    }
    if (std::ranges::none_of(usage.options, [&](const Option& option) { return word == option.name; }))
      throw std::runtime_error("unknown option " + word + " (try --help)");
    // Steps onto the value, which is taken as it is: `--data --x` stores "--x". A repeated option
    // keeps its last value.
    if (++i == words.size()) throw std::runtime_error(word + " needs a value");
    values[word] = words[i];
  }
}

std::optional<std::string> CommandLine::Value(const std::string& name) const {
  const auto found = values.find(name);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> CommandLine::FileContents(const std::string& name) const {
  const auto path = Value(name);
  if (!path) return std::nullopt;
  // An option that was not given has returned already, so a failed read is not mistaken for a
  // missing option.
  if (auto contents = ReadFile(*path)) return contents;
  throw std::runtime_error("cannot read " + *path);
}

int RunProgram(const Usage& usage, int argc, char** argv, const std::function<void(const CommandLine&)>& body) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  try {
    if (std::ranges::count(words, "--help"))
      PrintHelp(usage);
    else if (std::ranges::count(words, "--version"))
      PrintVersion(usage);
    else
      body(CommandLine(usage, words));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", usage.program, error.what());
    return 1;
  }
}

}  // namespace tavora
