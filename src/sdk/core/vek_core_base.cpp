/*
 * Drives the core object through its life: `Awake` sets up the session's parts and loads what
 * earlier runs kept, `Update` pumps logins, events and reports, and pause and quit save or send
 * what waits. It also passes these moments to the play timers, reports the scene as a user
 * property, and asks for the attribution id until it has one or the tries run out.
 */
#include "sdk/core/vek_core_base.h"

#include "sdk/analytics/timers.h"
#include "sdk/analytics/vek_analytics.h"
#include "sdk/apps/vek_tester.h"
#include "sdk/apps/vek_user.h"
#include "sdk/core/constants.h"

namespace tavora::vek {
namespace {

constexpr float kFixedStepSeconds = 0.02f;
/// How often the attribution id is asked for again, and the seconds between the tries.
constexpr int retryAdjustNum = 5;
constexpr int adjustInvokeTime = 30;

// Load, pause and quit reach a timer only through this list, so a new timer must be added here.
std::array<VekDuration*, 7> AllTimers() {
  return {&VekLevelDuration::GetInstance(),     &VekLevelMiniGameDuration::GetInstance(),
          &VekTaskQuestDuration::GetInstance(), &VekSessionTime::GetInstance(),
          &DurationWatcher::GetInstance(),      &SingleDurationWatcher::GetInstance(),
          &VekTotalTimePlay::GetInstance()};
}

void SetUserProperty(PropertyPreset name, const std::string& value) {
  VekUser::SetUserProperties(std::vector{Property{name, value}});
}

}  // namespace

void VekCoreBase::Awake() {
  StartRoutine(CountSeconds());
  eventTypes = VekAnalytics::InitEventType();
  Scenes().onSceneLoaded.Subscribe(*this, [this](const std::string& scene) {
    // The subscription outlives a change of instance, so a core that is no longer the current one
    // ignores the scene.
    if (GetInstance() == this) OnSceneLoaded(scene);
  });
  BecomeInstance();
  // The getter is pure virtual here, so the resolver cannot be built in this class's constructor.
  // `GetResolver` throws until this has run.
  responseResolver.emplace(GetResponseResolver());
  Domains().SetDomain(environment);
  World::Current().AddSystem(senders);
  LoadEventQueues();
  LoadReports();
}

void VekCoreBase::Start() {
  for (VekDuration* timer : AllTimers()) timer->OnLoadGame();
}

void VekCoreBase::Update() {
  LoginWhenDue();
  PumpEventQueues();
  PumpReports();
  // Whole steps are taken out of the frame's time and the rest is carried over: a frame of 0.05 s
  // gives two steps of 0.02 s and leaves about 0.01 s for the next.
  for (unsteppedSeconds += Time().delta; unsteppedSeconds >= kFixedStepSeconds; unsteppedSeconds -= kFixedStepSeconds)
    FixedUpdate(kFixedStepSeconds);
}

void VekCoreBase::FixedUpdate(float seconds) {
  timeSendScore += seconds;
  const int interval = Constants::Current().DelaySendTimePlay;
  // Zero or less turns the play time log off; the score clock above runs on regardless.
  if (interval <= 0) return;
  timePlay += seconds;
  // Hands over the seconds gathered and restarts the count from zero in one step.
  if (timePlay >= static_cast<float>(interval)) VekAnalytics::TimePlayRealTimeLog(std::exchange(timePlay, 0.f));
}

void VekCoreBase::OnApplicationPause(bool paused) {
  for (VekDuration* timer : AllTimers()) timer->OnAppPause(paused);
  // Saved before the login check, so that a pause without a session still keeps the events.
  if (paused) SaveEventQueues();
  if (!IsLoggedIn()) return;
  if (!paused) {
    OnResume();
    return SendActiveScene();
  }
  VekAnalytics::SessionTimeLog();
  SendOffScene();
  DrainEventQueues();
}

void VekCoreBase::OnApplicationQuit() {
  for (VekDuration* timer : AllTimers()) timer->OnAppQuit();
  // The last session time and the empty scene are handed in before the exit sends, which can carry
  // only what waits by then.
  VekAnalytics::SessionTimeLog();
  SendOffScene();
  SendEventQueuesAtExit();
  SendReportsAtExit();
}

Routine VekCoreBase::CountSeconds() {
  for (;;) {
    co_await RealSeconds(1);
    ++timeCount;
    // Once a second rather than every frame: turning the clock into local time is not free, and the senders only
    // compare this with a pause of seconds.
    clockTime = DateTime::Now();
  }
}

int VekCoreBase::GetTotalTimePlay() const { return VekTotalTimePlay::GetTotalTimePlay(); }

void VekCoreBase::OnResume() { VekSessionTime::Restart(); }

void VekCoreBase::MarkAdPause() {
  VekTotalTimePlay::GetInstance().MarkAdPause();
  VekSessionTime::GetInstance().MarkAdPause();
}

void VekCoreBase::OnApplicationResume() {
  VekTotalTimePlay::GetInstance().OnApplicationResume();
  VekSessionTime::GetInstance().OnApplicationResume();
}

bool VekCoreBase::IsAllowSendScore() const {
  // The clock starts at zero, so the first score has to wait out the delay too.
  return timeSendScore >= static_cast<float>(Constants::Current().DelayTimeSendScore);
}

void VekCoreBase::OnSceneLoaded(const std::string& scene) {
  // Guarded apart from the counter below, so that a failure in one does not stop the other.
  Quietly([&] { SetUserProperty(PropertyPreset::scene, scene); });
  Log("scene loaded " + scene);
  Quietly([&] { VekAnalytics::CounterLog({{scene, 1}}, "scene_active", "", "", "", ""); });
}

void VekCoreBase::SendActiveScene() {
  Quietly([] { SetUserProperty(PropertyPreset::scene, Scenes().Active().name); });
}

void VekCoreBase::SendOffScene() { SetUserProperty(PropertyPreset::scene, ""); }

// A configuration that arrives after the default one hands the function over again; the tries already planned serve.
void VekCoreBase::SetFunctionGetAdjustId(std::function<std::string()> function) {
  GetAdjustIdFunc = std::move(function);
  if (!adjustScheduled) ScheduleGetAdjustId();
}

std::string VekCoreBase::GetAdjustId() const {
  std::string id;
  // If the function throws, `id` stays empty, which callers treat as not known yet.
  if (GetAdjustIdFunc) Quietly([&] { id = GetAdjustIdFunc(); });
  return id;
}

void VekCoreBase::ScheduleGetAdjustId() {
  adjustScheduled = true;
  Invoke(Seconds(adjustInvokeTime), [this] {
    // Cleared before the try, which may plan the next one and set the flag again. Cleared
    // afterwards, it would hide that plan, and `SetFunctionGetAdjustId` could start a second
    // chain.
    adjustScheduled = false;
    InvokeGetAdjustId();
  });
}

void VekCoreBase::InvokeGetAdjustId() {
  if (!GetAdjustIdFunc) return;
  const std::string id = GetAdjustId();
  // An id that comes before the login counts as a failed try, and is asked for again later.
  if (!id.empty() && IsLoggedIn()) return SetUserProperty(PropertyPreset::vekid, id);
  // The first try comes after 30 seconds. Failures 1 to 5 each plan another, and the sixth, at
  // about 180 seconds, makes the count 6 and ends the chain. The count is not reset here, so a
  // function handed over after that gets a single try.
  if (++retryAdjustCount <= retryAdjustNum) ScheduleGetAdjustId();
}

void VekCoreBase::SendAppInfo() {
  if (isTest) VekTester::SendAppInfo(appInfo);
}

void VekCoreBase::Quietly(const Action& action) const {
  try {
    action();
  } catch (const std::exception& failure) {
    LogException(failure);
  }
}

void VekCoreBase::Log(const std::string& message) const {
  // `logRuntime` is atomic, so a background sender can read it while the main thread changes it.
  if (logRuntime) WriteLog(LogLevel::Info, message);
}

void VekCoreBase::LogWarning(const std::string& message) const {
  if (logRuntime) WriteLog(LogLevel::Warning, message);
}

void VekCoreBase::LogError(const std::string& message) const {
  if (logRuntime) WriteLog(LogLevel::Error, message);
}

void VekCoreBase::LogException(const std::exception& failure) const {
  // Named in full, because the plain name would find this member, which takes one argument.
  if (logRuntime) tavora::LogException(failure, "the service SDK");
}

}  // namespace tavora::vek
