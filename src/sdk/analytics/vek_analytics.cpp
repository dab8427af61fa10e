/*
 * Turns each kind of log call into a named event with a list of parameters. The typed methods
 * build the list, most add the player's segment, and all but the session report pass through
 * LogEvent, which puts the time and the SDK version first and picks one of the core object's two
 * queues. Overloads without a duration take it from the timers and call the overload with one. The
 * session's time goes to the core object as a bare duration.
 */
#include "sdk/analytics/vek_analytics.h"

#include "sdk/analytics/timers.h"
#include "sdk/core/vek_core_base.h"
#include "sdk/wire/json_helper.h"
#include "sdk/wire/ticks.h"

namespace tavora::vek {
namespace {

// The names are found by position, so their order must follow the enumerators: win is 1 and its
// name stands at index 1.
constexpr std::array kLevelStatusNames{"start", "win", "lose", "quit"};
constexpr std::array kTaskStatusNames{"start", "candone", "done"};
constexpr std::array kAdPlatformNames{"Ironsource", "Applovin", "GoogleMobileAds"};

using Parameters = std::vector<Parameter>;

/// Appends the player's segment, which most events end with.
Parameters Segmented(Parameters parameters, const std::string& group, const std::string& subGroup,
                     const std::string& userType) {
  // The public methods differ in the order of subGroup and userType: LevelLog takes userType
  // first, FunnelLog and CounterLog subGroup. All are strings, so the compiler cannot tell a swap.
  parameters.insert(parameters.end(), {{"group", group}, {"subGroup", subGroup}, {"userType", userType}});
  return parameters;
}

bool RefuseBlank(const std::string& text, const char* complaint) {
  if (!Trim(text).empty()) return false;
  WriteLog(LogLevel::Error, complaint);
  return true;
}

bool RefuseTaskName(const std::string& taskName) { return RefuseBlank(taskName, "taskName is null or empty!!"); }

std::vector<CounterItem> SummedByName(const std::vector<CounterItem>& counters) {
  std::vector<CounterItem> sums;
  for (const CounterItem& counter : counters) {
    // The sums keep the order in which names first appear: coins 2, gems 1, coins 3 become coins
    // 5, gems 1.
    const auto sum = std::ranges::find(sums, counter.paramterName, &CounterItem::paramterName);
    if (sum == sums.end())
      sums.push_back(counter);
    else
      sum->value += counter.value;
  }
  return sums;
}

}  // namespace

EventRoutes VekAnalytics::InitEventType() {
  using enum EventType;
  // Only SendNow changes what LogEvent does: a name that is not in the table, such as
  // time_play_realtime_log, is queued like SendBatch.
  return {{"level_log", SendBatch},        {"level_log_for_mini_game", SendBatch},
          {"task_quest_log", SendBatch},   {"ad_impression_log", SendBatch},
          {"ads_log", SendBatch},          {"resource_log", SendBatch},
          {"session_time_log", SendBatch}, {"funnel_log", SendNow},
          {"counter_log", SendNow},        {"notification_local_click", SendNow}};
}

void VekAnalytics::LogEvent(Text eventName, const Parameters& parameters) {
  VekCoreBase* core = VekCoreBase::GetInstance();
  if (!core || RefuseBlank(eventName, "eventName is null or empty!!")) return;
  EventItem event{eventName};
  event.AddParameter({"utcTime", ToTicks(core->GetServerUtcTime())});
  event.AddParameter({"sdkVersion", VekCoreBase::GetSDKVersion()});
  for (const Parameter& parameter : parameters) {
    // A nameless parameter is left out, and the event still goes with the others.
    if (parameter.name.empty())
      LogError("Parameter name is null or empty!!");
    else
      event.AddParameter(parameter);
  }
  const auto route = core->EventTypes().find(eventName);
  if (route != core->EventTypes().end() && route->second == EventType::SendNow)
    core->AddLogRequestNowToQueue(std::move(event));
  else
    core->AddLogRequestToQueue(std::move(event));
}

void VekAnalytics::LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, int duration, Text group, Text userType,
                            Text subGroup) {
  const Parameters parameters{{"currentLevel", currentLevel},
                              {"levelStatus", EnumName(levelStatus, kLevelStatusNames)},
                              {"duration", duration}};
  LogEvent("level_log", Segmented(parameters, group, subGroup, userType));
}

