#include "sdk/samples/vek_sample.h"

#include "engine/ui/input.h"
#include "sdk/analytics/timers.h"
#include "sdk/apps/vek_user.h"
#include "sdk/events/rankings.h"
#include "sdk/samples/main_sample_controller.h"

namespace tavora::vek {
namespace {

constexpr const char* kWatch = "map_1";
constexpr double kRatingPoint = 20;
constexpr int kTimelineScore = 250;
constexpr float kSecondClaimSeconds = 3;

template <class Facade>
void Claim(const std::string& eventId) {
  Facade::ClaimReward(
      eventId, [] { LogInfo("Claim reward succeeded"); },
      [](std::int64_t, const std::string&) { LogInfo("Claim reward failed"); });
}

}  // namespace

void VekSample::Awake() {
  VekCoreBase::Events().OnMaintain.Subscribe(*this, [](const std::string& text) { LogInfo("Main tain: {}", text); });
}

void VekSample::Start() { ConfigureAndLogIn(); }

void VekSample::Update() {
  if (Input().KeyPressed("Escape")) {
    VekEventProgress::UpdateScore(kEventId, score++);
  } else if (Input().KeyPressed("Backspace")) {
    ListEvents();
  } else if (Input().KeyPressed("Return")) {
    ClaimFinishedEvents<VekEventProgress>();
    ClaimFinishedEvents<VekEventTimeline>();
  } else if (Input().KeyPressed("S")) {
    DurationWatcher::StartWatch(kWatch);
  } else if (Input().KeyPressed("E")) {
    LogInfo("Duration: {0}", DurationWatcher::StopWatch(kWatch));
  }
}

void VekSample::ListEvents() {
  VekEventProgress::GetEventData("level7",
                                 [](const EventData& event) { LogInfo("Event Progress {}", json::Dump(event)); });
  VekEventTimeline::GetActiveEventsData(kRatingPoint, [](const std::vector<EventData>& events) {
    for (const EventData& event : events) {
      LogInfo("{}", json::Dump(event));
      VekEventTimeline::UpdateScoreAndGetLeaderBoard(event.id, kTimelineScore, [](const std::vector<UserData>& rows) {
        LogInfo("{}", JsonHelper::ArrayToJsonString(rows));
      });
    }
  });
}

// Each event is claimed twice, to show that the back-end pays once.
template <class Facade>
void VekSample::ClaimFinishedEvents() {
  Facade::GetFinishEvents(WhileAlive(*this, [this](const std::vector<EventFinishedData>& events) {
    for (const EventFinishedData& event : events) {
      LogInfo("{}", json::Dump(event));
      Claim<Facade>(event.id);
      StartRoutine(DelayRun([id = event.id] { Claim<Facade>(id); }, kSecondClaimSeconds));
    }
  }));
}

Routine VekSample::DelayRun(Action action, float delay) {
  co_await Seconds(delay);
  if (action) action();
}

Routine VekSample::IEDelay() {
  return DelayRun([] { VekUser::SetUserProperties(std::vector<Property>{{PropertyPreset::receiveData, ""}}); }, 1);
}

}  // namespace tavora::vek
