// A cell of the board.
#pragma once

#include <string>

#include "engine/io/json.h"

namespace tavora {

/// X is the column from the left, Y the row from the bottom.
struct Point {
  static constexpr int kColumns = 9, kRows = 7;

  int X = 0;
  int Y = 0;
  JSON_FIELDS(X, Y)

  constexpr Point() = default;
  constexpr Point(int x, int y) : X(x), Y(y) {}
  constexpr explicit Point(int index) : X(index / kRows), Y(index % kRows) {}
  /// From a cell's name, such as "3_5". Throws for any other text.
  explicit Point(const std::string& name);

  bool IsOnBoard() const { return X >= 0 && X < kColumns && Y >= 0 && Y < kRows; }
  int ToArrayIndex() const { return X * kRows + Y; }
  std::string ToString() const;
  bool operator==(const Point&) const = default;
};

/// Where an item is while it is stored.
inline constexpr Point kInventoryPoint{999, 999};

}  // namespace tavora
