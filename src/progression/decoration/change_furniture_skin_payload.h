// What the message OnChangeFurnitureSkin carries.
#pragma once

namespace tavora {

struct ChangeFurnitureSkinPayload {
  /// In place of a skin: turn to the piece and show the skin that is saved.
  static constexpr int kSavedSkin = -1;

  int furnitureId = 0;
  int skin = kSavedSkin;
  /// True for an applied change, false for a preview.
  bool shouldPlayAppear = false;
  bool shouldFocusNextTask = false;
};

}  // namespace tavora
