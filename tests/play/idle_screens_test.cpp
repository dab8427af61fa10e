// A window rests once nothing but ambient motions has started for a while; these screens must leave it that chance.
#include "engine/anim/tween.h"
#include "foundation/core/scene_controller.h"
#include "support/game_fixture.h"

namespace tavora {
namespace {

constexpr double kSettleSeconds = 3;
constexpr double kLeftAloneSeconds = 30;

class IdleScreens : public GameTest {};

TEST_F(IdleScreens, StartOnlyAmbientMotionsWhenLeftAlone) {
  // Two equal dishes, which the board's hint nudges toward each other again and again.
  StartAtLevel(20, [](GameData& record) { record.IIDOnBoard = {Item("2_1_5", 1, 0), Item("2_1_5", 2, 0)}; });
  for (const std::string scene : {kDecorationScene, kMergeScene}) {
    if (scene == kMergeScene) GoTo(kMergeScene);
    driver->Wait(kSettleSeconds);
    const std::uint64_t started = tween::Started(), foreground = tween::StartedInForeground();
    driver->Wait(kLeftAloneSeconds);
    EXPECT_GT(tween::Started(), started) << scene << " plays its ambient motions";
    EXPECT_EQ(tween::StartedInForeground(), foreground) << scene;
  }
}

}  // namespace
}  // namespace tavora
