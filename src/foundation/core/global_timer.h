// The game's one-second beat for its timers, which also asks for the day turn once a pass. Now is the `Clock`'s.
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

  static DateTime LocalUTC() { return DateTime::UtcNow(); }
  /// There is no server time: neither callback is ever called.
  void GetGetServerUTCTime(const Action& successCallback, const Action& failCallback);
  /// Turns the day now if the device's date has turned, without waiting for the next pass.
  void CatchUp();
  void Handle(const Message& message) override;

  /// The ordinary timers at the last tick.
  int SubCount = 0;
  bool FirstCallServerTime = false;

 private:
  void Start() override;
  Routine TickLoop();
  Routine ListenFromEndOfFrame();
  void Tick();
  void CheckEndOfDay();
  ListenerList<ITimer> iTimers, iImmortalTimers;
};

}  // namespace tavora
