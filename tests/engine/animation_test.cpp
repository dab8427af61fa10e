/*
 * Runs tweens, skeleton clips and particle bursts in a live scene and checks where they stand at
 * chosen moments. A typical test builds a node, starts the motion, lets the driver wait a stretch
 * of engine time, and then reads the node's own fields. Values caught in mid-motion get a
 * tolerance, while finished ones are compared exactly.
 */
#include "engine/anim/particles.h"
#include "engine/anim/skeleton.h"
#include "support/driver_fixture.h"

namespace tavora {
namespace {

using Animation = EngineTest;

TEST_F(Animation, EveryEaseIsContinuousFromZeroToOne) {
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    float last = 0;
    for (int step = 1; step <= 1000; ++step) {
      const float value = Eased(static_cast<Ease>(ease), static_cast<float>(step) / 1000);
      // The exchange hands over the previous sample as it stores this one, so samples a thousandth
      // apart may differ by 0.02 at most. Since `last` begins at 0, the curve must also start near
      // zero.
      ASSERT_NEAR(value, std::exchange(last, value), 0.02f) << "ease " << ease << " at " << step;
    }
    EXPECT_EQ(last, 1);
  }
}

TEST_F(Animation, ASequencePlaysItsStepsInTurnAndAKillLeavesThingsWhereTheyAre) {
  Node& node = Scene().AddChild("node");
  int completed = 0;
  tween::Sequence(node)
      .Append(tween::Scale(node, 3, 1).SetEase(Ease::Linear))
      .Append(tween::Scale(node, 5, 1).SetEase(Ease::Linear))
      .Join(tween::LocalMove(node, {10, 0}, 1).SetEase(Ease::Linear))
      .OnComplete([&] { ++completed; });
  // At 1.5 seconds the first step has ended at 3 and the second is halfway from 3 to 5, hence 4.
  // The joined move runs beside that second step, so x is half of 10.
  driver->Wait(1.5);
  EXPECT_NEAR(node.scale.x, 4, 0.01f);
  EXPECT_NEAR(node.LocalPosition().x, 5, 0.05f);
  driver->Wait(1);
  EXPECT_EQ(node.scale, Vec2{5});
  EXPECT_EQ(completed, 1);

  tween::Fade(node, 0, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  // The kill lands halfway, leaving alpha at 0.5 and the completion uncounted. The second fade is
  // still in its one-second delay when alpha is read, and the node is destroyed before it can
  // begin.
  driver->Wait(0.5);
  tween::Kill(node);
  tween::Fade(node, 0, 1).SetDelay(1).OnComplete([&] { ++completed; });
  driver->Wait(0.5);
  EXPECT_NEAR(node.alpha, 0.5f, 0.01f);
  node.Destroy();
  driver->Wait(2);
  EXPECT_EQ(completed, 1);
}

TEST_F(Animation, ASkeletonMovesPosesAndFollowsItsStatesTriggersAndQueue) {
  Node& node = Scene().AddChild("node");
  auto& rig = node.Add<Skeleton>();
  rig.AddState("idle");
  rig.AddState("hop", Clip(1).MoveY(node, {{0, 0}, {1, 10}}), "idle");
  rig.AddState("spin", Clip(1).Loop().Rotate(node, {{0, 0}, {1, 90}}));
  rig.AddTrigger("Jump", "hop");

  rig.SetTrigger("Jump");
  driver->Wait(0.5);
  EXPECT_NEAR(node.Position().y, 5, 0.01f);
  // This makes 1.1 seconds in all, past the end of the one-second clip, so the state named after
  // it takes over.
  driver->Wait(0.6);
  EXPECT_TRUE(rig.IsPlaying("idle"));
  EXPECT_EQ(node.Position().y, 0) << "leaving a state puts its nodes back";

  rig.SetAnimation("spin", true);
  // The 2.5 seconds count from here: at 2.4 the loop is still turning, and at 2.6 the queued state
  // plays.
  rig.AddAnimation("idle", true, 2.5f);
  driver->Wait(2.4);
  EXPECT_GT(node.pose.rotation, 0);
  driver->Wait(0.2);
  EXPECT_TRUE(rig.IsPlaying("idle"));
}

// An animator holding the last pose of a clip rests off the frame's list; whatever asks something new wakes it.
TEST_F(Animation, AnAnimatorHoldingALastPoseStillAnswersItsTriggersAndQueue) {
  Node& node = Scene().AddChild("node");
  auto& rig = node.Add<Skeleton>();
  rig.AddState("hop", Clip(1).MoveY(node, {{0, 0}, {1, 10}}));
  rig.AddState("spin", Clip(1).Rotate(node, {{0, 0}, {1, 90}}));
  rig.AddTrigger("Jump", "hop");
  rig.SetTrigger("Jump");
  driver->Wait(2);
  EXPECT_EQ(node.Position().y, 10);

  rig.SetTrigger("Jump");
  driver->Wait(0.5);
  EXPECT_NEAR(node.Position().y, 5, 0.1f);
  // Ends the second hop, so the queue too is tried on an animator that has come to rest.
  driver->Wait(1);
  rig.AddAnimation("spin", false);
  driver->Wait(0.5);
  EXPECT_TRUE(rig.IsPlaying("spin"));
  EXPECT_GT(node.pose.rotation, 0);
}

TEST_F(Animation, ABurstIsDrawnAndDiesOut) {
  const auto empty = driver->Capture().pixels;
  Node& screen = Scene().AddChild("screen");
  screen.Add<CanvasScaler>();
  auto& particles = screen.Add<ParticleSystem>(ParticleStyle{.burst = 10});
  driver->Wait(0.2);
  EXPECT_FALSE(driver->Capture().pixels == empty);
  driver->Wait(1);
  EXPECT_FALSE(particles.IsAlive());
}

}  // namespace
}  // namespace tavora
