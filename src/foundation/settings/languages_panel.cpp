/*
 * Restores, shows and changes the language, with Prefs carrying the choice from one run to the
 * next.
 */
#include "foundation/settings/languages_panel.h"

#include "engine/engine.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/popup.h"

namespace tavora {
namespace {

// The first keeps the language of the first launch for good.
constexpr const char* kFirstLanguageKey = "language_code";
constexpr const char* kChosenLanguageKey = "language_chosen";

}  // namespace

void RestoreLanguage() {
  if (!Prefs().HasKey(kFirstLanguageKey)) Prefs().SetString(kFirstLanguageKey, Locale().Current().code);
  // SetLanguage gets a language code from the first-launch key but a name such as "English" from
  // the chosen key, so it has to take both.
  Locale().SetLanguage(Prefs().GetString(kChosenLanguageKey, Prefs().GetString(kFirstLanguageKey)));
}

void LanguagesPanel::OnClickClose() {
  ClosePopup(GetNode(), kSlowCloseSeconds);
  Store().showPopup = false;
}

void LanguageElement::Start() {
  Update();
  isInited = true;
}

void LanguageElement::Update() { GetNode().Get<Toggle>()->SetOn(Locale().Current().name == language, false); }

void LanguageElement::OnToggleClick(bool state) {
  // A toggle that goes off chooses nothing; Update puts it back on if its language is still
  // current.
  if (!isInited || !state) return;
  Locale().SetLanguage(language);
  Prefs().SetString(kChosenLanguageKey, language);
}

}  // namespace tavora
