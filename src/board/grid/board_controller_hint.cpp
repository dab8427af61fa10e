#include <optional>

#include "board/grid/board_controller.h"

namespace tavora {
namespace {

constexpr float kSamePlace = 1e-5f;

using Group = std::vector<IItem*>;

struct Pair {
  IItem* mover;
  IItem* target;

  int Score() const { return mover->GetPriority() + target->GetPriority(); }
};

// What an order is waiting for is not suggested for merging away.
bool IsCandidate(const IItem& view) {
  const ItemRecord item = view.GetIngameItemData();
  if (view.IsMaxLevel()) return false;
  return item->IsFree() ? !view.TaskRequired() && !view.DailyGameTaskRequired() : item->CanMerge();
}

// Fills the first groups with the candidates of one id each, in the order the ids first appear, and answers how
// many it filled. The groups past those keep their storage for the next search.
size_t GroupCandidates(const std::vector<Ref<IItem>>& views, std::vector<Group>& groups) {
  size_t used = 0;
  for (const Ref<IItem>& view : views) {
    view->CalculatePriority();
    if (!IsCandidate(*view)) continue;
    const ItemRecord item = view->GetIngameItemData();
    const auto end = groups.begin() + static_cast<std::ptrdiff_t>(used);
    auto group = std::find_if(groups.begin(), end, [&](const Group& members) {
      return members.front()->GetIngameItemData()->ID == item->ID;
    });
    if (group == end) {
      if (used == groups.size()) groups.emplace_back();
      group = groups.begin() + static_cast<std::ptrdiff_t>(used++);
      group->clear();
    }
    group->push_back(view.Get());
  }
  return used;
}

// The highest priority, the first of equals, among the members that pass `keep`.
template <typename Keep>
IItem* Highest(const Group& group, Keep keep) {
  IItem* highest = nullptr;
  for (IItem* view : group)
    if (keep(view) && (!highest || view->GetPriority() > highest->GetPriority())) highest = view;
  return highest;
}

// The free member of highest priority moves onto the highest of the others: the first two of the group ranked by
// priority, equals in their order, once the mover is taken out.
std::optional<Pair> BestPairOf(const Group& group) {
  IItem* mover = Highest(group, [](IItem* view) { return view->GetIngameItemData()->IsFree(); });
  if (group.size() < 2 || !mover) return std::nullopt;
  return Pair{mover, Highest(group, [mover](IItem* view) { return view != mover; })};
}

Vec2 DirectionBetween(const IItem& from, const IItem& to) {
  const Vec2 way = to.GetTransform().Parent()->Position() - from.GetTransform().Parent()->Position();
  return glm::length(way) <= kSamePlace ? Vec2{0} : glm::normalize(way);
}

}  // namespace

void BoardController::CheckCanMerge() {
  if (CurrentMoveItem) return;
  std::optional<Pair> best;
  const size_t groups = GroupCandidates(ItemControllers, hintGroups);
  for (size_t i = 0; i < groups; ++i)
    if (const auto pair = BestPairOf(hintGroups[i]); pair && (!best || pair->Score() > best->Score())) best = pair;
  if (!best) return;
  // A view that keeps its place in a new pair must turn toward its new partner.
  if (!IsHinted(*best->mover) || !IsHinted(*best->target)) KillCanMergeAnimation();
  icCanMerge1 = best->mover;
  icCanMerge2 = best->target;
  best->mover->DOCanMergeAnimation(DirectionBetween(*best->mover, *best->target));
  best->target->DOCanMergeAnimation(DirectionBetween(*best->target, *best->mover));
}

bool BoardController::AddItemDoCanMergeAnimation(IItem& item) {
  if (std::ranges::count(ItemDoCanMergeAnimation, Ref(item)) > 0) return false;
  ItemDoCanMergeAnimation.push_back(item);
  return true;
}

void BoardController::StopMergePreview(IItem& item) {
  if (std::erase(ItemDoCanMergeAnimation, Ref(item)) > 0) item.KillCanMergeAnimation();
}

void BoardController::KillCanMergeAnimation() {
  for (const Ref<IItem>& view : std::exchange(ItemDoCanMergeAnimation, {})) view->KillCanMergeAnimation();
}

void BoardController::HardKillCanMerge() {
  KillCanMergeAnimation();
  icCanMerge1 = icCanMerge2 = nullptr;
}

void BoardController::CheckKillCanMergeAnimation(IItem& item) {
  if (IsHinted(item)) KillCanMergeAnimation();
}

void BoardController::ReSetCanMerge(IItem& item) {
  if (!IsHinted(item)) return;
  HardKillCanMerge();
  CheckCanMergeTime = CHECK_CAN_MERGE_TIME;
}

void BoardController::CheckItemDoCanMergeAnimation() {
  // A copy, since stopping a preview takes it off the list.
  hintPreviews.assign(ItemDoCanMergeAnimation.begin(), ItemDoCanMergeAnimation.end());
  for (const Ref<IItem>& view : hintPreviews)
    if (!IsHinted(*view)) StopMergePreview(*view);
  hintPreviews.clear();
}

}  // namespace tavora
