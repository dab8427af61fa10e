// The panel of languages, with a toggle for each.
#pragma once

#include "foundation/ui/base_panel.h"

namespace tavora {

class LanguagesPanel : public BasePanel {
 public:
  void OnClickClose();
};

/// Sits beside a toggle, and keeps it on exactly while its language is the current one.
class LanguageElement : public Component {
 public:
  std::string language = "English";

  void OnToggleClick(bool state);

 private:
  void Start() override;
  void Update() override;

  bool isInited = false;
};

/// Switches to the language that the player last chose, or on a first launch remembers the system's.
void RestoreLanguage();

}  // namespace tavora
