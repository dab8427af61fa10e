// What a sensible player would do next on the board. It reads the game and changes nothing.
#pragma once

#include <map>
#include <optional>

#include "board/items/ingame_item_data.h"
#include "foundation/data/game_data.h"

namespace tavora {

struct BoardMove {
  enum Kind { Merge, Use, OpenChest, Discard, TakeFromQueue, AwaitRecharge };

  Kind kind;
  ItemRecord item = nullptr;
  /// What a merge drops the item on.
  ItemRecord partner = nullptr;
  /// How often a source is tapped.
  int times = 1;
};

class BoardPlan {
 public:
  BoardPlan();

  /// None when only more energy would help.
  std::optional<BoardMove> NextMove() const;

 private:
  using Choice = std::optional<BoardMove>;

  bool SetAside(const std::string& id);
  bool IsWorthGrowing(const ItemDataBase& item) const;
  Choice Merge(bool anything) const;
  Choice UseConsumable(bool anything) const;
  Choice Discard(bool anything) const;
  Choice MakeRoom() const;
  Choice EmptyBox() const;
  Choice Produce() const;
  BoardMove Drops(const ItemRecord& source) const;

  /// The free items that no order has a claim on, lowest level first.
  ItemRecords spare;
  ItemRecords cobwebbed;
  /// The chains that the main orders still lack an item of, first order first, and the highest level lacking in each.
  std::vector<int> lackingChains;
  std::map<int, int> lackingLevel;
  int room = 0;
  bool hasEnergy = false;
};

}  // namespace tavora
