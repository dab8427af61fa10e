/*
 * Loads the room layouts and holds the geometry by which the restaurants are drawn and walked.
 * Rooms() gives the layouts read from numbered files, Project and Unproject turn floor points into
 * canvas points and back, and ToWorld and IsFree bring in a room's origin and the world's scale.
 */
#include "scenes/restaurant/room_layout.h"

#include "engine/engine.h"

namespace tavora {
namespace {

// SortingOrder counts by a layer's index here, so moving a name changes what is drawn over what.
constexpr std::string_view kLayers[] = {"ground", "floor", "wall", "flat", "mounted"};
// In world units. The first corner puts the menu board where the camera expects it.
constexpr Vec2 kFirstCorner{2.23f, 1.5f};
constexpr float kRoomPitch = 36;
// How far a person's middle keeps from walls and furniture.
constexpr float kElbowRoom = 40;

float Part(const RoomPoint& point, size_t index) { return index < point.size() ? point[index] : 0; }

bool Blocks(const std::vector<Placement>& placements, Vec2 point) {
  return std::ranges::any_of(placements, [point](const Placement& placement) {
    if (placement.footprint.empty()) return false;
    const Vec2 corner = Flat(placement.at);
    return Rect{corner - kElbowRoom, corner + Flat(placement.footprint) + kElbowRoom}.Contains(point);
  });
}

struct LoadedRooms {
  LoadedRooms() {
    // Files are numbered from 1 without gaps; the first missing one ends the loading. The corners
    // fall at x = 2.23, 38.23, 74.23.
    while (const auto text = Assets().Read(fmt::format("rooms/{}.json", all.size() + 1))) {
      const Vec2 origin = kFirstCorner + Vec2{kRoomPitch * static_cast<float>(all.size()), 0};
      all.emplace_back(json::Parse<RoomLayout>(*text)).origin = origin;
    }
  }
  std::vector<RoomLayout> all;
};

}  // namespace

const std::vector<RoomLayout>& Rooms() { return WorldState<LoadedRooms>().all; }

Vec2 Flat(const RoomPoint& point) { return {Part(point, 0), Part(point, 1)}; }

// {200, 0} goes to {200, -100} and {0, 200} to {-200, -100}; Unproject undoes this.
Vec2 Project(Vec2 floorPoint) { return {floorPoint.x - floorPoint.y, -(floorPoint.x + floorPoint.y) / 2}; }

Vec2 Project(const RoomPoint& point) { return Project(Flat(point)) + Vec2{0, Part(point, 2)}; }

Vec2 Unproject(Vec2 canvasPoint) { return {canvasPoint.x / 2 - canvasPoint.y, -canvasPoint.x / 2 - canvasPoint.y}; }

int Placement::SortingOrder(bool isScenery) const {
  if (Stands()) return stage_order::kStanding;
  const auto index = static_cast<int>(std::ranges::find(kLayers, layer) - std::begin(kLayers));
  // Furniture lies just over scenery of the same layer: on "wall", index 2, scenery adds 4 and a
  // piece 5.
  return stage_order::kFirstLayer + 2 * index + (isScenery ? 0 : 1);
}

std::vector<Vec2> Placement::Origins() const {
  // An empty repeat still gives one copy.
  const Vec2 counts = glm::max(Flat(repeat), Vec2{1});
  std::vector<Vec2> origins;
  for (float x = 0; x < counts.x; ++x)
    for (float y = 0; y < counts.y; ++y) origins.push_back(Project(at) + Project(Vec2{x, y} * Flat(step)));
  return origins;
}

Vec2 RoomLayout::ToWorld(const RoomPoint& point) const { return origin + Project(point) / kCanvasUnitsPerWorldUnit; }

bool RoomLayout::IsFree(Vec2 world) const {
  const Vec2 point = Unproject((world - origin) * kCanvasUnitsPerWorldUnit);
  // The floor shrinks on each side by the same 40 units by which Blocks widens the furniture.
  if (!Rect{Vec2{kElbowRoom}, Flat(floor) - kElbowRoom}.Contains(point) || Blocks(scenery, point)) return false;
  return std::ranges::none_of(pieces, [point](const PieceLayout& piece) { return Blocks(piece.placements, point); });
}

}  // namespace tavora
