/*
 * Builds the screens that stand in for ads, log-in, reminders, consent and the store. Each
 * template puts a `StandInScreen` on its root, and presses report to it through `Accept` or
 * `Dismiss`; the ad banner alone has nothing to press. Nodes that change with the occasion are
 * handed over in fields such as `title`, `detail` and `progress`, which the templates fill
 * differently or leave unset. `AdScreen` is the common base of the two full-screen ads, and
 * `Sheet` that of the three popups.
 */
#include "scenes/stand_ins/stand_in_screens.h"

#include "economy/ads/banner_clearance.h"
#include "platform/stand_in_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/shell/play_shell.h"
#include "scenes/stand_ins/banner_place.h"

namespace tavora {
namespace {

constexpr Color kNight = Color::Hex(0x1F4A52);
constexpr Color kDusk = Color::Hex(0x3A2A55);
constexpr float kBannerGap = 12;
// Both the card's first width and the most that `BannerPlacement` may give it.
constexpr float kBannerWidth = 1020;

using ScreenPart = kit::Part<StandInScreen>;

// Builds the whole of a full-screen ad except a footer. Of the fields it sets only
// `personalisation`; a caller that needs more adds it to the screen it gets back.
ScreenPart AdScreen(Node& parent, std::string name, Color backdrop, const char* skin, const char* animation) {
  const auto screen = kit::Screen(parent, std::move(name), sorting::kStandIn).With<StandInScreen>();
  kit::Shade(screen, "Backdrop", backdrop);
  const auto column = kit::Column(screen, "Advert", 30).Width(920).CenterOn(kit::kCenter, {0, 60});
  // The whole advert takes a press as `Accept`, while the cross in the corner is the way to
  // `Dismiss`.
  kit::Tappable(column, screen.Bind(&StandInScreen::Accept));
  kit::Caption(column, "txt_ad", kit::kTitle.Outlined(kit::kCocoa));
  const auto stage = kit::Box(column, "Stage", {760, 760});
  kit::Glow(stage, "Glow", 900);
  const auto person = kit::Person(stage, "Person", skin).Scaled(1.1f);
  person.node.anchoredPosition.y = -320;
  person->realTime = true;
  person->SetAnimation(animation, true);
  kit::Sparkles(stage, "Sparkles");
  kit::Paragraph(column, "txt_stand_in_ad", kit::kBody.Colored(kit::kCream));
  screen->personalisation =
      kit::Caption(column, "txt_ads_not_personalised", kit::kCaption.Colored(kit::kCream)).Named("personalisation");
  kit::IconButton(screen, "BtnCloseAd", "button_close", 116, screen.Bind(&StandInScreen::Dismiss))
      .Pin(kit::kTopRight, {-40, -50});
  return screen;
}

// A popup on the same layer as the full-screen ads, above its usual place. The result gives both
// the body to fill and the `StandInScreen` to bind buttons to.
kit::PopupWith<StandInScreen> Sheet(Node& parent, std::string name, const std::string& titleKey) {
  const auto popup = kit::Popup<StandInScreen>(parent, std::move(name), titleKey);
  popup.root.Sorted(sorting::kStandIn);
  return popup;
}

}  // namespace

Node& VideoAdTemplate(Node& parent) {
  const auto screen = AdScreen(parent, "VideoAd", kNight, "chef", "happy");
  const auto footer = kit::Column(screen, "Footer").Width(900).Pin(kit::kBottom, {0, 110});
  // Hidden from the start and handed over as `finished`, for the screen to show. It is added
  // before the bar and so comes first in the column.
  const auto earned = kit::Row(footer, "finished").Hidden();
  kit::Icon(earned, "Tick", "tick", 72);
  kit::Caption(earned, "txt_reward_earned", kit::kOutlined.Sized(52));
  const auto bar = kit::ProgressBar(footer, "progress", {860, 64});
  screen->finished = earned;
  screen->progress = bar.fill;
  // Here `detail` is the text on the progress bar, whereas the reminder and the store sheet use
  // the field for a line of their own.
  screen->detail = bar.label;
  return screen;
}

// Adds no footer, so `finished`, `progress` and `detail` stay unset, and code that reads them has
// to allow for that.
Node& InterstitialAdTemplate(Node& parent) { return AdScreen(parent, "InterstitialAd", kDusk, "courier", "wave"); }

Node& BannerAdTemplate(Node& parent) {
  // Over the game and its popups, but not over the loading screens.
  const auto screen = kit::Screen(parent, "BannerAd", sorting::kLoading - 2).With<StandInScreen>();
  // The height comes from `BannerClearance`, so the strip and the code that keeps room for it go
  // by one number.
  const auto strip = kit::Box(screen, "Strip").Height(BannerClearance::kBannerHeight).AlongBottom();
  kit::Shade(strip, "Backdrop", kNight);
  kit::Shade(strip, "Edge", kit::kCocoa).Height(5).AlongTop();
  const auto row = kit::Row(strip, "Row", 24).Width(1020).CenterOn(kit::kCenter, {0, -2});
  kit::Icon(row, "Bell", "bell", 68);
  const auto lines = kit::Column(row, "Lines", 2).Flex();
  kit::Caption(lines, "txt_stand_in_banner", kit::kBody.Sized(34).Colored(kit::kCream));
  screen->personalisation =
      kit::Caption(lines, "txt_ads_not_personalised", kit::kCaption.Sized(26).Colored(kit::kCream))
          .Named("personalisation");
  return screen;
}

// Only cancel and log in lead out of the body: the first answers `Dismiss`, the second `Accept`.
Node& SocialLoginSheetTemplate(Node& parent) {
  const auto popup = Sheet(parent, "SocialLoginSheet", "txt_log_in");
  kit::Icon(popup.body, "Icon", "icon_account", 220);
  kit::Paragraph(popup.body, "txt_stand_in_login");
  const auto buttons = kit::Row(popup.body, "Buttons", 30);
  kit::TextButton(buttons, "BtnLoginCancel", "txt_cancel", popup.Bind(&StandInScreen::Dismiss), kit::kTealButton);
  kit::TextButton(buttons, "BtnLoginAccept", "txt_log_in", popup.Bind(&StandInScreen::Accept));
  return popup;
}

// Builds the reminder's card, and `BannerPlacement` then moves it. The pin below is only where it
// starts.
Node& NotificationBannerTemplate(Node& parent) {
  const auto screen = kit::Screen(parent, "Notification", sorting::kStandIn).With<StandInScreen>();
  // Below the top bar, so that the counters which a reminder speaks of stay in sight, until it finds its place.
  const auto card = kit::Row(screen, "NotificationBanner", 24)
                        .Padding({30, 22, 30, 34})
                        .Width(kBannerWidth)
                        .Pin(kit::kTop, {0, -kTopBarHeight - kBannerGap});
  // `LateUpdate` uses `card` without a check, so it has to be set before the first frame. With
  // 1200 free the card stays 1020 wide, with 800 it shrinks to 800, and a stretch under 720 is
  // passed over.
  auto& placement = screen.node.Add<BannerPlacement>();
  placement.card = card;
  placement.width = kBannerWidth;
  kit::Background(card, "card");
  kit::Tappable(card, screen.Bind(&StandInScreen::Accept));
  kit::Icon(card, "Icon", "icon_big", 130);
  // Takes what the icon leaves: 1020 - 60 of padding - 130 - 24 = 806, or 506 when the card is at
  // its narrowest, 720.
  const auto lines = kit::Column(card, "Lines", 2).Flex().Aligned(Align::Start);
  screen->title = kit::Label(lines, "title", kit::kHeading.Sized(40));
  screen->detail = kit::Label(lines, "detail", kit::kBody.Sized(34));
  kit::Caption(lines, "txt_stand_in_notification", kit::kCaption.Sized(26));
  // Each key is a time and a height: the card starts 260 up and arrives at 0.35, which is the
  // clip's length. Change the two together.
  card.With<Animator>()->AddState("Appear", Clip(0.35f).MoveY(card, {{0, 260}, {0.35f, 0}}));
  return screen;
}

Node& ConsentFormTemplate(Node& parent) {
  const auto popup = Sheet(parent, "ConsentForm", "txt_consent_title");
  kit::Icon(popup.body, "Shield", "privacy_shield", 260);
  kit::Paragraph(popup.body, "txt_consent_des");
  kit::Paragraph(popup.body, "txt_consent_change", kit::kCaption);
  kit::Paragraph(popup.body, "txt_stand_in_consent", kit::kCaption);
  const auto buttons = kit::Row(popup.body, "Buttons", 30);
  // Equal widths keep both answers the same size, however long their words are in a language.
  kit::TextButton(buttons, "BtnRefuse", "txt_refuse", popup.Bind(&StandInScreen::Dismiss), kit::kTealButton).Width(380);
  kit::TextButton(buttons, "BtnAgree", "txt_agree", popup.Bind(&StandInScreen::Accept)).Width(380);
  return popup;
}

Node& StoreSheetTemplate(Node& parent) {
  const auto popup = Sheet(parent, "StoreSheet", "txt_store_title");
  // The slot, the gap and the lines take 190 + 30 + 500 = 720 of these 740.
  const auto row = kit::Row(kit::Card(popup.body, "Product"), "Row", 30).Width(740);
  kit::Icon(kit::Slot(row, "Slot", 190), "Icon", "icon_shop", 150);
  const auto lines = kit::Column(row, "Lines", 8).Width(500).Aligned(Align::Start);
  // Neither label has a text here, since the product differs from one purchase to the next; both
  // are reached through the screen's fields.
  popup->title = kit::Label(lines, "title", kit::kHeading);
  popup->detail = kit::Label(lines, "detail", kit::kHeading.Sized(64).Colored(kit::kBerry));
  kit::Paragraph(popup.body, "txt_stand_in_store", kit::kCaption);
  const auto buttons = kit::Row(popup.body, "Buttons", 30);
  kit::TextButton(buttons, "BtnStoreCancel", "txt_cancel", popup.Bind(&StandInScreen::Dismiss), kit::kTealButton)
      .Width(380);
  kit::TextButton(buttons, "BtnStoreBuy", "txt_buy", popup.Bind(&StandInScreen::Accept)).Width(380);
  return popup;
}

}  // namespace tavora