void VekAnalytics::LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, Text group, Text userType,
                            Text subGroup) {
  const bool starts = levelStatus == LevelTrackingStatus::start;
  if (starts) VekLevelDuration::StartLevel(currentLevel);
  // Any status but start ends the timing: a win after 40 seconds reports 40, and a second end
  // without a new start reports 0. A start reports 0 even when the level was already being timed.
  LevelLog(currentLevel, levelStatus, starts ? 0 : VekLevelDuration::EndLevel(currentLevel), group, userType, subGroup);
}

void VekAnalytics::LevelLogForMiniGame(Text miniGameName, Text levelName, LevelTrackingStatus levelStatus, int duration,
                                       Text group, Text userType, Text subGroup, Text mainLevel) {
  const Parameters parameters{{"gameName", miniGameName},
                              {"mainLevel", mainLevel},
                              {"levelName", levelName},
                              {"levelStatus", EnumName(levelStatus, kLevelStatusNames)},
                              {"duration", duration}};
  LogEvent("level_log_for_mini_game", Segmented(parameters, group, subGroup, userType));
}

void VekAnalytics::LevelLogForMiniGame(Text miniGameName, Text levelName, LevelTrackingStatus levelStatus, Text group,
                                       Text userType, Text subGroup, Text mainLevel) {
  const bool starts = levelStatus == LevelTrackingStatus::start;
  // Unlike in LevelLog, a start here sets a running timer back to 0. The timer holds one key, made
  // of game and level name, so starting another level drops the one before, whose end then reports
  // 0.
  if (starts) VekLevelMiniGameDuration::StartLevel(miniGameName, levelName);
  const int duration = starts ? 0 : VekLevelMiniGameDuration::EndLevel(miniGameName, levelName);
  LevelLogForMiniGame(miniGameName, levelName, levelStatus, duration, group, userType, subGroup, mainLevel);
}

void VekAnalytics::TaskQuestLog(Text targetLevel, Text taskName, int taskPriority, TaskQuestStatus status, int duration,
                                Text group, Text userType, Text subGroup) {
  if (RefuseTaskName(taskName)) return;
  const Parameters parameters{{"targetLevel", targetLevel},
                              {"taskName", taskName},
                              {"taskPriority", taskPriority},
                              {"status", EnumName(status, kTaskStatusNames)},
                              {"duration", duration}};
  LogEvent("task_quest_log", Segmented(parameters, group, subGroup, userType));
}

void VekAnalytics::TaskQuestLog(Text targetLevel, Text taskName, int taskPriority, TaskQuestStatus status, Text group,
                                Text userType, Text subGroup) {
  // Tested here too, before the timers are touched: otherwise a blank name would start a stopwatch
  // although its event is refused.
  if (RefuseTaskName(taskName)) return;
  if (status == TaskQuestStatus::start) VekTaskQuestDuration::StartTask(taskName);
  // Read before done removes the task, or it would be 0. A task that is ready after 30 seconds and
  // done after 50 reports 0, 30 and 50, as candone leaves the stopwatch running.
  const int duration = VekTaskQuestDuration::GetTaskDuration(taskName);
  if (status == TaskQuestStatus::done) VekTaskQuestDuration::RemoveTask(taskName);
  TaskQuestLog(targetLevel, taskName, taskPriority, status, duration, group, userType, subGroup);
}

void VekAnalytics::AdImpressionLog(Text targetLevel, Text adPlatform, Text adSource, Text adType, double value,
                                   Text group, Text userType, Text subGroup) {
  const Parameters parameters{{"targetLevel", targetLevel},
                              {"adPlatform", adPlatform},
                              {"adSource", adSource},
                              {"adType", adType},
                              {"value", value}};
  LogEvent("ad_impression_log", Segmented(parameters, group, subGroup, userType));
}

void VekAnalytics::AdImpressionLog(Text targetLevel, AdPlatform adPlatform, Text adSource, Text adType, double value,
                                   Text group, Text userType, Text subGroup) {
  // AdPlatform counts from 1 and the names from index 0, hence the offset: Applovin is 2 and
  // stands at index 1.
  AdImpressionLog(targetLevel, EnumName(adPlatform, kAdPlatformNames, 1), adSource, adType, value, group, userType,
                  subGroup);
}

