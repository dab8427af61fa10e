// The reports that are not events: the session times, the user properties and the tester report. One is out at a
// time, a failure waits for the back-off, and each stays in the data folder until the server has accepted it.
#include "engine/io/storage.h"
#include "sdk/analytics/timers.h"
#include "sdk/analytics/vek_analytics.h"
#include "sdk/core/utils.h"
#include "sdk/core/vek_core_base.h"

namespace tavora::vek {
namespace {

constexpr const char* kReportsFile = "vek_reports.dat";

RequestInfo JsonPost(std::string url, std::string body) {
  RequestInfo requestInfo(std::move(url), "POST");
  requestInfo.SetBodyRaw(std::move(body));
  return requestInfo;
}

}  // namespace

void VekCoreBase::AddUserProperties(const PropertyMap& properties) {
  reports.SetProperties(properties);
  KeepReports();
}

void VekCoreBase::AddSessionTime(int seconds) {
  reports.AddSessionTime(seconds);
  KeepReports();
}

void VekCoreBase::AddTesterReport(std::string body) {
  reports.SetTesterReport(std::move(body));
  KeepReports();
}

// Until a report of the first session of a new user has been accepted.
bool VekCoreBase::IsFirstSession() const { return isNewUser && VekSessionTime::IsFirstSessionTime(); }

void VekCoreBase::KeepReports() {
  SaveReports();
  PumpReports();
}

void VekCoreBase::PumpReports() {
  if (!IsLoggedIn() || !Utils::IsOnline() || Time().realNow < reportDue) return;
  std::optional<KeptReport> report = reports.Next(IsFirstSession());
  if (!report) return;
  // A session time that has left takes nothing more, also after a kill.
  if (report->sessionTime) SaveReports();
  StartRoutine(SendReport(std::move(*report)));
}

Routine VekCoreBase::SendReport(KeptReport report) {
  bool arrived = false;
  Routine send = SendRequest<std::string>(
      RequestOf(report), [&arrived](const std::string&) { arrived = true; }, nullptr, true);
  co_await send;
  if (!arrived) {
    reports.Refused();
    reportDue = Time().realNow + reportBackoff.Fail();
    co_return;
  }
  reportBackoff.Succeed();
  if (report.sessionTime && report.sessionTime->first) VekSessionTime::SpendFirstSessionTime();
  reports.Accepted();
  SaveReports();
}

RequestInfo VekCoreBase::RequestOf(const KeptReport& report) const {
  if (report.properties)
    return JsonPost(ApiUrl(Domains().domainVek, "/api/user/set"), json::DumpTree(json::Tree(*report.properties)));
  if (report.sessionTime) {
    const SessionTimeReport& session = *report.sessionTime;
    return Get(VekAnalytics::LogSessionTimeUrl(session.seconds, session.first, session.id));
  }
  return JsonPost(ApiUrl(Domains().domainVek, "/api/tester/check/appinfo"), report.testerReport.value_or(""));
}

// No frame may follow, so what waits leaves at once, and stays kept: the server counts a session time that comes
// again once, and a property or a tester report that comes again changes nothing.
void VekCoreBase::SendReportsAtExit() {
  const bool maySend = IsLoggedIn() && Utils::IsOnline();
  for (const KeptReport& report : maySend ? reports.AllForExit(IsFirstSession()) : std::vector<KeptReport>{}) {
    RequestInfo requestInfo = RequestOf(report);
    requestInfo.SetTimeout(requestTimeOut);
    http.Send(requestInfo.ToHttpRequestMessage(vekToken.Get()));
  }
  SaveReports();
}

void VekCoreBase::LoadReports() {
  const auto text = DataFolder().Read(kReportsFile);
  if (!text) return;
  try {
    reports.Restore(json::Parse<StoredReports>(*text));
  } catch (const std::exception& failure) {
    DataFolder().KeepDamaged(kReportsFile, failure.what(), "no reports waiting");
  }
}

void VekCoreBase::SaveReports() {
  DataFolder().Stage(kReportsFile, [stored = reports.Stored()] { return json::Dump(stored); });
}

}  // namespace tavora::vek
