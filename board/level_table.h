// The layout strings of the game's eighteen boards.
#pragma once
#include <array>
#include <string_view>

namespace board {

// One character per cell, rows joined by '-', the first row the top one, ending
// in "-z": '.' a tile cell, 'x' an open cell, 's' an obstacle.
struct LevelTable {
  static const std::array<std::string_view, 1> TabDefAE0;  // Easy, 7 by 8
  static const std::array<std::string_view, 1> TabDefAH0;  // Hard, 9 by 10
  static const std::array<std::string_view, 16> TabDefR0;  // "R-1" .. "R-16"
};

}  // namespace board
