// The scenes of the samples.
#pragma once

namespace tavora::vek {

inline constexpr const char* kMainSampleScene = "MainSampleScene";
inline constexpr const char* kSampleAdsScene = "SampleAdsScene";
inline constexpr const char* kLeaderBoardScene = "LeaderBoardScene";
inline constexpr const char* kNotificationScene = "TestNotification";

// Test benches, which nothing leads to: name one on the command line.
inline constexpr const char* kApiTourScene = "ApiTourScene";
inline constexpr const char* kDurationScene = "DurationScene";
inline constexpr const char* kEventBatchScene = "EventBatchScene";
inline constexpr const char* kDeviceInfoScene = "DeviceInfoScene";

}  // namespace tavora::vek
