#include "scenes/kit/once.h"

#include "foundation/ui/popup.h"

namespace tavora::kit {

bool OnceGuard::AdmitClick() {
  if (held) return false;
  held = true;
  StartRoutine(HoldUntilShown(PopupFrame::OpenCount()));
  return true;
}

Routine OnceGuard::HoldUntilShown(int popupsBefore) {
  co_await RealSeconds(kShowSeconds);
  while (PopupFrame::OpenCount() > popupsBefore) co_await NextFrame();
  held = false;
}

Part<Button> Once(const Part<Button>& button) {
  button.node.GetOrAdd<OnceGuard>();
  return button;
}

}  // namespace tavora::kit
