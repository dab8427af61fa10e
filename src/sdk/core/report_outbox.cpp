/*
 * Holds the waiting reports and gives them out one at a time: properties first, then session times
 * from the oldest, then the tester report. `out` is a copy of the one under way, while `reports`
 * keeps the original until `Accepted` compares the two.
 */
#include "sdk/core/report_outbox.h"

#include <fmt/format.h>

namespace tavora::vek {

// One of an earlier run may have left just before that run ended, unmarked.
void ReportOutbox::AddSessionTime(int seconds) {
  std::vector<SessionTimeReport>& waiting = reports.sessionTimes;
  // Only an unsent report of this run may grow: 30 and then 20 seconds make one of 50. Once the
  // first is sent, the 20 get a new id.
  if (!waiting.empty() && !waiting.back().sent && waiting.back().id.starts_with(idPrefix))
    return void(waiting.back().seconds += seconds);
  waiting.push_back({.id = fmt::format("{}-{}", idPrefix, nextId++), .seconds = seconds});
}

void ReportOutbox::SetProperties(const PropertyMap& properties) {
  for (const auto& [name, value] : properties) reports.properties[name] = value;
}

void ReportOutbox::SetTesterReport(std::string body) { reports.testerReport = std::move(body); }

std::optional<KeptReport> ReportOutbox::Next(bool firstSession) {
  if (out) return std::nullopt;
  if (!reports.properties.empty()) {
    out = KeptReport{.properties = reports.properties};
  } else if (!reports.sessionTimes.empty()) {
    SessionTimeReport& oldest = reports.sessionTimes.front();
    // Whether it is the first session is settled at the first sending, so a repeat carries the
    // same answer.
    if (!std::exchange(oldest.sent, true)) oldest.first = firstSession;
    out = KeptReport{.sessionTime = oldest};
  } else if (reports.testerReport) {
    out = KeptReport{.testerReport = reports.testerReport};
  }
  return out;
}

void ReportOutbox::Accepted() {
  if (!out) return;
  if (out->properties) {
    for (const auto& [name, value] : *out->properties) {
      const auto waiting = reports.properties.find(name);
      // A value changed meanwhile stays: if 5 was out and 6 has been set since, 6 goes next time.
      if (waiting != reports.properties.end() && waiting->second == value) reports.properties.erase(waiting);
    }
  }
  if (out->sessionTime)
    std::erase_if(reports.sessionTimes, [&](const auto& s) { return s.id == out->sessionTime->id; });
  if (out->testerReport && reports.testerReport == out->testerReport) reports.testerReport.reset();
  out.reset();
}

void ReportOutbox::Restore(StoredReports stored) {
  // This run's values are newer, so they win over the stored ones.
  for (const auto& [name, value] : reports.properties) stored.properties[name] = value;
  reports.properties = std::move(stored.properties);
  // Earlier session times go in front, which keeps the oldest first and this run's last at the
  // back.
  reports.sessionTimes.insert(reports.sessionTimes.begin(), stored.sessionTimes.begin(), stored.sessionTimes.end());
  if (!reports.testerReport) reports.testerReport = std::move(stored.testerReport);
}

// The one that is out has left already.
std::vector<KeptReport> ReportOutbox::AllForExit(bool firstSession) {
  std::vector<KeptReport> all;
  if (!reports.properties.empty() && !(out && out->properties)) all.push_back({.properties = reports.properties});
  for (size_t i = 0; i < reports.sessionTimes.size(); ++i) {
    SessionTimeReport& sessionTime = reports.sessionTimes[i];
    if (out && out->sessionTime && out->sessionTime->id == sessionTime.id) continue;
    // Only the report at the very front can count as first; those behind it get false.
    if (!std::exchange(sessionTime.sent, true)) sessionTime.first = firstSession && i == 0;
    // Nothing is removed here; only `Accepted` does that.
    all.push_back({.sessionTime = sessionTime});
  }
  if (reports.testerReport && !(out && out->testerReport)) all.push_back({.testerReport = reports.testerReport});
  return all;
}

}  // namespace tavora::vek
