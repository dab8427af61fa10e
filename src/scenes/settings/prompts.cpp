/*
 * Builds the popups that ask for a rating, take feedback and announce a new version. In the rating
 * popup the stars report their number to the controller, which also holds the two hidden buttons
 * and the feedback template, so it can show what fits the answer. The other two popups just bind
 * their buttons to their controllers.
 */
#include "foundation/settings/rate_us_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/settings/settings_screens.h"

namespace tavora {
namespace {

constexpr float kButtonWidth = 480;

Node& FeedbackTemplate(Node& parent) {
  const auto popup = kit::Popup<FeedbackController>(parent, "FeedbackPanel", "txt_feedback");
  kit::Bob(kit::Icon(popup.body, "Icon", "icon_mail", 240));
  kit::Paragraph(popup.body, "txt_feedback_des");
  kit::TextButton(popup.body, "BtnSendEmail", "txt_contact_us", popup.Bind(&FeedbackController::OnClickSendEmail))
      .Width(kButtonWidth);
  kit::CloseButton(popup, popup.Bind(&FeedbackController::OnClickClose));
  return popup;
}

void AddStars(const kit::PopupWith<RateUsController>& popup) {
  constexpr float kFlashSeconds = 1.6f;
  const auto row = kit::Row(popup.body, "star", 14).With<Animator>();
  Clip flash(kFlashSeconds);
  for (int i = 0; i < RateUsController::kStars; ++i) {
    const auto star = kit::Icon(row, fmt::format("Star{}", i + 1), "star_on", 136);
    // Stars count from 1 for the controller, though the loop counts from 0.
    kit::Tappable(star, popup.Bind(&RateUsController::OnClickStar, i + 1));
    popup->stars.push_back(star);
    const float turn = 0.12f * static_cast<float>(i);
    // Each star swells 0.12 s after the one before: the third starts at 0.24, peaks at 0.42 and is
    // back at 0.64. A star with i above 10 would run past the 1.6 s of the clip.
    flash.Scale(star, {{turn, 1}, {turn + 0.18f, 1.22f}, {turn + 0.4f, 1}});
  }
  row->AddState("StarFlash", flash.Loop());
  // A state without a clip, in which no star moves.
  row->AddState("StarIdle");
  popup->star = row;
}

}  // namespace

Node& RateUsTemplate(Node& parent) {
  const auto popup = kit::Popup<RateUsController>(parent, "RateUsPanel", "txt_rate_us");
  // Both buttons share this action, so the handler is not told which was pressed.
  const Action proceed = popup.Bind(&RateUsController::OnClickContinue);
  kit::Picture(popup.body, "offer_rate");
  kit::Paragraph(popup.body, "txt_rate_us_des");
  AddStars(popup);
  // The fixed height keeps the popup from changing size when a hidden button appears.
  const auto place = kit::Row(popup.body, "Buttons").Height(116);
  popup->goBtn = kit::TextButton(place, "goBtn", "txt_rate_us", proceed).Width(kButtonWidth).Hidden();
  popup->feedBackBtn =
      kit::TextButton(place, "feedBackBtn", "txt_feedback", proceed, kit::kTealButton).Width(kButtonWidth).Hidden();
  popup->feedbackTemplate = FeedbackTemplate;
  popup->popUpClip = "sfx_happy";
  kit::CloseButton(popup, popup.Bind(&RateUsController::OnClickClose));
  return popup;
}

Node& UpdatePanelTemplate(Node& parent) {
  const auto popup = kit::Popup<UpdateVersionPanel>(parent, "UpdatePanel", "txt_new_version");
  kit::Picture(popup.body, "offer_update");
  kit::Paragraph(popup.body, "txt_update_des");
  kit::TextButton(popup.body, "BtnUpdate", "txt_update", popup.Bind(&UpdateVersionPanel::OnClickNewVersion))
      .Width(kButtonWidth);
  kit::Label(popup.body, "Version", kit::kCaption).With<VersionText>();
  popup->buttonX = kit::CloseButton(popup, popup.Bind(&UpdateVersionPanel::OnHide)).Named("buttonX");
  return popup;
}

}  // namespace tavora
