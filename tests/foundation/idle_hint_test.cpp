#include "support/game_fixture.h"

namespace tavora {
namespace {

using IdleHint = GameTest;

TEST_F(IdleHint, PointsAtPlayAfterFiveQuietSecondsAndLeavesAtTheNextTouch) {
  StartAtLevel(3);
  ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanTap("settingBtn"); }));
  driver->Down({10, 500});
  driver->Up();
  driver->Wait(4.5);
  EXPECT_FALSE(driver->Find("handObj"));
  driver->Wait(1);
  ASSERT_TRUE(driver->Find("handObj"));
  EXPECT_TRUE(driver->CanTap("goBtnPlay")) << "the hand must not take the button's taps";

  driver->Tap("settingBtn");
  EXPECT_FALSE(driver->Find("handObj"));
  driver->Wait(6);
  EXPECT_FALSE(driver->Find("handObj")) << "a popup is open";

  GoTo(kMergeScene);
  driver->Wait(6);
  EXPECT_FALSE(driver->Find("handObj"));
}

TEST_F(IdleHint, WaitsForLevelThree) {
  StartAtLevel(2);
  driver->Wait(8);
  ASSERT_FALSE(Store().showPopup);
  EXPECT_FALSE(driver->Find("handObj"));
}

}  // namespace
}  // namespace tavora
