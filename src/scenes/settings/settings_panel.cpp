/*
 * Builds the settings popup and the language popup as trees of nodes and binds them to their
 * controllers. SettingsPanelTemplate makes the controller first; the helpers then take the panel,
 * add their buttons to its body and store in the controller the nodes that it has fields for.
 * Clicks travel back through the member functions that Bind ties to the controller. The popups
 * that lead on from here are handed over as template functions and are not built along with the
 * panel.
 */
#include "engine/io/settings.h"
#include "foundation/core/audio_components.h"
#include "foundation/settings/languages_panel.h"
#include "foundation/settings/setting_panel_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/settings/settings_screens.h"
#include "scenes/store/gift_code.h"

namespace tavora {
namespace {

using Panel = kit::PopupWith<SettingPanelController>;
using Handler = void (SettingPanelController::*)();

// Read while the panel is built; the controller is given just the address out of it.
struct PrivacySettings {
  std::string privacyUrl;
  JSON_FIELDS(privacyUrl)
};

// Each in its own tongue, in the order of the localisation's languages.
constexpr const char* kNativeNames[] = {"English", "Français", "Indonesia", "Deutsch", "Español",   "Italiano",
                                        "中文",    "한국어",   "日本語",    "Русский", "Português", "Tiếng Việt"};

// Makes one of a toggle's two looks. Both fill the same toggle, so swapping one for the other does
// not move the grid. The name is set as plain text, not as a translation key, because it must read
// the same whatever language is chosen.
Node& LanguageFace(Node& toggle, const char* name, const char* picture, kit::ButtonLook look) {
  const auto face = kit::Box(toggle, picture).Fill();
  kit::Background(face, look.picture);
  kit::ButtonLabel(face, "Label", look, 42).Fill({24, 4, 24, 18})->SetText(name);
  return face;
}

Node& LanguagesPanelTemplate(Node& parent) {
  const auto popup = kit::Popup<LanguagesPanel>(parent, "LanguagesPanel", "txt_language");
  const auto grid = kit::Grid(popup.body, "Languages", 2, 20);
  const char* const* nativeName = kNativeNames;
  // The name pointer walks kNativeNames in step with this loop, so the array needs an entry for
  // each language, in the same order: a thirteenth language would need a thirteenth name.
  for (const Language& language : Localization::Languages()) {
    const auto toggle = kit::Box(grid, language.name, {390, 116}).With<ButtonClickAudio>().With<Toggle>();
    toggle->offLook = LanguageFace(toggle, *nativeName, "Off", kit::kGoldButton);
    // The pointer moves on here, at the second look, so that both looks of a toggle carry the same
    // name. Moved to the line above, it would put the next language's name on this one.
    toggle->onLook = LanguageFace(toggle, *nativeName++, "On", kit::kGreenButton);
    // The tick is a child of the on look, so it comes and goes with it and needs no handling of
    // its own.
    kit::Icon(*toggle->onLook, "Tick", "tick", 56).CenterOn(kit::kTopRight, {-16, -14});
    LanguageElement& element = *toggle.With<LanguageElement>();
    // The element keeps the localisation's name for the language, not the native spelling that the
    // player reads.
    element.language = language.name;
    toggle->onValueChanged.Subscribe(element, [&element](bool on) { element.OnToggleClick(on); });
  }
  kit::CloseButton(popup, popup.Bind(&LanguagesPanel::OnClickClose));
  return popup;
}

// Answers the switch's on and off looks.
std::pair<Ref<Node>, Ref<Node>> AddSwitch(Node& card, std::string name, const char* icon, const char* key,
                                          Action onClick) {
  // The caption flexes and takes what the icon and the switch leave of the 740.
  const auto row = kit::Row(card, "Line", 24).Width(740);
  kit::Icon(row, "Icon", icon, 96);
  kit::Caption(row, key, kit::kHeading.Aligned(Align::Start)).Flex();
  const auto button = kit::Tappable(kit::Box(row, std::move(name), kit::kSwitchSize), std::move(onClick));
  // Braces evaluate from left to right, so the on look is made first. Callers unpack the pair with
  // std::tie in this same order; swapping the two would make the switch show the opposite of its
  // setting.
  return {kit::SwitchFace(button, true), kit::SwitchFace(button, false)};
}

// Makes a button for the two-column grid: 400 + 18 + 400 gives a grid 818 wide. The button is
// returned so that the caller can keep it in a controller field, or drop it when the click handler
// is all that is needed.
kit::Part<Button> AddLink(const Panel& panel, Node& grid, std::string name, const char* icon, const char* key,
                          Handler handler, kit::ButtonLook look = kit::kTealButton) {
  const auto button =
      kit::BlankButton(grid, std::move(name), panel.Bind(handler), look).Padding({18, 4, 20, 18}).Size(400, 124);
  kit::Icon(button, "Icon", icon, 84);
  // The label is set by key, so it follows the chosen language, unlike the fixed labels of the
  // cheats.
  kit::ButtonLabel(button, "Label", look, 36).Flex().Height(92)->SetKey(key);
  return button;
}

void AddLinks(const Panel& panel) {
  using S = SettingPanelController;
  // Buttons take their places in the grid in the order of the calls below.
  const auto grid = kit::Grid(panel.body, "Links", 2, 18);
  AddLink(panel, grid, "BtnLanguage", "icon_language", "txt_language", &S::OnClickLanguageBtn, kit::kGoldButton);
  panel->btnGiftCode =
      AddLink(panel, grid, "btnGiftCode", "icon_giftcode", "txt_gift_code", &S::OnClickGiftCode, kit::kGoldButton);
  AddLink(panel, grid, "BtnRateUs", "icon_heart", "txt_rate_us", &S::OnClickRateUs);
  AddLink(panel, grid, "BtnContact", "icon_mail", "txt_contact_us", &S::OnClickContactUs);
  const auto update = AddLink(panel, grid, "BtnNewVersion", "icon_refresh", "txt_new_version", &S::OnClickNewVersion);
  panel->newVersionNotification = kit::Badge(update, "newVersionNotification").root;
  AddLink(panel, grid, "BtnPolicy", "icon_privacy", "txt_privacy_policy", &S::OnClickPolicy);
  AddLink(panel, grid, "BtnAdChoices", "privacy_shield", "txt_ad_choices", &S::OnClickAdChoices);
  // Logging in and logging out are two separate buttons, both built here and both bound, so the
  // controller can switch between them.
  panel->saveProgressBtn =
      AddLink(panel, grid, "saveProgressBtn", "icon_account", "txt_log_in", &S::OnClickSaveProgress);
  panel->progressSavedBtn = AddLink(panel, grid, "progressSavedBtn", "icon_account", "txt_log_out", &S::OnClickLogOut);
  panel->BtnDeleteAccount = AddLink(panel, grid, "BtnDeleteAccount", "icon_trash", "txt_delete_account",
                                    &S::OnBtnDeleteAccountClick, kit::kRedButton);
}

// For developers, so it is not translated.
void AddCheats(const Panel& panel) {
  using S = SettingPanelController;
  const auto card = kit::Card(panel.body, "cheatPanel", "card_plum");
  // The whole card is bound; the text field and the cheat buttons are its children, so hiding it
  // hides them all.
  panel->cheatPanel = card;
  panel->addCoinGemInputField = kit::TextField(card, "addCoinGemInputField", "", 740);
  const auto grid = kit::Grid(card, "Cheats", 2, 8).Aligned(Align::Stretch);
  const auto cheat = [&](const char* name, const char* label, Handler handler) {
    // The width of 0 leaves the breadth to the grid, which stretches what it holds.
    const auto button = kit::BlankButton(grid, name, panel.Bind(handler), kit::kGreyButton).Size(0, 96);
    kit::ButtonLabel(button, "Label", kit::kGreyButton, 34)->SetText(label);
    return button;
  };
  cheat("BtnAddCoins", "Add coins", &S::OnClickAddCoinBtn);
  cheat("BtnAddGems", "Add gems", &S::OnClickAddGemBtn);
  cheat("BtnCompleteTask", "Finish up to order", &S::OnClickCompleteTask);
  panel->showCheatBtn = cheat("showCheatBtn", "Show fast finish", &S::OnClickShowCheat);
  panel->hideCheatBtn = cheat("hideCheatBtn", "Hide fast finish", &S::OnClickHideCheat);
}

}  // namespace

Node& SettingsPanelTemplate(Node& parent) {
  const Panel panel = kit::Popup<SettingPanelController>(parent, "SettingPanel", "txt_settings");
  const auto sound = kit::Card(panel.body, "Sound");
  // The on look comes first in the pair, so the on field must come first in the tie.
  std::tie(panel->musicSliderOn, panel->musicSliderOff) = AddSwitch(
      sound, "BtnMusic", "icon_music", "txt_music", panel.Bind(&SettingPanelController::OnMusicSlideValueChanged));
  std::tie(panel->sfxSliderOn, panel->sfxSliderOff) = AddSwitch(
      sound, "BtnSfx", "icon_sound", "txt_sound", panel.Bind(&SettingPanelController::OnSfxSlideValueChanged));
  // The links, the cheats and the version follow the sound card in the body in this order.
  AddLinks(panel);
  AddCheats(panel);
  panel->version = kit::Label(panel.body, "version", kit::kCaption);
  kit::CloseButton(panel, panel.Bind(&SettingPanelController::OnClickClose));
  panel->privacy = ReadSettings<PrivacySettings>().privacyUrl;
  panel->languagePanelTemplate = LanguagesPanelTemplate;
  panel->rateUsTemplate = RateUsTemplate;
  panel->giftCodePanelTemplate = GiftCodePanelTemplate;
  panel->logOutPanelTemplate = LogOutPanelTemplate;
  panel->deleteAccountPanelTemplate = DeleteAccountPanelTemplate;
  return panel;
}

}  // namespace tavora
