#include "engine/host/frame_pace.h"

#include <algorithm>

namespace tavora {
namespace {

using Seconds = std::chrono::duration<double>;

// Where the display does not say its rate.
constexpr int kAssumedDisplayRate = 60;
// A frame ready this early in a beat shows whether presenting waits: with a beat, it presents about a beat after the
// last one; without, at once.
constexpr double kEarlyShareOfBeat = 0.5;
constexpr double kWaitedShareOfBeat = 0.75;

FramePace::Clock::duration PeriodOf(double framesPerSecond) {
  return std::chrono::duration_cast<FramePace::Clock::duration>(Seconds(1 / framesPerSecond));
}

}  // namespace

FramePace::FramePace(int displayRate, bool beatPromised, Clock::time_point now)
    : displayRate(displayRate > 0 ? displayRate : kAssumedDisplayRate),
      beat(beatPromised ? Beat::Probing : Beat::Absent),
      lastWake(now) {}

void FramePace::SetTimerRate(int framesPerSecond) { timerRate = std::max(framesPerSecond, 1); }

bool FramePace::Resting(Clock::time_point now) const { return now - lastWake >= Seconds(kRestAfterSeconds); }

FramePace::Clock::duration FramePace::BeatPeriod() const { return PeriodOf(displayRate); }

FramePace::Clock::time_point FramePace::Next(Clock::time_point start, Clock::time_point ready,
                                             Clock::time_point presented) {
  if (beat == Beat::Probing) Probe(ready, presented);
  lastPresented = presented;
  const bool resting = Resting(presented);
  if (FollowsBeat() && !resting) return presented;
  // Each deadline follows the last, so that oversleeping does not slow the rate; a frame that began more than a
  // period late starts the count again.
  const Clock::duration period = PeriodOf(resting ? kRestingFrameRate : timerRate);
  deadline = deadline + period < start ? start + period : deadline + period;
  // Half a beat early, so that the beat that a resting frame lands on is the one nearest its deadline.
  return FollowsBeat() ? deadline - BeatPeriod() / 2 : deadline;
}

// Some drivers promise the beat and present at once all the same (a virtual display, a software renderer), which
// without the timer would draw as fast as the processor allows.
void FramePace::Probe(Clock::time_point ready, Clock::time_point presented) {
  if (lastPresented == Clock::time_point{}) return;
  const Clock::duration period = BeatPeriod();
  if (ready - lastPresented > period * kEarlyShareOfBeat) return;
  ++probed;
  if (presented - lastPresented >= period * kWaitedShareOfBeat) ++waited;
  if (probed < kBeatProbeFrames) return;
  beat = waited * 2 > probed ? Beat::Trusted : Beat::Absent;
}

}  // namespace tavora
