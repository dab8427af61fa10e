/*
 * Drives a panel whose buttons switch sound, open other panels, lead to support links or close it.
 * On start it brings the version label, sound buttons and cheat controls in line with stored
 * state. A sound tap writes to the audio controller first and then redraws from it, so the panel
 * keeps no sound state of its own. Routes that replace the panel go through OnClickClose before
 * they create the next one.
 */
#include "foundation/settings/setting_panel_controller.h"

#include "economy/ads/player_classify_controller.h"
#include "economy/ads/ump_manager.h"
#include "engine/engine.h"
#include "engine/host/device.h"
#include "foundation/account/account_controllers.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/settings/rate_us_controller.h"
#include "foundation/settings/support_links.h"
#include "foundation/ui/popup.h"
#include "platform/links.h"

namespace tavora {

void SettingPanelController::Start() {
  // The player's class means something only to whoever tests the game.
  const int playerClass = PlayerClassifyController::Instance().GetPlayerClassifyLevel();
  if (FirebaseServiceController::Instance().IsTestDevice())
    version->SetKey("txt_version_and_type", {Device().applicationVersion, std::to_string(playerClass)});
  else
    version->SetKey("txt_version", {Device().applicationVersion});
  AudioController::Instance().PlaySfx(popUpClip);
  SetSoundBtn();
  // The badge shows when the version check answers false.
  newVersionNotification->SetActive(!Store().CheckVersion());
  cheatPanel->SetActive(FirebaseServiceController::Instance().IsTestDevice());
  SetupCheatBtn();
  for (const auto& accountButton : {saveProgressBtn, progressSavedBtn, BtnDeleteAccount})
    accountButton->SetActive(false);
  btnGiftCode->SetActive(true);
}

// Switches both nodes of each pair from the same flag, so exactly one of the two is active. It has
// to run after each change of the audio settings, or the buttons go on showing the old state.
void SettingPanelController::SetSoundBtn() {
  const AudioController& audio = AudioController::Instance();
  musicSliderOn->SetActive(audio.Music());
  musicSliderOff->SetActive(!audio.Music());
  sfxSliderOn->SetActive(audio.SFX());
  sfxSliderOff->SetActive(!audio.SFX());
}

void SettingPanelController::OnMusicSlideValueChanged() {
  // Flips the stored setting and never reads the slider, so a second call undoes the first.
  AudioController::Instance().SetMusic(!AudioController::Instance().Music());
  SetSoundBtn();
}

void SettingPanelController::OnSfxSlideValueChanged() {
  AudioController::Instance().SetSFX(!AudioController::Instance().SFX());
  SetSoundBtn();
}

void SettingPanelController::OnClickLanguageBtn() {
  Instantiate(languagePanelTemplate);
  Store().showPopup = true;
}

// Forced, since the player asked for it: someone who has already given five stars still gets the
// popup.
void SettingPanelController::OnClickRateUs() { RateUsController::Spawn(rateUsTemplate, *GetNode().Parent(), true); }

void SettingPanelController::OnClickNewVersion() { OpenStorePage(); }

void SettingPanelController::OnClickPolicy() { Service<Links>().OpenURL(privacy); }

void SettingPanelController::OnClickAdChoices() { UMPManager::ShowPrivacyOptions(); }

void SettingPanelController::OnClickContactUs() { OpenSupportMail("___"); }

// OnHide is empty for this panel, so the popup flag that the base class would clear is cleared
// here. The flag drops at once, while the node lives on for the half second of the slow close.
void SettingPanelController::OnClickClose() {
  ClosePopup(GetNode(), kSlowCloseSeconds);
  Store().showPopup = false;
}

// Closing comes first, so that clearing the popup flag cannot undo anything the next panel sets
// when it is created.
void SettingPanelController::CloseFor(const Template& next) {
  OnClickClose();
  Instantiate(next);
}

void SettingPanelController::OnClickSaveProgress() {
  OnClickClose();
  AccountTransactionController::Instance().SpawnLoginPanel();
}

void SliderController::SetSlideValue(int value) { GetNode().Get<Slider>()->SetValue(static_cast<float>(value)); }

void SliderController::OnValueChanged(float value) {
  // Exactly 0.5 counts as on. The flag then serves as the index: 0.4 gives false and sprite 0, 1.0
  // gives true and sprite 1.
  const bool on = value >= 0.5f;
  handle->SetSprite(handleSprites[on]);
  statusTexts[0]->SetActive(!on);
  statusTexts[1]->SetActive(on);
}

}  // namespace tavora
