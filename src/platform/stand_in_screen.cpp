/*
 * Opens a screen under the persistent node, and closes it by deactivating its node before
 * destroying it.
 */
#include "platform/stand_in_screen.h"

#include "engine/core/scene_manager.h"

namespace tavora {

StandInScreen& StandInScreen::Open(const Template& recipe) {
  return Instantiate<StandInScreen>(recipe, Scenes().Persistent());
}

void StandInScreen::Close() {
  GetNode().SetActive(false);
  GetNode().Destroy();
}

}  // namespace tavora
