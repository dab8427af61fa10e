/*
 * Writes each event and user property as one JSON line, through the shared Append.
 */
#include "platform/analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/date_time.h"
#include "engine/io/json.h"

namespace tavora {
namespace {

constexpr size_t kLongestValue = 1024;

}  // namespace

void AnalyticsFile::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  Append("event", name, parameters);
}

void AnalyticsFile::SetUserProperty(const std::string& name, const std::string& value) {
  Append("property", name, {{"value", value}});
}

// The parameters share one object with the time and the name, so they need names other than "time"
// and the kind.
void AnalyticsFile::Append(const char* kind, const std::string& name,
                           const std::vector<AnalyticsParameter>& parameters) {
  json::Tree line{{"time", DateTime::Now().ToString()}, {kind, name}};
  for (const AnalyticsParameter& parameter : parameters) {
    json::Tree& member = line[parameter.name];
    std::visit([&](const auto& value) { member = value; }, parameter.value);
    // Only strings are cut; numbers are stored as they are.
    if (const auto* text = std::get_if<std::string>(&parameter.value)) member = text->substr(0, kLongestValue);
  }
  // Analytics are never worth an error in the player's way.
  std::error_code error;
  // For a missing file the size comes back as the largest possible number, so the error check is
  // what prevents a rename then. The size is checked before writing, so the last line may pass the
  // limit.
  if (std::filesystem::file_size(file, error) >= kLargestFile && !error)
    std::filesystem::rename(file, Path(file) += ".old", error);
  std::ofstream(file, std::ios::app) << json::DumpTree(line) << '\n';
}

}  // namespace tavora
