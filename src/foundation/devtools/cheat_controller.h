// Developer aids that change the game's state: spawning items, wiping the data, and writing a test file.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace tavora {

class InputField;

/// While it is on the board's screen, tapping an item puts that item's id into its field.
class CheatController : public Component {
 public:
  Ref<InputField> inputField;

  void OnBtnAddClick();
  /// One item for each entry of each of the level's orders.
  void OnBtnAddAllClick();
  Routine IESpawnItem(std::string key);

 private:
  void Spawn(const std::string& id);
};

/// The popup that asks before all data is cleared; its template binds the confirming button.
class ClearAllDataController : public Component {
 public:
  void OnClickNo();
};

class TestFile : public Component {
  void Start() override;
};

}  // namespace tavora
