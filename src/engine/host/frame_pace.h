// When the window begins its next frame: at the display's beat where presenting waits for one, by the timer where it
// does not, and at a resting rate once nothing has asked for full speed for a while, which spares the processor.
#pragma once

#include <chrono>

namespace tavora {

class FramePace {
 public:
  using Clock = std::chrono::steady_clock;

  /// Seconds without input, a tween begun or a scene change, after which the game rests.
  static constexpr double kRestAfterSeconds = 5;
  /// Frames a second while resting. Slow swings and shines still read as motion at this rate, at well under half of
  /// what a full-rate frame costs.
  static constexpr int kRestingFrameRate = 24;
  /// Frames whose presenting is watched before the display's beat is trusted or given up for the timer.
  static constexpr int kBeatProbeFrames = 30;

  /// `displayRate` is the display's beats a second (0 when unknown); `beatPromised` whether the driver says that
  /// presenting waits for it, which is checked against how presenting really behaves.
  FramePace(int displayRate, bool beatPromised, Clock::time_point now);

  /// The rate that the timer keeps where there is no beat.
  void SetTimerRate(int framesPerSecond);
  /// Something that the player should see at full rate: input, a tween begun, a scene change.
  void Wake(Clock::time_point now) { lastWake = now; }
  bool Resting(Clock::time_point now) const;
  /// The beat paces the frames, presenting having been seen to wait for it.
  bool FollowsBeat() const { return beat == Beat::Trusted || beat == Beat::Probing; }

  /// The frame that began at `start` was ready to present at `ready` and presented at `presented`. Answers when the
  /// next frame should begin; a time already past means at once.
  Clock::time_point Next(Clock::time_point start, Clock::time_point ready, Clock::time_point presented);

 private:
  enum class Beat { Absent, Probing, Trusted };

  void Probe(Clock::time_point ready, Clock::time_point presented);
  Clock::duration BeatPeriod() const;

  int displayRate;
  int timerRate = 60;
  Beat beat;
  Clock::time_point lastWake;
  Clock::time_point lastPresented;
  /// The timer's, for the next frame.
  Clock::time_point deadline;
  // While probing: frames ready well within a beat, and of those the ones whose presenting then waited for it.
  int probed = 0, waited = 0;
};

}  // namespace tavora
