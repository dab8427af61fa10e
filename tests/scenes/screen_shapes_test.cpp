// What each screen shows of itself on every shape of window that a player may give it.
#include "economy/shop/shop_panel_controller.h"
#include "economy/shop/shop_rules.h"
#include "engine/assets/localization.h"
#include "foundation/core/message_manager.h"
#include "platform/notifications.h"
#include "progression/restaurant_fixture.h"
#include "support/tutorial_follower.h"

namespace tavora {
namespace {

const Vec2 kShapes[] = {{540, 960}, {540, 1200}, {720, 960}, {1024, 1024}, {1440, 810}};

std::string Named(Vec2 size) { return fmt::format("{}x{}", size.x, size.y); }

/// Within half a pixel, for the rounding of positions.
bool Inside(const Rect& inner, const Rect& outer) {
  constexpr float kSlack = 0.5f;
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

/// Where a picture of that size is drawn: one that covers its node reaches beyond it.
Rect Drawn(const Node& node, Vec2 pictureSize) {
  const Rect rect = node.ScreenRect();
  if (node.Get<Image>()->mode != Image::Mode::Cover) return rect;
  const float scale = std::max(rect.Size().x / pictureSize.x, rect.Size().y / pictureSize.y);
  return Rect::Around(rect.Center(), pictureSize * scale);
}

class ScreenShapesTest : public RestaurantTest {
 protected:
  void StartOn(Vec2 size, int level = 13) {
    options.size = size;
    if (driver) Quit();
    StartQuietly(level);
  }
  Rect RectOf(std::string_view name) const { return driver->Get(name).ScreenRect(); }

  /// The paths of the controls that a press reaches now.
  static std::set<std::string> Reachable() {
    std::set<std::string> paths;
    for (const Button* button : FindAllInScenes<Button>())
      if (button->GetNode().ActiveInHierarchy() && Driver::CanTap(button->GetNode()))
        paths.insert(button->GetNode().Path());
    return paths;
  }
  /// Schedules a reminder, and waits until its banner shows.
  void AwaitReminder() {
    Service<Notifications>().Schedule(
        {.id = 100, .title = "Time to bake", .body = "Let's bake!", .deliveryTime = DateTime::Now().AddSeconds(1)});
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->Find("NotificationBanner"); }, 5));
    driver->Wait(0.5);
  }
};

// Every crop of the title keeps the café, the chef and the sky, and the logo stays in that sky.
TEST_F(ScreenShapesTest, TheTitleKeepsItsPictureAndTheLogoInTheSky) {
  // Of the picture's 1080 x 1920: what every crop keeps, and where the roof begins.
  const Rect kept{{108, 240}, {972, 1680}};
  constexpr float kRoof = 560;
  for (const Vec2 size : kShapes) {
    SCOPED_TRACE(Named(size));
    options.size = size;
    if (driver) Quit();
    Launch();
    driver->Wait(1.5);
    // Screen rectangles have y upward, the picture's points y downward.
    const Rect picture = Drawn(driver->Get("title"), {1080, 1920});
    const auto at = [&](Vec2 point) {
      return Vec2{picture.min.x + picture.Size().x * point.x / 1080, picture.max.y - picture.Size().y * point.y / 1920};
    };
    const Vec2 keptFrom = at(kept.min), keptTo = at(kept.max);
    EXPECT_TRUE(Inside({{keptFrom.x, keptTo.y}, {keptTo.x, keptFrom.y}}, {{0, 0}, size}));
    const Rect logo = RectOf("Title/logo");
    EXPECT_GE(logo.min.y, at({0, kRoof}).y) << "the logo is clear of the roof";
    EXPECT_LE(logo.max.y, size.y);
  }
}

// A reminder's banner finds a place where it covers no control, on the board and over a popup that opened by itself.
TEST_F(ScreenShapesTest, AReminderBannerLeavesEveryControlWithinReach) {
  for (const Vec2 size : kShapes) {
    SCOPED_TRACE(Named(size));
    StartOn(size, 6);
    GoTo(kMergeScene);
    driver->Wait(1);
    const std::set<std::string> before = Reachable();
    AwaitReminder();
    std::vector<std::string> covered;
    std::ranges::set_difference(before, Reachable(), std::back_inserter(covered));
    EXPECT_THAT(covered, testing::IsEmpty()) << "on the board";
    Shot("reminder_on_board_" + Named(size));
    driver->Wait(8);

    GoTo(kDecorationScene);
    Store().FirstCheckOpen = true;
    Prefs().DeleteKey("Ad_EnergyChest_1");
    Prefs().DeleteKey("FirstCheckOpenShop");
    Send(RuxMessageType::OnLoadingCompleted);
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->Find("ShopPanel"); }, 5));
    driver->Wait(1);
    AwaitReminder();
    EXPECT_TRUE(Driver::CanTap("ShopPanel/Body/BtnClose"));
    Shot("reminder_over_shop_" + Named(size));
  }
}

