// Board model construction, grid set-up, tile names and the no-op object seam.
#include "board/board_model.h"

namespace board {

// Sets a board's grids to their starting values and converts between a cell and the tile name that
// carries it. AllocateGrids zeroes all three grids, so ResetTileGrid must come after it for empty
// tile cells to hold -1. TileName and ParseTileName share the field order index, x, y.
core::Vec3 BoardObjects::TilePosition(const BoardModel& board, int t) {
  return BoardModel::HasTileSlot(t) ? board.childCubeObjOrgPos[t] : core::Vec3(0.0f);
}

BoardObjects& BoardObjects::None() {
  static BoardObjects none;
  return none;
}

BoardModel::BoardModel(BoardState& g, core::Random& rng) : g_(g), rng_(rng) {}

void BoardModel::AllocateGrids() {
  auto& mc = g_.Board;
  for (Grid* grid : {&mc.tiles, &mc.layout, &mc.kinds})
    for (auto& column : *grid) column.fill(0);
}

void BoardModel::CleanMem() {
  for (int x = 0; x <= 17; ++x)
    for (int y = 0; y <= 17; ++y) g_.Board.kinds[x][y] = 0;
}

void BoardModel::ResetTileGrid() {
  for (auto& column : g_.Board.tiles) column.fill(-1);
}

std::string BoardModel::TileName(int t, int x, int y) {
  return "MJ:" + std::to_string(t) + ":" + std::to_string(x) + ":" + std::to_string(y);
}

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One or two digits starting at pos; false if there is no digit there.
bool ReadCoordinate(const std::string& s, size_t pos, int& out) {
  if (pos >= s.size() || !IsDigit(s[pos])) return false;
  out = s[pos] - '0';
  // At most two digits are taken, so "123" reads as 12 and the rest is ignored.
  if (pos + 1 < s.size() && IsDigit(s[pos + 1])) out = 10 * out + (s[pos + 1] - '0');
  return true;
}
}  // namespace

// "MJ:7:12:3" gives x 12 and y 3; the tile index between the first two colons is not checked.
bool BoardModel::ParseTileName(const std::string& name, int& x, int& y) {
  const size_t p1 = name.find(':');
  if (p1 == std::string::npos) return false;
  const size_t p2 = name.find(':', p1 + 1);
  if (p2 == std::string::npos) return false;
  const size_t p3 = name.find(':', p2 + 1);
  if (p3 == std::string::npos) return false;
  // Parsed into locals so that x and y stay untouched when either coordinate fails.
  int rx = 0, ry = 0;
  if (!ReadCoordinate(name, p2 + 1, rx) || !ReadCoordinate(name, p3 + 1, ry)) return false;
  x = rx;
  y = ry;
  return true;
}

}  // namespace board
