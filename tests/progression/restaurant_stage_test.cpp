#include "economy/ads/ads_controller.h"
#include "engine/stage/path_follower.h"
#include "engine/stage/walk_grid.h"
#include "foundation/core/animation_utilities.h"
#include "foundation/core/message_manager.h"
#include "progression/decoration/character_ai.h"
#include "progression/decoration/lucky_gift.h"
#include "progression/decoration/personal_space.h"
#include "progression/decoration/wandering_states.h"
#include "progression/orders/panel_level_controller.h"
#include "restaurant_fixture.h"
#include "scenes/restaurant/room_layout.h"

namespace tavora {
namespace {

using Stage = RestaurantTest;

TEST_F(Stage, EveryTaskBubbleCanBeDraggedIntoViewAndTapped) {
  StartQuietly(1);
  for (int level = 1; const PlayerLevelData* data = Store().GetPlayerLevelData(level); ++level) {
    Store().GetGameData().Level = level;
    Send(RuxMessageType::ShowTaskPopUp);
    const DecorationItem& piece = Piece(FurnitureName(data->FunitureID).id.value());
    PanTo(*piece.taskBubble);
    EXPECT_TRUE(driver->CanTap(*piece.taskBubble)) << piece.id;
  }
  driver->Tap("taskBubble");
  EXPECT_TRUE(FindInScenes<PanelLevelController>());
}

TEST_F(Stage, ThePinchAndTheDragKeepToTheirLimits) {
  StartQuietly(1);
  const float size = Camera::Main()->OrthographicSize();
  for (const auto& [factor, stretched, atRest] : {std::tuple{0.8f, 1.75f, 1.4f}, {1.25f, 0.5f, 0.6f}}) {
    for (int frame = 0; frame < 60; ++frame) driver->Pinch(factor);
    EXPECT_NEAR(Camera::Main()->OrthographicSize(), size * stretched, 0.01);
    driver->Wait(1.2);
    EXPECT_NEAR(Camera::Main()->OrthographicSize(), size * atRest, 0.01);
  }
  for (int swipes = 0; swipes < 20; ++swipes) Swipe({250, 250});
  EXPECT_TRUE(FindInScenes<VirtualCameraMovement>()->m_BoundingShapeTarget2D->OverlapPoint(CameraTarget()));

  const Vec2 before = CameraTarget();
  driver->Drag("taskBtn", "goBtnPlay");
  EXPECT_EQ(CameraTarget(), before) << "a drag that starts on a button";
}

TEST_F(Stage, TheViewKeepsToTheRoomOnArrivalAfterTheBoardAndAfterASkin) {
  StartQuietly(8);
  const float wallTop = Rooms().front().ToWorld({0, 0, 720}).y;
  const auto gardenAboveWalls = [&] {
    const Camera& camera = *Camera::Main();
    return camera.GetNode().Position().y + camera.OrthographicSize() - wallTop;
  };
  constexpr float kMostGarden = 2;
  EXPECT_LT(gardenAboveWalls(), kMostGarden) << "on arrival";
  GoTo(kMergeScene);
  GoTo(kDecorationScene);
  driver->Wait(2);
  EXPECT_LT(gardenAboveWalls(), kMostGarden) << "back from the board";
  Shot("back_from_board");
  for (const int id : {101, 102}) {
    Furniture().SetDecorationSkin(id, 2, false);
    driver->Wait(7);
    EXPECT_LT(gardenAboveWalls(), kMostGarden) << "after a skin of " << id;
  }
}

TEST_F(Stage, TheHeroineWalksRoundTheFurnitureToEveryPiece) {
  StartQuietly(1);
  CharacterAI& heroine = CharacterAI::Instance();
  PathFollower& follower = *heroine.GetNode().Get<PathFollower>();
  const Vec2 tapped = Screen().ScreenToWorld({100, 330});
  driver->Down({100, options.size.y - 330});
  driver->Up();
  driver->Wait(0.7);
  EXPECT_TRUE(heroine.characterAnimator->skeletonAnimator->IsPlaying("walk"));
  EXPECT_TRUE(heroine.characterAnimator->isFlip);
  driver->Wait(4);
  EXPECT_LT(glm::distance(heroine.GetNode().Position(), follower.grid->NearestWalkable(tapped)), 0.3f);

  follower.speed = 20;
  for (const RoomLayout& room : Rooms()) {
    follower.Teleport(follower.grid->NearestWalkable(room.ToWorld(room.door)));
    for (const PieceLayout& piece : room.pieces) {
      heroine.Focus(room.ToWorld(piece.stand));
      const auto arrived = [&] {
        const Vec2 position = heroine.GetNode().Position();
        EXPECT_LT(glm::distance(position, follower.grid->NearestWalkable(position)), 0.25f) << "inside furniture";
        return glm::distance(position, room.ToWorld(piece.stand)) < 0.3f;
      };
      EXPECT_TRUE(driver->WaitUntil(arrived, 3)) << piece.id;
    }
  }
}

TEST_F(Stage, GuestsComeToFinishedRestaurantsAndReachTheirPlaces) {
  StartQuietly(43);
  const std::vector<MovingState*> guests = FindAllInScenes<MovingState>(true);
  ASSERT_EQ(guests.size(), 12u);
  Time().scale = 8;
  for (const MovingState* guest : guests) {
    EXPECT_TRUE(driver->WaitUntil([&] { return guest->ActiveAndEnabled(); }, 20));
    EXPECT_TRUE(driver->WaitUntil([&] { return !guest->ActiveAndEnabled(); }, 5)) << guest->GetNode().Path();
  }
}

TEST_F(Stage, PeopleRestApartAndAGuestWaitsForWhoeverStandsInItsWay) {
  StartQuietly(43);
  const WalkGrid& grid = *FindInScenes<WalkGrid>();
  std::vector<Vec2> spots;
  for (const RoomLayout& room : Rooms()) {
    spots.push_back(grid.NearestWalkable(room.ToWorld(room.heroine)));
    for (const PieceLayout& piece : room.pieces) spots.push_back(grid.NearestWalkable(room.ToWorld(piece.stand)));
  }
  const size_t heroineSpots = spots.size();
  for (const auto& child : Scenes().Active().Find("People")->Children())
    if (child->name == "Place") spots.push_back(child->Position());
  ASSERT_GT(spots.size(), heroineSpots);
  for (size_t place = heroineSpots; place < spots.size(); ++place)
    for (size_t other = 0; other < place; ++other)
      EXPECT_GE(glm::distance(spots[place], spots[other]), kPersonalSpace - 0.01f) << place << " " << other;

  PathFollower& guest = *FindInScenes<MovingState>(true)->destinationSetter;
  ASSERT_TRUE(driver->WaitUntil([&] { return guest.Heading() != Vec2{0}; }, 20));
  const Vec2 stopped = guest.GetNode().Position();
  const Vec2 inTheWay = stopped + guest.Heading();
  CharacterAI::Instance().target->SetPosition(inTheWay);
  CharacterAI::Instance().GetNode().Get<PathFollower>()->Teleport(inTheWay);
  driver->Wait(1);
  EXPECT_LT(glm::distance(guest.GetNode().Position(), stopped), 0.1f) << "waits for the heroine";
  driver->Wait(2);
  EXPECT_GT(glm::distance(guest.GetNode().Position(), stopped), 0.5f) << "and goes on in the end";
}

// Mostly for looking at: set TAVORA_SHOTS.
TEST_F(Stage, EachRestaurantShowsWhatItsLevelHasRenovated) {
  for (const int level : {8, 15, 22, 29, 36, 43}) {
    StartQuietly(level);
    for (int index = 1; const PlayerLevelData* data = Store().GetPlayerLevelData(index); ++index)
      EXPECT_EQ(Piece(*FurnitureName(data->FunitureID).id).skin, index < level ? 1 : 0) << level << " " << index;
    driver->Pinch(0.7f);
    for (int room = (level - 2) / 14; room <= std::min(2, level / 14); ++room) {
      CameraFurnitureFocus::Instance().FocusPosition(Rooms()[room].ToWorld({300, 300}));
      driver->Wait(1.2);
      Shot(fmt::format("level{:02}_room{}", level, room + 1));
    }
    Quit();
    std::filesystem::remove(DataPath() / DataController::kSaveFile);
    std::filesystem::remove(DataPath() / DataController::kBackupFile);
  }
}

TEST_F(Stage, TheHeroinesGiftPaysForAWatchedVideoOnly) {
  StartQuietly(5, [](GameData& record) { record.ListItemInQueue.clear(); });
  const auto tapGift = [&] {
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->Find("giftPopUp"); }, 11));
    driver->Wait(0.6);
    Shot("gift");
    driver->Tap("giftPopUp");
  };
  EXPECT_FALSE(driver->Find("giftPopUp"));
  tapGift();
  driver->Wait(1);
  driver->Tap("BtnCloseAd");
  driver->Wait(1);
  EXPECT_EQ(Store().CountItemInQueue(), 0);

  tapGift();
  driver->Wait(3.2);
  driver->Tap("BtnCloseAd");
  driver->Wait(1);
  EXPECT_TRUE(driver->Find("RewardPanel"));
  ASSERT_EQ(SavedRecord().ListItemInQueue.size(), 1u);
  EXPECT_EQ(SavedRecord().ListItemInQueue[0]->ID, "209_4_1") << "the first gift of all";
  EXPECT_TRUE(Ads().HasCooldown("Ad_Luckygift_Map"));

  const std::pair<int, const char*> rolls[] = {{14, "Gem"},    {15, "Coin"},   {54, "Coin"},
                                               {55, "Energy"}, {94, "Energy"}, {95, "209_4_1"}};
  for (const auto& [roll, key] : rolls) EXPECT_EQ(LuckyGiftFor(roll, {}).Key, key) << roll;
  const int gold = Store().Gold();
  EXPECT_EQ(GrantLuckyGift({.gemsBelow = 0, .coinsBelow = 100}, "Test").Key, "Coin");
  EXPECT_THAT(Store().Gold() - gold, testing::AllOf(testing::Ge(80), testing::Le(119)));
}

}  // namespace
}  // namespace tavora
