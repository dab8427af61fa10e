// The tour of the SDK's operations. Its keys drive the ranking events and a stopwatch.
#pragma once

#include "engine/core/component.h"

namespace tavora::vek {

class VekSample : public Component {
 public:
  /// The progress event of the local back-end.
  static constexpr const char* kEventId = "7a40ba3e1c0ffee000000007";

  /// Starts every call of the tour at once; the answers arrive in any order, and go to the log.
  static void Sample();
  static Routine DelayRun(Action action, float delay);
  /// Clears the user property `receiveData` after a second.
  static Routine IEDelay();

  int score = 700;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  static void ListEvents();
  template <class Facade>
  void ClaimFinishedEvents();
};

}  // namespace tavora::vek
