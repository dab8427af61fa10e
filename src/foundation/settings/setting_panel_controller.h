// The settings panel: sound, language, support links, the gift code, and on test devices a few cheats.
#pragma once

#include <array>

#include "foundation/core/audio_controller.h"
#include "foundation/ui/base_panel.h"

namespace tavora {

class Image;
class InputField;

class SettingPanelController : public BasePanel {
 public:
  Template languagePanelTemplate, logOutPanelTemplate, giftCodePanelTemplate, deleteAccountPanelTemplate,
      rateUsTemplate;
  /// The game keeps no accounts, so these three stay hidden.
  Ref<Node> saveProgressBtn, progressSavedBtn, BtnDeleteAccount;
  Ref<Node> newVersionNotification, btnGiftCode;
  Ref<Node> cheatPanel, showCheatBtn, hideCheatBtn;
  Ref<Node> musicSliderOn, sfxSliderOn, musicSliderOff, sfxSliderOff;
  AudioClip popUpClip;
  Ref<Text> version;
  Ref<InputField> addCoinGemInputField;
  /// The address of the privacy page.
  std::string privacy;

  /// It never enters the panel stack, so it must not pop it.
  void OnHide() override {}
  void SetSoundBtn();
  void OnMusicSlideValueChanged();
  void OnSfxSlideValueChanged();
  void OnClickLanguageBtn();
  void OnClickRateUs();
  void OnClickNewVersion();
  void OnClickPolicy();
  /// The consent form again, so that the player can change the answer.
  void OnClickAdChoices();
  void OnClickContactUs();
  void OnClickClose();
  void OnClickGiftCode() { CloseFor(giftCodePanelTemplate); }
  void OnClickLogOut() { CloseFor(logOutPanelTemplate); }
  void OnBtnDeleteAccountClick() { CloseFor(deleteAccountPanelTemplate); }
  void OnClickSaveProgress();

  // Cheats (setting_panel_controller_cheats.cpp).
  void SetupCheatBtn();
  /// Whether order cards show their developer finish.
  void OnClickShowCheat();
  void OnClickHideCheat();
  void OnClickAddCoinBtn();
  void OnClickAddGemBtn();
  /// Marks every order up to the typed one as done, and restarts.
  void OnClickCompleteTask();

 private:
  void Start() override;
  void CloseFor(const Template& next);
};

/// The look of a slider that is either on or off.
class SliderController : public Component {
 public:
  Ref<Image> handle;
  /// Off, then on.
  std::array<std::string, 2> handleSprites;
  std::array<Ref<Node>, 2> statusTexts;

  void SetSlideValue(int value);
  void OnValueChanged(float value);
};

}  // namespace tavora
