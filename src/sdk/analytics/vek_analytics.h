// The SDK's analytics events. Logging one never waits for the network, and without a core object it is dropped.
#pragma once

#include "engine/core/date_time.h"
#include "sdk/analytics/analytics_types.h"
#include "sdk/wire/event_item.h"

namespace tavora::vek {

/// The overloads without a `duration` time the level or the task themselves.
class VekAnalytics {
 public:
  using Text = const std::string&;

  /// Stamps the event with the server's time and the SDK's version, and queues it.
  static void LogEvent(Text eventName, const std::vector<Parameter>& parameters = {});

  static void LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, int duration, Text group, Text userType,
                       Text subGroup);
  static void LevelLog(Text currentLevel, LevelTrackingStatus levelStatus, Text group, Text userType, Text subGroup);
  static void LevelLogForMiniGame(Text miniGameName, Text levelName, LevelTrackingStatus levelStatus, int duration,
                                  Text group, Text userType, Text subGroup, Text mainLevel);
  static void LevelLogForMiniGame(Text miniGameName, Text levelName, LevelTrackingStatus levelStatus, Text group,
                                  Text userType, Text subGroup, Text mainLevel);
  static void TaskQuestLog(Text targetLevel, Text taskName, int taskPriority, TaskQuestStatus status, int duration,
                           Text group, Text userType, Text subGroup);
  static void TaskQuestLog(Text targetLevel, Text taskName, int taskPriority, TaskQuestStatus status, Text group,
                           Text userType, Text subGroup);
  static void AdImpressionLog(Text targetLevel, Text adPlatform, Text adSource, Text adType, double value, Text group,
                              Text userType, Text subGroup);
  static void AdImpressionLog(Text targetLevel, AdPlatform adPlatform, Text adSource, Text adType, double value,
                              Text group, Text userType, Text subGroup);
  static void AdsLog(Text targetLevel, int adType, Text adWhere, Text group, Text userType, AdActionType actionType,
                     Text subGroup);
  static void AdsLog(Text targetLevel, AdType adType, Text adWhere, Text group, Text userType, AdActionType actionType,
                     Text subGroup);
  static void ResourceLog(Text targetLevel, FlowType flowType, Text currency, Text source, Text sourceDetail,
                          std::int64_t amount, Text group, Text userType, Text subGroup);
  static void FunnelLog(Text funnelName, int priority, Text actionName, Text group, Text subGroup, Text userType);
  /// Counters of one name are summed.
  static void CounterLog(const std::vector<CounterItem>& counters, Text counterType, Text group, Text subGroup,
                         Text userType, Text mainLevel);
  /// `deliverTime` is a local time.
  static void NotificationLocalClickLog(Text channelId, Text notificationId, Text data, Text title,
                                        std::optional<DateTime> deliverTime);

 private:
  friend class VekCoreBase;

  static EventRoutes InitEventType();
  static void TimePlayRealTimeLog(float timePlay);
  /// A report of its own and not an event, kept until the server has it. It closes the session.
  static void SessionTimeLog();
  /// The server counts the report of each id once.
  static std::string LogSessionTimeUrl(int duration, bool isFirstSessionTime, const std::string& reportId);
};

}  // namespace tavora::vek
