// A cell of the board, as others see it.
#pragma once

#include "board/items/iitem.h"

namespace tavora {

struct IHolder : virtual Tracked {
  virtual Point GetPoint() = 0;
  /// Also true for the home of the item being dragged.
  virtual bool IsEmptyHolder() = 0;
  virtual IItem* GetIItem() const = 0;
  /// Null without an occupant.
  virtual ItemRecord GetChildIngameItemData() const = 0;
  /// Null clears the cell.
  virtual void SetIItem(IItem* item) = 0;
  /// Its only child is the occupant's view.
  virtual Node& GetTransform() const = 0;
};

}  // namespace tavora
