/*
 * Plays the restaurant scene through the driver, which drags, pinches and taps, and reads the
 * outcome from the camera, the path followers and the game record. The tests begin with
 * StartQuietly, so that no milestone or offer covers the stage. Those about walking take their
 * positions from Rooms() and snap many of them to the walk grid, since a laid-out point need not
 * be walkable. They also test their rules inside the predicate given to WaitUntil, so a rule
 * broken halfway through a walk is noticed as well as a wrong end.
 */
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
    // The level is written straight into the record and the message then brings up its bubble, so
    // one running scene serves all the levels.
    Store().GetGameData().Level = level;
    Send(RuxMessageType::ShowTaskPopUp);
    const DecorationItem& piece = Piece(FurnitureName(data->FunitureID).id.value());
    // PanTo gives up silently after 40 swipes, so it is the tap check below that fails for a
    // bubble the camera can't reach.
    PanTo(*piece.taskBubble);
    EXPECT_TRUE(driver->CanTap(*piece.taskBubble)) << piece.id;
  }
  // The last level's bubble is still in view from the loop, so this tap needs no panning.
  driver->Tap("taskBubble");
  EXPECT_TRUE(FindInScenes<PanelLevelController>());
}

TEST_F(Stage, ThePinchAndTheDragKeepToTheirLimits) {
  StartQuietly(1);
  // Both rows are measured against this first size, not against the size the row before left
  // behind.
  const float size = Camera::Main()->OrthographicSize();
  for (const auto& [factor, stretched, atRest] : {std::tuple{0.8f, 1.75f, 1.4f}, {1.25f, 0.5f, 0.6f}}) {
    // Far more frames than the limit needs, so the size is held by the limit and not by the number
    // of pinches. After the wait it has sprung back: from 1.75 to 1.4 times the first size, or
    // from 0.5 to 0.6.
    for (int frame = 0; frame < 60; ++frame) driver->Pinch(factor);
    EXPECT_NEAR(Camera::Main()->OrthographicSize(), size * stretched, 0.01);
    driver->Wait(1.2);
    EXPECT_NEAR(Camera::Main()->OrthographicSize(), size * atRest, 0.01);
  }
  // Twenty swipes ask for 5000 pixels along both axes, well past the edge of the room.
  for (int swipes = 0; swipes < 20; ++swipes) Swipe({250, 250});
  EXPECT_TRUE(FindInScenes<VirtualCameraMovement>()->m_BoundingShapeTarget2D->OverlapPoint(CameraTarget()));

  const Vec2 before = CameraTarget();
  driver->Drag("taskBtn", "goBtnPlay");
  EXPECT_EQ(CameraTarget(), before) << "a drag that starts on a button";
}

TEST_F(Stage, TheViewKeepsToTheRoomOnArrivalAfterTheBoardAndAfterASkin) {
  StartQuietly(8);
  // The height of the wall's top edge in world units, the line from which the garden is measured.
  const float wallTop = Rooms().front().ToWorld({0, 0, 720}).y;
  const auto gardenAboveWalls = [&] {
    const Camera& camera = *Camera::Main();
    // The orthographic size is half the height of the view, so position plus size is its upper
    // edge. With the camera at 3, a size of 6 and walls up to 8, one unit of garden shows.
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
    // Long enough for the camera to finish what the new skin sets off; a shorter wait would
    // measure it on its way.
    driver->Wait(7);
    EXPECT_LT(gardenAboveWalls(), kMostGarden) << "after a skin of " << id;
  }
}

