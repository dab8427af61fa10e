// The guard that lets a control which spends or grants answer one tap at a time, however fast the taps come.
#pragma once

#include "engine/ui/controls.h"
#include "scenes/kit/part.h"

namespace tavora::kit {

/// From a tap that it lets through until the result of that tap has been shown, the control takes no taps: the popups
/// that opened since have closed, and a result shown in place (a price that changes, coins that fly, slots that roll
/// anew) has had its moment. A control that closes meanwhile is free again when it opens.
class OnceGuard : public Component, public IClickGuard {
 public:
  /// Real seconds that a result shown in place takes to be seen.
  static constexpr double kShowSeconds = 0.5;

  bool AdmitClick() override;
  bool Held() const { return held; }
  /// Frees the control at once, as when what it acts on changes.
  void Release();

 private:
  void OnDisable() override { held = false; }
  Routine HoldUntilShown(int popupsBefore);

  bool held = false;
};

/// Lets a control answer to a guard that it shares with others.
class SharedOnce : public Component, public IClickGuard {
 public:
  Ref<OnceGuard> guard;

  bool AdmitClick() override { return !guard || guard->AdmitClick(); }
};

/// Puts the guard on a control that spends or grants.
Part<Button> Once(const Part<Button>& button);

/// Puts one guard on controls that take each other's place: a control that appears where a tapped one stood takes no
/// tap until the result of that tap has been shown.
Part<Button> Once(const Part<Button>& button, OnceGuard& shared);

}  // namespace tavora::kit
