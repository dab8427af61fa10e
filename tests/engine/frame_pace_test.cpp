#include "engine/host/frame_pace.h"

#include <gtest/gtest.h>

namespace tavora {
namespace {

using Clock = FramePace::Clock;
using Seconds = std::chrono::duration<double>;

constexpr int kDisplayRate = 60;
constexpr double kBeat = 1.0 / kDisplayRate;

// Frames as a window runs them: each begins when the last one's answer says, and takes `work` seconds before it
// presents; presenting waits for the next beat when `beatHolds`.
class Frames {
 public:
  Frames(bool beatPromised, bool beatHolds, double work = 0.002)
      : pace(kDisplayRate, beatPromised, Clock::time_point{} + Clock::duration(1)), beatHolds(beatHolds), work(work) {
    now = Clock::time_point{} + Clock::duration(1);
  }

  /// Runs frames for `seconds`, and answers how many it drew.
  int RunFor(double seconds) {
    const Clock::time_point end = now + At(seconds);
    int frames = 0;
    for (; now < end; ++frames) Run();
    return frames;
  }
  void Run() {
    const Clock::time_point start = now, ready = start + At(work);
    Clock::time_point presented = ready;
    if (beatHolds)
      presented = Clock::time_point{} + At(std::ceil(Seconds(ready.time_since_epoch()).count() / kBeat) * kBeat);
    next = pace.Next(start, ready, presented);
    now = std::max(next, presented);
  }
  static Clock::duration At(double seconds) { return std::chrono::duration_cast<Clock::duration>(Seconds(seconds)); }

  FramePace pace;
  bool beatHolds;
  double work;
  Clock::time_point now, next;
};

TEST(FramePace, RunsAtFullRateWhileWokenAndRestsWhenLeftAlone) {
  struct Case {
    const char* what;
    bool beatPromised, beatHolds;
    bool followsBeat;
  } cases[] = {
      {"the timer, with no beat", false, false, false},
      {"the display's beat", true, true, true},
      {"a beat promised that presenting does not keep", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Frames frames(c.beatPromised, c.beatHolds);
    frames.RunFor(1);  // long enough to tell whether the beat holds
    EXPECT_EQ(frames.pace.FollowsBeat(), c.followsBeat);
    EXPECT_NEAR(frames.RunFor(2) / 2.0, kDisplayRate, 1);

    frames.RunFor(FramePace::kRestAfterSeconds);
    EXPECT_TRUE(frames.pace.Resting(frames.now));
    constexpr double kRested = 10;
    EXPECT_NEAR(frames.RunFor(kRested) / kRested, FramePace::kRestingFrameRate, 0.2);

    frames.pace.Wake(frames.now);
    EXPECT_FALSE(frames.pace.Resting(frames.now));
    EXPECT_NEAR(frames.RunFor(2) / 2.0, kDisplayRate, 1);
  }
}

// A frame that is slow for once does not make the timer hurry the ones after it to catch up.
TEST(FramePace, TheTimerStartsAgainAfterASlowFrame) {
  Frames frames(false, false);
  frames.RunFor(1);
  frames.work = 0.1;
  frames.Run();
  frames.work = 0.002;
  const Clock::time_point slowEnded = frames.now;
  frames.Run();
  EXPECT_GE(frames.next - slowEnded, Frames::At(kBeat * 0.9));
}

}  // namespace
}  // namespace tavora
