/*
 * Puts the walking people into the scene: a heroine who answers taps, and guests who wander among
 * places picked for them. AddPeople sets the order: the walk grid first, since positions are
 * snapped to it, then the heroine, then each room's guests, whose places must keep clear of hers.
 * AddWalker gives both kinds the same body, a follower that moves and a skeleton that stands or
 * walks by speed. Two lists grow along the way: the people, and the spots already taken.
 */
#include "scenes/restaurant/restaurant_people.h"

#include "engine/stage/fingers.h"
#include "engine/stage/path_follower.h"
#include "foundation/core/animation_utilities.h"
#include "foundation/data/data_controller.h"
#include "progression/decoration/character_ai.h"
#include "progression/decoration/character_gift.h"
#include "progression/decoration/decoration_data_controller.h"
#include "progression/decoration/personal_space.h"
#include "progression/decoration/scene_behaviours.h"
#include "progression/decoration/wandering_states.h"
#include "scenes/kit/kit.h"
#include "scenes/shell/reward_popup.h"

namespace tavora {
namespace {

constexpr float kPersonScale = 0.52f;
// In world units.
constexpr float kCellSize = 0.25f;
constexpr Rect kFloorArea{{-14, -14}, {14, 0}};
constexpr float kHeroineSpeed = 3.2f, kGuestSpeed = 1.3f;

constexpr const char* kGuests[] = {"granny", "gent", "girl",   "postman",  "artist", "student",
                                   "critic", "diva", "sailor", "gardener", "courier"};
constexpr int kMostGuests = 4;
/// How many renovated pieces it takes to draw each guest of a restaurant.
constexpr int kPiecesPerGuest[kMostGuests] = {1, 3, 6, 10};

// One grid spans all the rooms, from the first one's lower left to the last one's upper right, so
// the rooms must be ordered left to right. A point is walkable if some room calls it free.
WalkGrid& AddWalkGrid(Node& parent) {
  const Rect area{Rooms().front().origin + kFloorArea.min, Rooms().back().origin + kFloorArea.max};
  return parent.AddChild("WalkGrid").Add<WalkGrid>(area, kCellSize, [](Vec2 point) {
    return std::ranges::any_of(Rooms(), [point](const RoomLayout& room) { return room.IsFree(point); });
  });
}

bool IsWalking(const Animator& animator) {
  return animator.GetFloat(CharacterMotion::SPEED) > CharacterMotion::kCreepSpeed;
}

/// Makes an animation last `rounds` rounds before the person stands again.
void EndAfter(Skeleton& person, const char* state, float rounds) {
  // The time is compared with whole rounds: a state 1.5 seconds long with 2 rounds ends at 3
  // seconds.
  person.AddTransition(state, "idle",
                       [rounds](const Animator& it) { return it.CurrentTime() >= it.CurrentLength() * rounds; });
  // Setting off cuts the animation short, so nobody slides along while waving.
  person.AddTransition(state, "walk", IsWalking);
}

struct Walker {
  kit::Part<PathFollower> follower;
  kit::Part<Skeleton> person;
  SpineAnimatorController& animator;
};

Walker AddWalker(Node& parent, std::string name, const std::string& skin, WalkGrid& grid, Vec2 position) {
  const auto follower = kit::WorldObject(parent, std::move(name), stage_order::kStanding).With<PathFollower>();
  follower.node.canvas->sortByHeight = true;
  // A layout spot may lie too close to furniture, so the walker starts from the nearest one that
  // can be walked on.
  follower.node.SetPosition(grid.NearestWalkable(position));
  follower->grid = grid;
  kit::Picture(follower, "person_shadow");

  const auto person = kit::Person(kit::Box(follower, "Size").Scaled(kPersonScale), "Person", skin);
  person->AddTransition("idle", "walk", IsWalking);
  person->AddTransition("walk", "idle", [](const Animator& it) { return !IsWalking(it); });
  auto& animator = follower.node.Add<SpineAnimatorController>();
  animator.skeletonAnimator = person;
  return {follower, person, animator};
}

void AddGift(Node& character) {
  const auto gift = kit::Box(character, "CharacterGift").With<CharacterGift>();
  const auto bubble = kit::Picture(gift, "task_bubble").Named("giftPopUp").Size(136, 160);
  bubble.Sorted(stage_order::kEffects).Hidden().node.pivot = kit::kBottom;
  // The body stands in a scaled box but the bubble does not, so the person's height is scaled here
  // to meet the top of the head.
  bubble.node.anchoredPosition = {0, kPersonScale * kit::kPersonSize.y};
  kit::Icon(bubble, "Icon", "icon_300_1_1", 104).CenterOn(kit::kCenter, {0, 14});
  kit::Icon(bubble, "Video", "icon_video", 56).CenterOn(kit::kTopRight, {-8, -8});
  kit::Bob(bubble, 5);
  kit::Once(kit::Tappable(bubble, gift.Bind(&CharacterGift::OnClickFreeGift)));
  gift->giftPopUp = bubble;
  gift->rewardPanelTemplate = RewardPanelTemplate;
}

using People = std::vector<Ref<PathFollower>>;

/// Keeps the walker out of everyone else's way, and everyone else out of its own.
PersonalSpace& JoinPeople(const kit::Part<PathFollower>& walker, const std::shared_ptr<People>& people) {
  const auto space = walker.With<PersonalSpace>();
  space->people = people;
  // The walker's own place in the list, so it is read before the push: the heroine gets 0, the
  // first guest 1. Removing anyone would shift the numbers after them.
  space->index = people->size();
  people->push_back(walker);
  return *space;
}

void AddHeroine(Node& parent, WalkGrid& grid, const RoomLayout& home, const std::shared_ptr<People>& people) {
  const Walker walker = AddWalker(parent, "Heroine", "chef", grid, home.ToWorld(home.heroine));
  Skeleton& person = *walker.person;
  person.AddTrigger(CharacterMotion::HELLO, "wave");
  person.AddTrigger(CharacterMotion::HAPPY, "happy");
  EndAfter(person, "wave", 2);
  EndAfter(person, "happy", 4);
  // An idle act only ever follows standing, so the trigger leads to a layer that draws nothing and is asked from there.
  person.AddState("Rest").layer = 1;
  AnimatorState& act = person.AddState(CharacterMotion::ACT, Clip(), "Rest");
  act.layer = 1;
  // Asked for at any other moment, as while walking or waving, the act is dropped.
  act.onEnter = [&person] {
    if (person.IsPlaying("idle")) person.Play("idle_nor");
  };
  person.AddTrigger(CharacterMotion::ACT, act.name);
  EndAfter(person, "idle_nor", 1);

  const auto heroine = walker.follower.With<CharacterAI>();
  heroine->characterAnimator = walker.animator;
  heroine->happyClip = "sfx_happy";
  // Shared by her behaviour and her follower. It hangs beside her, not under her, or it would move
  // as she walks.
  heroine->target = walker.follower->target = parent.AddChild("HeroineTarget");
  // Starting where she stands, it gives her nowhere to go at first.
  heroine->target->SetPosition(heroine.node.Position());
  walker.follower->speed = kHeroineSpeed;
  heroine.With<FingerTap>()->onTap.Subscribe(*heroine, std::bind_front(&CharacterAI::OnFingerTap, &*heroine));
  AddGift(heroine);
  JoinPeople(walker.follower, people).makesWay = false;
}

void AddGuest(Node& parent, WalkGrid& grid, const std::string& skin, const std::vector<Ref<Node>>& places,
              const std::shared_ptr<People>& people) {
  const Ref<Node> start = places[LookRng().Range(0, static_cast<int>(places.size()))];
  const Walker guest = AddWalker(parent, "Guest_" + skin, skin, grid, start->Position());
  guest.follower->speed = kGuestSpeed * LookRng().Range(0.85f, 1.15f);
  JoinPeople(guest.follower, people);
  guest.person.With<MeshVisibleHandle>()->shouldDisableSkeleton = true;

  const auto machine = kit::Box(guest.follower, "Wandering").With<StateMachine>();
  machine->defaultState = kit::Box(machine, "IdleState").With<IdleState>();
  const auto choosing = kit::Box(machine, "RandomDestinationState").With<RandomDestinationState>();
  choosing->destinations = places;
  choosing->destinationSetter = guest.follower;
  const auto moving = kit::Box(machine, "MovingState").With<MovingState>();
  moving->characterAnimator = guest.animator;
  moving->destinationSetter = guest.follower;
  // Moving leads back to idle, which closes the round.
  moving->nextState = machine->defaultState;
}

int RenovatedPieces(const RoomLayout& room) {
  return static_cast<int>(std::ranges::count_if(room.pieces, [](const PieceLayout& piece) {
    const auto state = DecorationDataController::Instance().GetDecorationState(piece.id);
    // A piece with no state yet counts as not renovated.
    return state && state->Skin() != kWornSkin;
  }));
}

// Each guest rests at places of their own, by the pieces that fall to them, each a little apart from the others and
// from every spot where the heroine stands.
std::vector<Ref<Node>> AddPlaces(Node& parent, const WalkGrid& grid, const RoomLayout& room, size_t guest,
                                 std::vector<Vec2>& taken) {
  std::vector<Ref<Node>> places;
  // The pieces are dealt out in turn: with ten pieces, guest 1 gets those at 1, 5 and 9.
  for (size_t i = guest; i < room.pieces.size(); i += kMostGuests) {
    // The end of a path from the heroine's spot is a point that can be walked to, even where the
    // stand itself cannot.
    const Vec2 reachable = grid.FindPath(room.ToWorld(room.heroine), room.ToWorld(room.pieces[i].stand)).back();
    const std::optional<Vec2> spot = FreeSpotNear(grid, reachable, taken);
    // With no free spot the piece is passed over; a guest left without places is not added.
    if (!spot) continue;
    taken.push_back(*spot);
    places.emplace_back(parent.AddChild("Place"))->SetPosition(*spot);
  }
  return places;
}

/// Where the heroine comes to stand: her first spot in each restaurant, and the spot by each piece.
std::vector<Vec2> HeroineSpots(const WalkGrid& grid) {
  std::vector<Vec2> spots;
  for (const RoomLayout& room : Rooms()) {
    spots.push_back(grid.NearestWalkable(room.ToWorld(room.heroine)));
    for (const PieceLayout& piece : room.pieces) spots.push_back(grid.NearestWalkable(room.ToWorld(piece.stand)));
  }
  return spots;
}

}  // namespace

void AddPeople(Node& scene, const RoomLayout& home) {
  Node& parent = scene.AddChild("People");
  WalkGrid& grid = AddWalkGrid(parent);
  const auto people = std::make_shared<People>();
  AddHeroine(parent, grid, home, people);
  // Filled before any guest is placed, then extended by AddPlaces, so later guests also avoid
  // earlier ones.
  std::vector<Vec2> taken = HeroineSpots(grid);
  size_t firstSkin = 0;
  for (const RoomLayout& room : Rooms()) {
    // The bound is tested before the table is read, and the thresholds rise, so the first one
    // missed ends the loop: 7 renovated pieces draw 3 guests.
    for (size_t guest = 0; guest < kMostGuests && RenovatedPieces(room) >= kPiecesPerGuest[guest]; ++guest) {
      const std::vector<Ref<Node>> places = AddPlaces(parent, grid, room, guest, taken);
      if (!places.empty()) AddGuest(parent, grid, kGuests[(firstSkin + guest) % std::size(kGuests)], places, people);
    }
    // Moves on by four even when fewer guests came, so a room's faces do not depend on progress
    // elsewhere. The third room starts at 8 and wraps: sailor, gardener, courier, granny.
    firstSkin += kMostGuests;
  }
}

}  // namespace tavora
