// The options of a program, all of the form `--name VALUE`, and the one-line report of what goes wrong.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavora {

struct Option {
  const char* name;
  const char* value;
  const char* help;
};

struct Usage {
  const char* program;
  const char* summary;
  std::vector<Option> options;
  /// The name of one optional argument that is not an option, if the program takes one.
  const char* argument = nullptr;
};

class CommandLine {
 public:
  /// Throws for an option that `usage` does not list.
  CommandLine(const Usage& usage, const std::vector<std::string>& words);

  std::optional<std::string> Value(const std::string& name) const;
  /// The contents of the file that an option names. Throws when it cannot be read.
  std::optional<std::string> FileContents(const std::string& name) const;
  const std::optional<std::string>& Argument() const { return argument; }

 private:
  std::map<std::string, std::string> values;
  std::optional<std::string> argument;
};

/// The whole of a `main`: answers --help and --version, runs `body`, and turns an exception into one line and status 1.
int RunProgram(const Usage& usage, int argc, char** argv, const std::function<void(const CommandLine&)>& body);

}  // namespace tavora