// Where the window leaves room beside a panel, the grandmother speaks from there instead of over the panel's rows,
// and never from over the top bar.
TEST_F(ScreenShapesTest, TheSpeechStandsBesideThePanelItTalksAbout) {
  StartOn({1440, 810}, 4);
  std::erase(Store().GetGameData().Tutorials, "12000000");
  driver->Tap("taskBtn");
  ASSERT_TRUE(driver->WaitUntil([] { return TutorialStep() == "tut_task_list"; }, 8));
  driver->Wait(1.5);
  const Rect panel = RectOf("TaskPanel/Body");
  for (const char* part : {"GreetingBox/dialogPanel/Box/speech", "GreetingBox/dialogPanel/Box/Speakers"})
    EXPECT_TRUE(RectOf(part).Intersection(panel).Empty()) << part;
  EXPECT_LE(RectOf("GreetingBox/dialogPanel/Box/Speakers").max.y, RectOf("TopBar/Counters").min.y);
}

// The pages size their tiles to what the window leaves them, so that nothing opens half hidden.
TEST_F(ScreenShapesTest, TheItemPageAndTheRelaxLadderOpenWithNothingCutOff) {
  for (const Vec2 size : kShapes) {
    SCOPED_TRACE(Named(size));
    StartOn(size);
    OpenShop(shop_tab::kItems);
    driver->Wait(1);
    const Rect page = RectOf(shop_tab::kItems);
    for (const char* button : {"ItemShop/Refresh/BtnRefresh", "ItemShop/Refresh/watchAdsBtn"})
      EXPECT_TRUE(Inside(RectOf(button), page)) << button;
    EXPECT_TRUE(Inside(page, RectOf("ShopPanel/Body"))) << "the page stays within the panel";
    ShopPanelController::FindOpen()->OnClickClose();
    driver->Wait(3);

    // The shop's closing opens the corner, or else its icon does.
    if (!driver->Find("RelaxCorner")) driver->Tap("RelaxCornerIcon");
    driver->Wait(1);
    const Rect ladder = RectOf("rewardScroll");
    int shown = 0;
    for (int step = 1; step <= 20; ++step) {
      const Node* node = driver->Find(fmt::format("rewardScroll/Content/Step{}", step));
      if (!node || node->ScreenRect().Intersection(ladder).Empty()) continue;
      const Rect cell = node->ScreenRect();
      EXPECT_TRUE(Inside(cell, ladder)) << "step " << step << " is cut off";
      ++shown;
    }
    EXPECT_EQ(shown, 5);
  }
}

// A name that is somewhat long in one language shrinks its neighbours' names with it, rather than read smaller than
// they do.
TEST_F(ScreenShapesTest, TheTilesOfARowShowTheirNamesAtOneSize) {
  StartOn({540, 960});
  Locale().SetLanguage("VN");
  OpenShop(shop_tab::kItems);
  driver->Wait(1);
  for (const char* row : {"DailySupplies0", "Slots"}) {
    std::vector<float> sizes;
    for (const auto& tile : driver->Get(row).Children())
      if (const Text* title = tile->Find("Title")->Get<Text>(); !title->GetText().empty())
        sizes.push_back(title->fontSize * title->Shrinkage());
    ASSERT_FALSE(sizes.empty());
    EXPECT_NEAR(std::ranges::min(sizes), std::ranges::max(sizes), 0.5f) << row;
  }
}

// The list of orders takes the room that a tall window adds, and no more than its rows need.
TEST_F(ScreenShapesTest, ATallWindowShowsMoreOrdersInTheTaskList) {
  std::vector<int> fullRows;
  for (const Vec2 size : {Vec2{540, 960}, Vec2{540, 1200}}) {
    StartOn(size, 20);
    driver->Tap("taskBtn");
    driver->Wait(1);
    const Rect list = RectOf("TaskPanel/Body/List");
    int full = 0;
    for (const auto& row : driver->Get("TaskPanel/Body/List/Content").Children())
      full += row->ActiveInHierarchy() && Inside(row->ScreenRect(), list);
    fullRows.push_back(full);
  }
  EXPECT_GT(fullRows[1], fullRows[0]);

  // With fewer orders than it has room for, the list is as high as they are.
  StartOn({540, 1200}, 13);
  driver->Tap("taskBtn");
  driver->Wait(1);
  EXPECT_NEAR(RectOf("TaskPanel/Body/List").Size().y, RectOf("TaskPanel/Body/List/Content").Size().y, 1);
}

}  // namespace
}  // namespace tavora
