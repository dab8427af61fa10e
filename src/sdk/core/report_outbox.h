// The reports that are not events: the session times, the user properties and the tester report. Each is kept until
// the server accepts it, and the data folder keeps them between runs.
#pragma once

#include "engine/io/json.h"
#include "sdk/wire/user_models.h"

namespace tavora::vek {

/// Seconds of play that the server adds to the player's. Its id lets the server count a report that came twice once.
struct SessionTimeReport {
  std::string id;
  int seconds = 0;
  /// The player's first session, which the server is told of once. Settled as it first leaves.
  bool first = false;
  /// It has left at least once, so the server may have it: nothing more may be added to it, and it leaves again as it
  /// is.
  bool sent = false;
  JSON_FIELDS(id, seconds, first, sent)
};

/// By name: the order in which they were set does not matter to the server.
using KeptProperties = std::map<std::string, json::Tree>;

/// The reports as the data folder keeps them.
struct StoredReports {
  std::vector<SessionTimeReport> sessionTimes;
  KeptProperties properties;
  std::optional<std::string> testerReport;
  JSON_FIELDS(sessionTimes, properties, testerReport)
};

/// One report on its way: exactly one of the three.
struct KeptReport {
  std::optional<KeptProperties> properties;
  std::optional<SessionTimeReport> sessionTime;
  std::optional<std::string> testerReport;
};

/// One report is out at a time; the main thread alone uses it.
class ReportOutbox {
 public:
  /// `idPrefix` starts the id of each session time, and is new for each run.
  explicit ReportOutbox(std::string idPrefix) : idPrefix(std::move(idPrefix)) {}

  /// Joins the last one, when this run made it and it has never left.
  void AddSessionTime(int seconds);
  /// Merged by name with those that wait: the last value of each is the one that leaves.
  void SetProperties(const PropertyMap& properties);
  /// Replaces the one that waits.
  void SetTesterReport(std::string body);

  /// The report to send; none while one is out or none waits. Properties go first, then the session times in order.
  /// A session time that leaves for the first time is the first session when `firstSession` says so.
  std::optional<KeptReport> Next(bool firstSession);
  /// The server has the report that `Next` gave. A property set again meanwhile stays, with its new value.
  void Accepted();
  void Refused() { out.reset(); }

  const StoredReports& Stored() const { return reports; }
  /// Puts a run's reports before those of this one.
  void Restore(StoredReports stored);
  /// What leaves when the application quits, beside the one that is out, marked as sent. The oldest session time is
  /// the first session when `firstSession` says so and nothing leaves before it.
  std::vector<KeptReport> AllForExit(bool firstSession);

 private:
  const std::string idPrefix;
  int nextId = 0;
  StoredReports reports;
  std::optional<KeptReport> out;
};

}  // namespace tavora::vek
