/*
 * Answers each request as one transaction on the saved state. `Handle` takes the lock, `Answer`
 * picks the route and runs its function on the state in memory, and `SaveState` writes the file if
 * anything changed. When one of these steps throws, the state is rebuilt from `savedText`, so a
 * half-made change does not reach the next request. Sessions lie outside this: they are neither
 * saved nor rolled back here.
 */
#include "backend/backend.h"

#include "backend/routes.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/url.h"

namespace tavora::backend {
namespace {

/// The values at the route's `{}`; none when the request is not for this route.
std::optional<std::vector<std::string>> Match(const Route& route, const Request& request) {
  const auto pattern = Split(route.path, '/');
  // Split while still escaped, so a "%2F" inside a value does not add a segment. The route
  // "/api/mail/read/{}" and the path "/api/mail/read/m1" yield the one argument "m1".
  const auto segments = Split(request.Path(), '/');
  if (request.method != route.method || pattern.size() != segments.size()) return std::nullopt;
  std::vector<std::string> arguments;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == "{}")
      arguments.push_back(UnescapeUrlValue(segments[i]));
    else if (pattern[i] != segments[i])
      return std::nullopt;
  }
  return arguments;
}

Player* Authenticate(const Call& call) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string header = call.request.Header("authorization");
  const auto device =
      header.starts_with(kScheme) ? call.sessions.DeviceOf(header.substr(kScheme.size())) : std::nullopt;
  // The player is looked up too, since a rollback can drop a player but leaves the sessions alone.
  return device && call.state.players.contains(*device) ? &call.state.players.at(*device) : nullptr;
}

}  // namespace

struct Backend::Data {
  Seed seed;
  State state;
  Sessions sessions;
  Routes routes = AllRoutes();
};

Backend::Backend(const std::string& seedText, Path assetsFolder, const Path& dataFolder)
    : data(std::make_unique<Data>()), assetsFolder(std::move(assetsFolder)), stateFile(dataFolder / kStateFile) {
  try {
    data->seed = json::Parse<Seed>(seedText);
  } catch (const json::Error& error) {
    throw std::runtime_error(fmt::format("bad {}: {}", kSeedFile, error.what()));
  }
  LoadState();
}

Backend::~Backend() = default;

void Backend::LoadState() {
  try {
    data->state = json::Parse<State>(ReadFile(stateFile).value_or("{}"));
  } catch (const json::Error& error) {
    LogWarning("{} is damaged, and the back-end starts afresh: {}", kStateFile, error.what());
    std::error_code ignored;
    std::filesystem::rename(stateFile, Path(stateFile) += ".damaged", ignored);
  }
  // Taken from the parsed state and not from the file's own text, so that `SaveState` compares two
  // dumps of the same form.
  savedText = json::Dump(data->state);
}

void Backend::SaveState() {
  std::string text = json::Dump(data->state);
  if (text == savedText) return;
  json::ParseTree(text);  // A client's deeply nested value must not make a file that cannot be read back.
  Disk().Replace(stateFile, text);
  // Comes after the write: if the check or the write throws, `savedText` must still hold the old
  // state for `Handle` to go back to.
  savedText = std::move(text);
}

Reply Backend::Handle(const Request& request, DateTime utcNow) {
  const std::lock_guard lock(mutex);
  try {
    Reply reply = Answer(request, utcNow);
    SaveState();
    return reply;
  } catch (const std::exception& error) {
    data->state = json::Parse<State>(savedText);
    // `std::system_error` also covers filesystem errors; anything else is put down to the request.
    const bool diskFailed = dynamic_cast<const std::system_error*>(&error);
    return diskFailed ? ErrorReply(500, "The server cannot save") : ErrorReply(400, error.what());
  }
}

Reply Backend::Answer(const Request& request, DateTime utcNow) {
  for (const Route& route : data->routes) {
    auto arguments = Match(route, request);
    if (!arguments) continue;
    Call call{request, data->seed, assetsFolder, data->state, data->sessions, utcNow, std::move(*arguments)};
    // An open route runs before `Authenticate`, so its function must not count on `call.player`.
    if (route.access == Access::Open) return route.answer(call);
    call.player = Authenticate(call);
    return call.player ? route.answer(call) : ErrorReply(401, "Unauthorized");
  }
  return ErrorReply(404, "No such endpoint");
}

std::string ReadSeed(const Path& assetsFolder) {
  const Path file = assetsFolder / Backend::kSeedFile;
  if (auto text = ReadFile(file)) return *text;
  throw std::runtime_error("cannot read " + file.string());
}

}  // namespace tavora::backend
