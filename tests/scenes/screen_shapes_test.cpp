// What each screen shows of itself on every shape of window that a player may give it.
#include "economy/shop/shop_panel_controller.h"
#include "economy/shop/shop_rules.h"
#include "progression/restaurant_fixture.h"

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

class ScreenShapesTest : public RestaurantTest {
 protected:
  void StartOn(Vec2 size, int level = 13) {
    options.size = size;
    if (driver) Quit();
    StartQuietly(level);
  }
  Rect RectOf(std::string_view name) const { return driver->Get(name).ScreenRect(); }
};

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

// The list of orders takes the room that a tall window adds.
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
}

}  // namespace
}  // namespace tavora
