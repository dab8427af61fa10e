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

std::vector<Group> GroupCandidates(const std::vector<Ref<IItem>>& views) {
  std::vector<Group> groups;
  for (const Ref<IItem>& view : views) {
    view->CalculatePriority();
    if (!IsCandidate(*view)) continue;
    const auto group = std::ranges::find(groups, view->GetIngameItemData()->ID,
                                         [](const Group& members) { return members.front()->GetIngameItemData()->ID; });
    (group == groups.end() ? groups.emplace_back() : *group).push_back(view.Get());
  }
  return groups;
}

std::optional<Pair> BestPairOf(Group group) {
  std::ranges::stable_sort(group, std::greater{}, &IItem::GetPriority);
  const auto mover = std::ranges::find_if(group, [](IItem* view) { return view->GetIngameItemData()->IsFree(); });
  if (group.size() < 2 || mover == group.end()) return std::nullopt;
  return Pair{*mover, mover == group.begin() ? group[1] : group[0]};
}

Vec2 DirectionBetween(const IItem& from, const IItem& to) {
  const Vec2 way = to.GetTransform().Parent()->Position() - from.GetTransform().Parent()->Position();
  return glm::length(way) <= kSamePlace ? Vec2{0} : glm::normalize(way);
}

}  // namespace

void BoardController::CheckCanMerge() {
  if (CurrentMoveItem) return;
  std::optional<Pair> best;
  for (const Group& group : GroupCandidates(ItemControllers))
    if (const auto pair = BestPairOf(group); pair && (!best || pair->Score() > best->Score())) best = pair;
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
  for (const Ref<IItem>& view : std::vector(ItemDoCanMergeAnimation))
    if (!IsHinted(*view)) StopMergePreview(*view);
}

}  // namespace tavora
