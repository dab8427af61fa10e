/*
 * Admits one click on a button and refuses the rest until a short wait is over and any popup
 * opened since has closed, or until Release ends the hold early.
 */
#include "scenes/kit/once.h"

#include "foundation/ui/popup.h"

namespace tavora::kit {

bool OnceGuard::AdmitClick() {
  if (held) return false;
  held = true;
  StartRoutine(HoldUntilShown(PopupFrame::OpenCount()));
  return true;
}

void OnceGuard::Release() {
  StopAllRoutines();
  held = false;
}

Routine OnceGuard::HoldUntilShown(int popupsBefore) {
  // Gives the click's popup time to open. Without the wait the count would not have risen yet, and
  // the hold would end at once.
  co_await RealSeconds(kShowSeconds);
  while (PopupFrame::OpenCount() > popupsBefore) co_await NextFrame();
  held = false;
}

Part<Button> Once(const Part<Button>& button) {
  button.node.GetOrAdd<OnceGuard>();
  return button;
}

Part<Button> Once(const Part<Button>& button, OnceGuard& shared) {
  button.node.GetOrAdd<SharedOnce>().guard = Ref(shared);
  return button;
}

}  // namespace tavora::kit
