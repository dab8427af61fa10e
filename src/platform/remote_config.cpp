/*
 * Keeps two sets of values apart: `active`, filled in the constructor and read by GetString, and
 * `fetched`, the text that Fetch last accepted. Activate only stages the fetched text for the
 * stored file, which a later construction reads. Fetch downloads a web address and reads any other
 * source as a file; both ways end in Accept.
 */
#include "platform/remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/io/http_client.h"
#include "engine/io/settings.h"
#include "engine/io/storage.h"

namespace tavora {
namespace {

constexpr const char* kStoredFile = "remote_config.json";
/// The game waits behind its title for this download.
constexpr int kDownloadSeconds = 5;

struct RemoteSettings {
  std::string remoteConfig;
  JSON_FIELDS(remoteConfig)
};

// A value may be the table itself instead of its text, which is easier to write by hand.
std::map<std::string, std::string> ParseValues(const std::string& text) {
  const json::Tree tree = json::ParseTree(text);
  if (!tree.is_object()) throw json::Error("the remote configuration is not a JSON object");
  std::map<std::string, std::string> values;
  // {"a":"x","b":[1,2]} gives "x" for "a" and the dumped text of the array for "b".
  for (const auto& [key, value] : tree.items())
    values[key] = value.is_string() ? value.get<std::string>() : json::DumpTree(value);
  return values;
}

}  // namespace

StoredRemoteConfig::StoredRemoteConfig(const std::optional<std::string>& activeNow)
    : source(ReadSettings<RemoteSettings>().remoteConfig) {
  // This parse stands outside the `try`, so bad text from the caller throws out of the
  // constructor, whereas a damaged stored file is reported and leaves `active` empty.
  if (activeNow) active = ParseValues(*activeNow);
  // Without a source the stored file is not read either, so values kept by an earlier launch do
  // not come back once the setting is emptied.
  if (activeNow || source.empty()) return;
  try {
    active = ParseValues(DataFolder().Read(kStoredFile).value_or("{}"));
  } catch (const std::exception& error) {
    DataFolder().KeepDamaged(kStoredFile, error.what(), "the tables that come with the game");
  }
}

void StoredRemoteConfig::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  World::Current().Post([this, done = std::move(done)] { done(dependencies); });
}

void StoredRemoteConfig::Fetch(std::function<void(const TaskResult&)> done) {
  if (source.starts_with("http://") || source.starts_with("https://"))
    return void(World::Current().RunAsync(Download(std::move(done))));
  // An empty source counts as a completed fetch, but `fetched` stays unset and Activate then does
  // nothing.
  World::Current().Post(
      [this, done = std::move(done)] { done(source.empty() ? TaskResult{} : Accept(ReadFile(source))); });
}

Routine StoredRemoteConfig::Download(std::function<void(const TaskResult&)> done) {
  const auto call = Http().Send({.url = source, .timeoutSeconds = kDownloadSeconds});
  Routine reply = UntilDone(call);
  co_await reply;
  // A failed response is passed on as no text, so it ends in the same fault as an unreadable file.
  done(Accept(call->Response().Succeeded() ? call->Response().body : std::nullopt));
}

TaskResult StoredRemoteConfig::Accept(const std::optional<std::string>& text) {
  if (!text) return {TaskResult::Status::Faulted, "cannot read " + source};
  try {
    // The parsed values are dropped: this is only a check, so that Activate does not store text
    // that the next launch cannot parse. Rejected text leaves an earlier `fetched` in place.
    ParseValues(*text);
  } catch (const json::Error& error) {
    return {TaskResult::Status::Faulted, error.what()};
  }
  fetched = text;
  return {};
}

void StoredRemoteConfig::Activate() {
  if (fetched) DataFolder().Stage(kStoredFile, [text = *fetched] { return text; });
}

std::string StoredRemoteConfig::GetString(const std::string& key) const {
  const auto found = active.find(key);
  return found == active.end() ? "" : found->second;
}

}  // namespace tavora
