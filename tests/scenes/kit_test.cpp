/*
 * Builds one popup from many of the kit's widgets and checks, through the driver, what it blocks
 * while open, closing and faded, whether its labels fit after a change of language, and whether
 * equal runs draw equal pixels. Sampler is the builder passed to Instantiate; it calls Offer to
 * fill its grid and hands its claim button to Claims, which counts the press and closes the popup.
 * The tests find nodes by the names given here, such as BtnClaim and Offers, so a renamed node
 * must be renamed in the tests too.
 */
#include "scenes/kit/kit.h"

#include "support/driver_fixture.h"

namespace tavora {
namespace {

// Counts the presses that reach the popup. It has no guard against a second press, so the count
// stays at 1 only if the closing popup itself stops input.
struct Claims : Component {
  int count = 0;
  void Claim() {
    ++count;
    ClosePopup(GetNode());
  }
};

void Offer(Node& grid, const char* title, const char* icon, kit::ButtonLook look) {
  const auto card = kit::Card(grid, "Offer");
  kit::Label(card, "Name", kit::kBody.Sized(34), title);
  const auto slot = kit::Slot(card, "Slot", 170).Width(240);
  kit::Glow(slot, "Glow", 190);
  kit::Icon(slot, "Icon", icon, 140);
  kit::Label(slot, "Count", kit::kOutlined, "x3").Pin(kit::kBottomRight, {-8, 4});
  kit::PriceButton(card, "BtnPrice", "icon_Gem", "Price", nullptr, look).price->SetText(120);
}

Node& Sampler(Node& parent) {
  const auto popup = kit::Popup<Claims>(parent, "Sampler", "txt_shop", kit::kWidePopupWidth);
  const auto tabs = kit::Row(popup.body, "Tabs", 8).Width(900);
  kit::Tab(tabs, "Coins", "icon_Coin", "txt_buy", nullptr).chosen->SetActive(true);
  kit::Badge(kit::Tab(tabs, "Energy", "icon_Energy", "txt_free", nullptr).button, "Dot").label->SetText(3);
  kit::Tab(tabs, "Gems", "icon_Gem", "txt_claim", nullptr);
  const auto banner = kit::Row(kit::Card(popup.body, "Banner", "card_ready"), "Row").Width(860);
  kit::Person(kit::Box(banner, "Host", {200, 300}), "Chef", "chef").Scaled(0.5f).node.anchoredPosition.y = -140;
  kit::Paragraph(banner, "")
      .Flex()
      ->SetText(
          "Merge two <color=#E8566C>warm buns</color> and earn <sprite=icon_Coin>20. Größere Öfen backen schneller, "
          "à la française: AVATAR, Tàu.");
  kit::Countdown(popup.body, "Time").label->SetText("05:12:44");
  const auto grid = kit::Grid(popup.body, "Offers", 3);
  // The names mix scripts and lengths, from Chinese to one long German compound, so that the card
  // bounds are tested with more than Latin text.
  Offer(grid, "Свежий круассан", "icon_Coin", kit::kGreenButton);
  Offer(grid, "Bánh mì nướng Ế", "icon_Energy", kit::kGoldButton);
  Offer(grid, "新鲜面包", "icon_Exp", kit::kTealButton);
  Offer(grid, "焼きたてのパン", "icon_shop", kit::kGreenButton);
  Offer(grid, "갓 구운 빵", "icon_inventory", kit::kGreyButton);
  Offer(grid, "Schwarzwälder Kirschtorte", "icon_restaurant", kit::kGoldButton);
  const auto footer = kit::Row(popup.body, "Footer", 40);
  const auto bar = kit::ProgressBar(footer, "Fill", {400, 52});
  bar.fill->fillAmount = 0.6f;
  bar.label->SetText("6/10");
  kit::TextButton(footer, "BtnClaim", "txt_claim", popup.Bind(&Claims::Claim));
  kit::CloseButton(popup, nullptr);
  return popup;
}

using Kit = EngineTest;

TEST_F(Kit, APopupBlocksWhatIsUnderItAndTakesNoInputOnceClosing) {
  kit::TextButton(kit::Screen(Scene(), "Hud"), "BtnUnder", "txt_ok", nullptr);
  const Ref<Claims> claims = Instantiate<Claims>(Sampler);
  driver->Wait(0.5);
  // The button exists but lies under the popup, and Tap reports that by throwing instead of
  // pressing it.
  EXPECT_THROW(driver->Tap("BtnUnder"), std::runtime_error);

  driver->Tap("BtnClaim");
  // No wait separates the two taps, so this one comes while the popup is still closing.
  driver->Tap("BtnClaim");
  EXPECT_EQ(claims->count, 1);

  driver->Wait(0.5);
  // The Ref turns false once its component is gone, so this checks that the popup was destroyed
  // and not just hidden.
  EXPECT_FALSE(claims);
  EXPECT_TRUE(driver->CanTap("BtnUnder"));
}

TEST_F(Kit, AFadedPopupLetsTapsThroughWhileItWaitsUnlessItAppearsAgain) {
  kit::TextButton(kit::Screen(Scene(), "Hud"), "BtnUnder", "txt_ok", nullptr);
  const Ref<Node> slow = Instantiate(Sampler);
  driver->Wait(0.5);
  ClosePopup(*slow, kSlowCloseSeconds);
  driver->Wait(0.1);
  EXPECT_FALSE(driver->CanTap("BtnUnder")) << "still fading";
  driver->Wait(0.2);
  // The popup must still exist here, or the next check would pass merely because nothing is left
  // to block the tap.
  ASSERT_TRUE(slow);
  EXPECT_TRUE(driver->CanTap("BtnUnder"));
  driver->Wait(0.5);

  Node& reopened = Instantiate(Sampler);
  driver->Wait(0.5);
  // BeginClosing leaves the node alive, which is why the same popup can be made to appear again
  // below.
  BeginClosing(reopened);
  driver->Wait(0.1);
  reopened.Get<Animator>()->Play("Appear");
  driver->Wait(0.5);
  EXPECT_FALSE(driver->CanTap("BtnUnder")) << "a closing that was called off";
  // This time the closing runs for 0.5 seconds before Appear, where the first was interrupted
  // after 0.1, so blocking has to come back from the faded state too.
  BeginClosing(reopened);
  driver->Wait(0.5);
  reopened.Get<Animator>()->Play("Appear");
  driver->Wait(0.5);
  EXPECT_FALSE(driver->CanTap("BtnUnder")) << "shown again after it faded";
}

TEST_F(Kit, LabelsFollowTheLanguageAndStayInsideTheirCards) {
  Instantiate(Sampler);
  Locale().SetLanguage("German");
  driver->Wait(0.5);
  EXPECT_EQ(driver->TextOf("BtnClaim"), "Abholen");
  // A child's rectangle equals its intersection with the card only when it lies wholly inside. The
  // comparison has no slack.
  for (const auto& card : driver->Get("Offers").Children())
    for (const auto& child : card->Children())
      EXPECT_EQ(child->ScreenRect().Intersection(card->ScreenRect()), child->ScreenRect()) << child->Path();
}

TEST_F(Kit, TheSameSeedAndCommandsGiveTheSamePicture) {
  // Both runs restart from this saved clock, so that nothing drawn from the time can differ
  // between them.
  const WallClock start = options.game.clock;
  const auto run = [&] {
    Kill();
    options.game.clock = start;
    Launch();
    kit::Sparkles(Instantiate(Sampler), "Sparkles", 20);
    driver->Wait(1);
    return driver->Capture().pixels;
  };
  const auto first = run();
  EXPECT_TRUE(first == run());
  Shot("kit");
  driver->Wait(0.2);
  // The picture must change as time goes on; otherwise the equality above could hold for a still
  // or blank screen.
  EXPECT_FALSE(first == driver->Capture().pixels);
}

}  // namespace
}  // namespace tavora
