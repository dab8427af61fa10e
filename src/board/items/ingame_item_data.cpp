#include "board/items/ingame_item_data.h"

#include "engine/core/random.h"

namespace tavora {

IngameItemData::IngameItemData() : InstanceID(Rng().Guid()) {}

IngameItemData::IngameItemData(std::string id, tavora::Point point) : IngameItemData() {
  ID = std::move(id);
  Point = point;
}

}  // namespace tavora