TEST_F(Stage, TheHeroineWalksRoundTheFurnitureToEveryPiece) {
  StartQuietly(1);
  CharacterAI& heroine = CharacterAI::Instance();
  PathFollower& follower = *heroine.GetNode().Get<PathFollower>();
  // The same point as the press below: here y is counted from the opposite edge of the screen,
  // hence the subtraction there. It is converted before the press, so later camera movement can't
  // shift it.
  const Vec2 tapped = Screen().ScreenToWorld({100, 330});
  driver->Down({100, options.size.y - 330});
  driver->Up();
  driver->Wait(0.7);
  EXPECT_TRUE(heroine.characterAnimator->skeletonAnimator->IsPlaying("walk"));
  EXPECT_TRUE(heroine.characterAnimator->isFlip);
  driver->Wait(4);
  // The tapped point itself may lie inside furniture, so she is expected at the walkable point
  // nearest to it.
  EXPECT_LT(glm::distance(heroine.GetNode().Position(), follower.grid->NearestWalkable(tapped)), 0.3f);

  // At 20 units per second the 3 seconds allowed for a piece cover 60 units, so a timeout means a
  // blocked way and not a slow walk.
  follower.speed = 20;
  for (const RoomLayout& room : Rooms()) {
    // She starts at the door of the room, and from then on at the piece before, so the ways
    // between neighbours in the list are walked too.
    follower.Teleport(follower.grid->NearestWalkable(room.ToWorld(room.door)));
    for (const PieceLayout& piece : room.pieces) {
      heroine.Focus(room.ToWorld(piece.stand));
      // Runs at every poll of WaitUntil, so the expectation inside it checks points along the
      // whole way and not just the last one.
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
  // The argument includes inactive states, without which guests who are not walking at this moment
  // would be missed.
  const std::vector<MovingState*> guests = FindAllInScenes<MovingState>(true);
  ASSERT_EQ(guests.size(), 12u);
  Time().scale = 8;
  for (const MovingState* guest : guests) {
    // A guest's state going on and then off is taken as one walk that arrived. Guests are watched
    // in turn, so the walk seen for a later one need not be its first.
    EXPECT_TRUE(driver->WaitUntil([&] { return guest->ActiveAndEnabled(); }, 20));
    EXPECT_TRUE(driver->WaitUntil([&] { return !guest->ActiveAndEnabled(); }, 5)) << guest->GetNode().Path();
  }
}

TEST_F(Stage, GuestsRestApartFromOneAnotherAndFromTheHeroinesSpots) {
  StartQuietly(43);
  const WalkGrid& grid = *FindInScenes<WalkGrid>();
  std::vector<Vec2> spots;
  for (const RoomLayout& room : Rooms()) {
    spots.push_back(grid.NearestWalkable(room.ToWorld(room.heroine)));
    for (const PieceLayout& piece : room.pieces) spots.push_back(grid.NearestWalkable(room.ToWorld(piece.stand)));
  }
  // Marks where the heroine's spots end and the guests' places begin in the one list.
  const size_t heroineSpots = spots.size();
  for (const auto& child : Scenes().Active().Find("People")->Children())
    if (child->name == "Place") spots.push_back(child->Position());
  // Without a single place the loops below would pass having compared nothing.
  ASSERT_GT(spots.size(), heroineSpots);
  // Starting at the first guest place compares it with all the spots before it, the heroine's and
  // earlier guests' alike, but leaves the heroine's own spots uncompared with one another, since
  // she can't be at two of them.
  for (size_t place = heroineSpots; place < spots.size(); ++place)
    for (size_t other = 0; other < place; ++other)
      EXPECT_GE(glm::distance(spots[place], spots[other]), kPersonalSpace - 0.01f) << place << " " << other;
}

/// The point halfway along a way from `from`.
Vec2 Halfway(Vec2 from, const std::vector<Vec2>& way) {
  float length = 0;
  // The first leg runs from `from`, which is not part of the way, to the first corner.
  for (size_t i = 0; i < way.size(); ++i) length += glm::distance(i == 0 ? from : way[i - 1], way[i]);
  // Walks off half the length leg by leg. From (0,0) by (4,0) to (4,2) the length is 6 and 3 are
  // left; the first leg of 4 holds them, so the result is three quarters along it, (3,0).
  for (float left = length / 2; Vec2 corner : way) {
    const float leg = glm::distance(from, corner);
    if (leg >= left) return Lerp(from, corner, left / leg);
    left -= leg;
    from = corner;
  }
  // An empty way ends here, with the starting point itself.
  return from;
}

// The smallest distance between two of the people, with each pair measured once. Fewer than two
// people give the largest float, which passes a lower bound.
float ClosestPair(const std::vector<PathFollower*>& people) {
  float least = std::numeric_limits<float>::max();
  for (size_t i = 0; i < people.size(); ++i)
    for (size_t j = i + 1; j < people.size(); ++j)
      least = std::min(least, glm::distance(people[i]->GetNode().Position(), people[j]->GetNode().Position()));
  return least;
}

TEST_F(Stage, PeopleWalkRoundOneAnotherAndStillArrive) {
  StartQuietly(43);
  const std::vector<PathFollower*> people = FindAllInScenes<PathFollower>();
  PathFollower& heroine = *CharacterAI::Instance().GetNode().Get<PathFollower>();
  std::vector<PathFollower*> guests;
  for (MovingState* moving : FindAllInScenes<MovingState>(true)) guests.push_back(&*moving->destinationSetter);
  // The cases below use guests up to index 2.
  ASSERT_GE(guests.size(), 3u);
  // They walk only where they are sent, and go back to where they stood after each case.
  for (PathFollower* guest : guests) guest->GetNode().Find("Wandering")->SetActive(false);
  // Kept in the order of `people`, because the reset after a case pairs the two lists by index.
  std::vector<std::pair<Vec2, float>> homes;
  for (const PathFollower* person : people) homes.emplace_back(person->GetNode().Position(), person->speed);
  // The walks go between the heroine's first spot and the spot farthest from it, along aisles where two people do
  // not fit side by side.
  const WalkGrid& grid = *heroine.grid;
  // The room whose heroine spot is nearest to where she stands now.
  const RoomLayout& room = *std::ranges::min_element(Rooms(), {}, [&](const RoomLayout& it) {
    return glm::distance(it.ToWorld(it.heroine), heroine.GetNode().Position());
  });
  std::vector<Vec2> stands;
  for (const PieceLayout& piece : room.pieces) stands.push_back(grid.NearestWalkable(room.ToWorld(piece.stand)));
  const Vec2 near = grid.NearestWalkable(room.ToWorld(room.heroine));
  const Vec2 far = *std::ranges::max_element(stands, {}, [&](Vec2 stand) { return glm::distance(stand, near); });
  const Vec2 halfway = grid.NearestWalkable(Halfway(near, grid.FindPath(near, far)));
  const Vec2 quarter = grid.NearestWalkable(Halfway(near, grid.FindPath(near, halfway)));
  // Where the heroine waits while guests walk.
  const Vec2 aside = *std::ranges::max_element(stands, {}, [&](Vec2 stand) {
    // A stand is judged by the nearest of the three points. One at distances 5, 4 and 1 scores 1
    // and loses to one at 3, 3 and 3.
    return std::min({glm::distance(stand, near), glm::distance(stand, far), glm::distance(stand, halfway)});
  });
  // The guest who rests nearest to the halfway point rests there, and the others walk.
  std::ranges::sort(guests, {},
                    [&](const PathFollower* guest) { return glm::distance(guest->GetNode().Position(), halfway); });

  // One person's part in a case. Equal `from` and `to` mean standing still, and being in the way
  // of others.
  struct Walk {
    PathFollower* who;
    Vec2 from, to;
    /// How near it must end to `to`, if it must get there: a guest may give up a walk that others stand in the way of.
    std::optional<float> ends = 0.1f;
    /// World units per second; none for its own speed.
    std::optional<float> speed;
  };
  struct Case {
    const char* name;
    std::vector<Walk> walks;
  };
  // One who stands in the way and makes way keeps within a few steps of where it stood.
  constexpr float kStepsAside = 3.5f;
  // An empty fourth value clears `ends`, so that no end position is asked for, while one left out
  // keeps the default of 0.1.
  const Case cases[] = {
      {"the heroine crosses a resting guest", {{&heroine, near, far}, {guests[0], halfway, halfway, kStepsAside}}},
      {"two guests meet head on", {{guests[1], near, far, {}}, {guests[2], far, near, {}}}},
      {"the heroine meets a guest head on", {{&heroine, far, near}, {guests[0], near, far, {}}}},
      {"a guest catches up with another", {{guests[0], quarter, far, {}}, {guests[1], near, halfway, 0.1f, 3.0f}}},
      {"a guest walks to where the heroine stands",
       {{&heroine, far, far}, {guests[1], near, far, kPersonalSpace + 0.3f}}},
  };
  Node& marks = *Scenes().Active().Find("People");
  for (const Case& test : cases) {
    for (const Walk& walk : test.walks) {
      walk.who->Teleport(walk.from);
      walk.who->speed = walk.speed.value_or(walk.who->speed);
      // A guest gets a mark of its own, so that moving its target doesn't move the node it was
      // heading for before.
      if (walk.who != &heroine) walk.who->target = marks.AddChild("Mark");
      walk.who->target->SetPosition(walk.to);
    }
    // Covers bystanders too: a pair too close from the start would be blamed on the walking.
    ASSERT_GE(ClosestPair(people), kPersonalSpace) << test.name << ": everyone starts apart";
    // Arrival is read from a zero heading, which someone who has not set out yet may also have.
    driver->Wait(0.1);
    float closest = ClosestPair(people);
    const auto arrived = [&] {
      closest = std::min(closest, ClosestPair(people));
      return std::ranges::all_of(test.walks, [](const Walk& walk) { return walk.who->Heading() == Vec2{0}; });
    };
    EXPECT_TRUE(driver->WaitUntil(arrived, 30)) << test.name;
    EXPECT_GE(closest, kPersonalSpace - 0.05f) << test.name;
    for (const Walk& walk : test.walks)
      if (walk.ends) {
        EXPECT_LT(glm::distance(walk.who->GetNode().Position(), walk.to), *walk.ends) << test.name;
      }
    for (size_t i = 0; i < people.size(); ++i) {
      // Her own home is close to `near`, where guests begin their walks, so she waits at `aside`
      // instead.
      const Vec2 home = people[i] == &heroine ? aside : homes[i].first;
      people[i]->Teleport(home);
      people[i]->speed = homes[i].second;
      // The target moves along with the person, who would otherwise walk back to the last mark.
      if (people[i]->target) people[i]->target->SetPosition(home);
    }
  }
}

// Mostly for looking at: set TAVORA_SHOTS.
TEST_F(Stage, EachRestaurantShowsWhatItsLevelHasRenovated) {
  for (const int level : {8, 15, 22, 29, 36, 43}) {
    StartQuietly(level);
    // Pieces of levels already passed wear skin 1 and the rest skin 0: at level 8, those of levels
    // 1 to 7 are renovated.
    for (int index = 1; const PlayerLevelData* data = Store().GetPlayerLevelData(index); ++index)
      EXPECT_EQ(Piece(*FurnitureName(data->FunitureID).id).skin, index < level ? 1 : 0) << level << " " << index;
    driver->Pinch(0.7f);
    // The rooms worth a picture. Level 8 gives room 0, level 15 gives 0 and 1, level 22 just 1,
    // and level 43 is held to 2, the last.
    for (int room = (level - 2) / 14; room <= std::min(2, level / 14); ++room) {
      CameraFurnitureFocus::Instance().FocusPosition(Rooms()[room].ToWorld({300, 300}));
      driver->Wait(1.2);
      Shot(fmt::format("level{:02}_room{}", level, room + 1));
    }
    // Both the save and its backup go, so that the next level doesn't begin from this one's
    // record.
    Quit();
    std::filesystem::remove(DataPath() / DataController::kSaveFile);
    std::filesystem::remove(DataPath() / DataController::kBackupFile);
  }
}

TEST_F(Stage, TheHeroinesGiftPaysForAWatchedVideoOnly) {
  // The queue is emptied so that the counts below come from the gift alone.
  StartQuietly(5, [](GameData& record) { record.ListItemInQueue.clear(); });
  const auto tapGift = [&] {
    // A failed ASSERT leaves this lambda and not the test, which goes on to the next line.
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->Find("giftPopUp"); }, 11));
    driver->Wait(0.6);
    Shot("gift");
    driver->Tap("giftPopUp");
  };
  EXPECT_FALSE(driver->Find("giftPopUp"));
  tapGift();
  // One second is too short to earn the gift, while the 3.2 seconds further down are enough.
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

  // Neighbouring rolls on both sides of a border: 14 is still a gem and 15 a coin, then 54 and 55,
  // then 94 and 95.
  const std::pair<int, const char*> rolls[] = {{14, "Gem"},    {15, "Coin"},   {54, "Coin"},
                                               {55, "Energy"}, {94, "Energy"}, {95, "209_4_1"}};
  for (const auto& [roll, key] : rolls) EXPECT_EQ(LuckyGiftFor(roll, {}).Key, key) << roll;
  const int gold = Store().Gold();
  // No share for gems and a coin share up to 100 make the random roll certain to give coins; the
  // amount still varies, hence the range.
  EXPECT_EQ(GrantLuckyGift({.gemsBelow = 0, .coinsBelow = 100}, "Test").Key, "Coin");
  EXPECT_THAT(Store().Gold() - gold, testing::AllOf(testing::Ge(80), testing::Le(119)));
}

}  // namespace
}  // namespace tavora
