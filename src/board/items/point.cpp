/*
 * Reads a cell's name such as "3_5" into X 3 and Y 5, and formats a point as text like
 * "Point(3,5)", which the constructor cannot read back.
 */
#include "board/items/point.h"

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace tavora {

Point::Point(const std::string& name) {
  const auto parts = Split(name, '_');
  X = ParseNumber<int>(parts.at(0)).value();
  Y = ParseNumber<int>(parts.at(1)).value();
}

std::string Point::ToString() const { return fmt::format("Point({0},{1})", X, Y); }

}  // namespace tavora
