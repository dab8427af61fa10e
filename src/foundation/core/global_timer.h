// The game's one-second clock, which also starts the daily reset.
#pragma once

#include "engine/core/singleton.h"
#include "foundation/core/message.h"
#include "foundation/core/tool_helper.h"

namespace tavora {

struct ITimer : virtual Tracked {
  /// One second has passed.
  virtual void OnTick() = 0;
  /// A time skip.
  virtual void OnAddTime(int sec) = 0;
};

/// Ordinary timers are dropped when the board is left; long-lived ones stay, and get no time skips.
class GlobalTimer : public Component, public HasInstance<GlobalTimer>, public IMessageHandle {
 public:
  void SubcribeITimer(ITimer& timer) { iTimers.Add(timer); }
  void UnSubcribeITimer(ITimer& timer) { iTimers.Remove(timer); }
  void SubcribeImmortalTimer(ITimer& timer) { iImmortalTimers.Add(timer); }
  void UnSubcribeImmortalTimer(ITimer& timer) { iImmortalTimers.Remove(timer); }
  void ClearTimers() { iTimers.Clear(); }
  void OnAddTime(int value);

  /// The counted game time stamp, which stands still with the time scale; or the number of ticks so far.
  double GetUnixTimeStampNow(bool serverTime = false) const {
    return serverTime ? UnixServerTimeStampNow : UnixTimeStampNow;
  }
  /// The counted time on both clocks.
  ToolHelper::Stamps GetStampsNow() const { return {UnixTimeStampNow, UnixTimeStampNow - localAheadOfUtc}; }
  static DateTime LocalUTC() { return DateTime::UtcNow(); }
  /// There is no server time: neither callback is ever called.
  void GetGetServerUTCTime(const Action& successCallback, const Action& failCallback);
  /// Starts the daily reset now if the device's day has ended, without waiting for the next tick.
  void CatchUp();
  void Handle(const Message& message) override;

  /// The ordinary timers at the last tick.
  int SubCount = 0;
  bool FirstCallServerTime = false;

 private:
  void Start() override;
  void OnApplicationFocus(bool) override { Resynchronise(); }
  void OnApplicationPause(bool) override { Resynchronise(); }
  Routine TickLoop();
  Routine ListenFromEndOfFrame();
  void Tick();
  void CheckEndOfDay();
  void Resynchronise();

  double UnixTimeStampNow = 0;
  double UnixServerTimeStampNow = 0;
  /// As at the last resynchronisation: the counted time runs on through a change of summer time until the next one.
  double localAheadOfUtc = 0;
  ListenerList<ITimer> iTimers, iImmortalTimers;
};

}  // namespace tavora