void VekAnalytics::AdsLog(Text targetLevel, int adType, Text adWhere, Text group, Text userType,
                          AdActionType actionType, Text subGroup) {
  // The action type is added after the segment, which therefore does not come last here. Both
  // types travel as numbers: a click on a banner is adType 3 and actionType 2.
  Parameters parameters =
      Segmented({{"targetLevel", targetLevel}, {"adType", adType}, {"adWhere", adWhere}}, group, subGroup, userType);
  parameters.emplace_back("actionType", static_cast<int>(actionType));
  LogEvent("ads_log", parameters);
}

void VekAnalytics::AdsLog(Text targetLevel, AdType adType, Text adWhere, Text group, Text userType,
                          AdActionType actionType, Text subGroup) {
  AdsLog(targetLevel, static_cast<int>(adType), adWhere, group, userType, actionType, subGroup);
}

void VekAnalytics::ResourceLog(Text targetLevel, FlowType flowType, Text currency, Text source, Text sourceDetail,
                               std::int64_t amount, Text group, Text userType, Text subGroup) {
  // The amount is passed on unchanged and the direction lies in flowType: spending 50 is flowType
  // 2 with amount 50.
  const Parameters parameters{{"targetLevel", targetLevel},   {"flowType", static_cast<int>(flowType)},
                              {"currency", currency},         {"source", source},
                              {"sourceDetail", sourceDetail}, {"amount", amount}};
  LogEvent("resource_log", Segmented(parameters, group, subGroup, userType));
}

void VekAnalytics::FunnelLog(Text funnelName, int priority, Text actionName, Text group, Text subGroup, Text userType) {
  const Parameters parameters{{"funnelName", funnelName}, {"actionName", actionName}, {"priority", priority}};
  LogEvent("funnel_log", Segmented(parameters, group, subGroup, userType));
}

void VekAnalytics::CounterLog(const std::vector<CounterItem>& counters, Text counterType, Text group, Text subGroup,
                              Text userType, Text mainLevel) {
  Parameters parameters = Segmented({{"counterType", counterType}}, group, subGroup, userType);
  parameters.emplace_back("mainLevel", mainLevel);
  // Each counter's name becomes a parameter's name, so summing first keeps two counters from
  // sharing one. A counter without a name is dropped in LogEvent with an error.
  for (const CounterItem& sum : SummedByName(counters)) parameters.emplace_back(sum.paramterName, sum.value);
  LogEvent("counter_log", parameters);
}

void VekAnalytics::NotificationLocalClickLog(Text channelId, Text notificationId, Text data, Text title,
                                             std::optional<DateTime> deliverTime) {
  // The delivery time is converted to UTC so that it compares with the click time; when unknown it
  // is sent as empty text. The click time is the device's, while LogEvent adds the server's.
  LogEvent("notification_local_click",
           {{"channelId", channelId},
            {"notificationId", notificationId},
            {"data", data},
            {"title", title},
            {"pushTime", deliverTime ? std::to_string(ToTicks(World::Current().wallClock.UtcOf(*deliverTime))) : ""},
            {"clickTime", ToTicks(DateTime::UtcNow())}});
}

void VekAnalytics::TimePlayRealTimeLog(float timePlay) {
  // The fraction is cut off: 59.9 gives 59, and less than a whole second gives no event.
  const int seconds = static_cast<int>(timePlay);
  if (seconds <= 0) return;
  LogInfo("TimePlayRealTimeLog: {0}", seconds);
  LogEvent("time_play_realtime_log", {{"duration", seconds}});
}

void VekAnalytics::SessionTimeLog() {
  // This reading closes the session and comes before the tests, so the session ends even when
  // nothing is reported.
  const int duration = VekSessionTime::GetDuration();
  VekCoreBase* core = VekCoreBase::GetInstance();
  if (duration <= 0 || !core) return;
  core->AddSessionTime(duration);
}

std::string VekAnalytics::LogSessionTimeUrl(int duration, bool isFirstSessionTime, const std::string& reportId) {
  // For 95 seconds of a first session the query begins with duration=95 and
  // isFirstSessionTime=True. A resend must carry the same reportId to be counted once.
  return ApiUrl(Domains().domainSessionTime,
                "/api/analytic/log/sessiontime?duration={0}&isFirstSessionTime={1}&reportId={2}", duration,
                std::string(isFirstSessionTime ? "True" : "False"), reportId);
}

}  // namespace tavora::vek
