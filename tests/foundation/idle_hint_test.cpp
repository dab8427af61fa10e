/*
 * Plays the game through its interface and checks when handObj shows and when it stays away. The
 * tests let game time pass without a touch, then look for the object. An open panel, level 2 and
 * the merge scene must keep it away.
 */
#include "support/game_fixture.h"

namespace tavora {
namespace {

class IdleHint : public GameTest {
 protected:
  bool HandAfterAWhile() {
    driver->Wait(6);
    return driver->Find("handObj") != nullptr;
  }
  void TapAndWait(std::string_view name) {
    driver->Tap(name);
    driver->Wait(1);
  }
};

TEST_F(IdleHint, PointsAtPlayAfterFiveQuietSecondsAndLeavesAtTheNextTouch) {
  StartAtLevel(3);
  ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanTap("settingBtn"); }));
  // The wait for settingBtn takes an unknown time, so this touch starts the quiet spell afresh: no
  // hand 4.5 seconds later, a hand at 5.5.
  driver->Down({10, 500});
  driver->Up();
  driver->Wait(4.5);
  EXPECT_FALSE(driver->Find("handObj"));
  driver->Wait(1);
  ASSERT_TRUE(driver->Find("handObj"));
  EXPECT_TRUE(driver->CanTap("goBtnPlay")) << "the hand must not take the button's taps";

  GoTo(kMergeScene);
  EXPECT_FALSE(HandAfterAWhile());
}

TEST_F(IdleHint, StaysAwayWhilePopupsAreOpenAndComesBackAfterThem) {
  StartAtLevel(3);
  ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanTap("settingBtn"); }));
  TapAndWait("settingBtn");
  EXPECT_FALSE(HandAfterAWhile());
  TapAndWait("BtnRateUs");
  driver->Tap("Star2");
  TapAndWait("feedBackBtn");
  EXPECT_FALSE(HandAfterAWhile()) << "feedback is open, though the rating lowered the flag";
  TapAndWait("FeedbackPanel/Body/BtnClose");
  TapAndWait("SettingPanel/Body/BtnClose");
  EXPECT_TRUE(HandAfterAWhile());

  TapAndWait("taskBtn");
  EXPECT_FALSE(HandAfterAWhile());
  TapAndWait("TaskPanel/Body/BtnClose");
  EXPECT_TRUE(HandAfterAWhile()) << "the task list let the flag down";
}

TEST_F(IdleHint, WaitsForLevelThree) {
  StartAtLevel(2);
  // Rules out a raised popup flag as the reason why no hand comes.
  ASSERT_FALSE(Store().showPopup);
  EXPECT_FALSE(HandAfterAWhile());
}

}  // namespace
}  // namespace tavora
