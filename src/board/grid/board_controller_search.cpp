/*
 * Answers where things are on the board: cells by point, item views by identity, the neighbours of
 * a point, and free places for an item. Cells and views are found by walking ItemHolders and
 * ItemControllers from the front, so the first match wins. Free places are judged by the records
 * in IIDOnBoard instead, and a free point is turned into its cell at the end. The nearest-place
 * search falls back on the random one, which answers null when no point is free.
 */
#include <numeric>

#include "board/grid/board_controller.h"
#include "foundation/core/tool_helper.h"

namespace tavora {
namespace {

constexpr Point kSideSteps[] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
constexpr Point kAllSteps[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

// From straight to the right, counter-clockwise.
std::vector<Point> RingAround(Point center, int radius) {
  // Radius 1 around (3, 5) gives (4, 5), (4, 6), (3, 6), (2, 6), (2, 5), (2, 4), (3, 4), (4, 4),
  // and any radius gives 8 * radius points. Points off the board are included, so the caller has
  // to filter them.
  const std::pair<Point, int> runs[] = {
      {{0, 1}, radius}, {{-1, 0}, 2 * radius}, {{0, -1}, 2 * radius}, {{1, 0}, 2 * radius}, {{0, 1}, radius}};
  std::vector<Point> ring;
  Point point{center.X + radius, center.Y};
  for (const auto& [step, length] : runs)
    for (int i = 0; i < length; ++i) ring.push_back(std::exchange(point, {point.X + step.X, point.Y + step.Y}));
  return ring;
}

IItem* FirstView(const std::vector<Ref<IItem>>& views, auto&& matches) {
  for (const Ref<IItem>& view : views)
    if (matches(*view->GetIngameItemData())) return view.Get();
  return nullptr;
}

}  // namespace

IHolder* BoardController::GetItemHolder(Point point) const {
  for (const Ref<IHolder>& cell : ItemHolders)
    if (cell->GetPoint() == point) return cell.Get();
  return nullptr;
}

IItem* BoardController::GetItemController(const std::string& instanceID) const {
  return FirstView(ItemControllers, [&](const IngameItemData& item) { return item.InstanceID == instanceID; });
}

IItem* BoardController::GetItemControllerByItemID(const std::string& id, ITEM_STATUS status) const {
  return FirstView(ItemControllers,
                   [&](const IngameItemData& item) { return item.ID == id && item.ITEM_STATUS == status; });
}

std::vector<IHolder*> BoardController::GetItemHoldersContainItem(const std::string& id) const {
  std::vector<IHolder*> cells;
  // IsEmptyHolder has to come first: in ItemHolder it also picks up an occupant from the node, and
  // the record is null without one.
  for (const Ref<IHolder>& cell : ItemHolders)
    if (!cell->IsEmptyHolder() && cell->GetChildIngameItemData()->ID == id) cells.push_back(cell.Get());
  return cells;
}

std::vector<IHolder*> BoardController::HoldersAround(Point point, std::span<const Point> steps) const {
  std::vector<IHolder*> cells;
  HoldersAround(point, steps, cells);
  return cells;
}

void BoardController::HoldersAround(Point point, std::span<const Point> steps, std::vector<IHolder*>& cells) const {
  cells.clear();
  for (const Point step : steps)
    if (IHolder* cell = GetItemHolder({point.X + step.X, point.Y + step.Y})) cells.push_back(cell);
}

std::vector<IHolder*> BoardController::GetNeighbor10Point(Point point) const {
  return HoldersAround(point, kSideSteps);
}

const std::vector<IHolder*>& BoardController::SideNeighbours(Point point) {
  // The answer is a shared buffer, which the next call overwrites.
  HoldersAround(point, kSideSteps, sideNeighbours);
  return sideNeighbours;
}

std::vector<IHolder*> BoardController::GetNeighborsPoint(Point point) const { return HoldersAround(point, kAllSteps); }

bool BoardController::IsFreePoint(Point point) const {
  const auto standsThere = [point](const ItemRecord& item) { return item->Point == point; };
  return IIDOnBoard && point.IsOnBoard() && std::ranges::none_of(*IIDOnBoard, standsThere);
}

void BoardController::ResetIndexDefault() {
  // Refilled for each search, because the random search erases the taken indices from this list.
  IndexDefault.resize(MaxX * MaxY);
  std::iota(IndexDefault.begin(), IndexDefault.end(), 0);
}

IHolder* BoardController::GetRandomEmptyItemHolder() {
  ResetIndexDefault();
  std::erase_if(IndexDefault, [this](int index) { return !IsFreePoint(Point(index)); });
  return IndexDefault.empty() ? nullptr : GetItemHolder(Point(ToolHelper::GetRandomInList(IndexDefault)));
}

IHolder* BoardController::GetEmptyItemHolderNearest(Point point) {
  // Enough rings to pass the farthest edge: if MaxX is 7 and MaxY is 9, (1, 2) gives max(1, 6, 2,
  // 7) = 7. A point off the board gives 0, which skips the rings and leaves the choice to chance.
  const int reach = point.IsOnBoard() ? std::max({point.X, MaxX - point.X, point.Y, MaxY - point.Y}) : 0;
  for (int radius = 1; radius <= reach; ++radius)
    for (const Point candidate : RingAround(point, radius))
      if (IsFreePoint(candidate)) return GetItemHolder(candidate);
  return GetRandomEmptyItemHolder();
}

int BoardController::CountBubbleItem() const {
  const auto isBubble = [](const Ref<IItem>& view) { return view->GetIngameItemData()->IsBubble(); };
  return static_cast<int>(std::ranges::count_if(ItemControllers, isBubble));
}

}  // namespace tavora
