// The analytics service, and a stand-in that writes JSON lines into the data folder.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/io/files.h"

namespace tavora {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, int, double> value;
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

/// When the file is full it becomes "<file>.old", so the two together are bounded.
class AnalyticsFile : public Analytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr std::uintmax_t kLargestFile = 1 << 20;

  explicit AnalyticsFile(const Path& folder) : file(folder / kFileName) {}
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

 private:
  void Append(const char* kind, const std::string& name, const std::vector<AnalyticsParameter>& parameters);

  Path file;
};

}  // namespace tavora
