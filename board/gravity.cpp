// Falling tiles: after a pair is taken, each line segment that held one of its
// cells closes up towards the gravity side.
//
// Which reading the code keeps: the segment is the run of cells of the layout's
// column (gravity down or up) or row (left or right) through the emptied cell,
// bounded by the nearest obstacles or the edge of the board (rows 1..maxY-1,
// columns 1..maxX-1). Its tiles keep their order and move up against the
// gravity side; the free cells end at the far end. Obstacles never move and no
// tile passes one. A cell outside the layout inside the segment is a cell like
// any other, as it is for the path search.
#include <string>
#include <vector>

#include "board/board.h"

namespace board {
namespace {
constexpr const char* kGravityNames[] = {"none", "down", "up", "left", "right"};
}  // namespace

const char* GravityName(Gravity g) {
  const int i = static_cast<int>(g);
  return i >= 0 && i < 5 ? kGravityNames[i] : "none";
}

bool ParseGravity(const std::string& name, Gravity* out) {
  for (int i = 0; i < 5; ++i)
    if (name == kGravityNames[i]) {
      *out = static_cast<Gravity>(i);
      return true;
    }
  return false;
}

void Board::Fall(Cell c, std::vector<Move>& moved) {
  if (gravity == Gravity::None || !IsInGrid(c.x, c.y)) return;
  const bool upright = gravity == Gravity::Down || gravity == Gravity::Up;
  // Steps from the gravity side into the line.
  const int step = (gravity == Gravity::Down || gravity == Gravity::Left) ? 1 : -1;
  const int last = upright ? maxY - 1 : maxX - 1;
  auto at = [&](int i) { return upright ? Cell{c.x, i} : Cell{i, c.y}; };
  auto obstacle = [&](int i) {
    const Cell p = at(i);
    return tiles[p.x][p.y] > 1000;
  };
  const int here = upright ? c.y : c.x;
  if (here < 1 || here > last || last >= kGridSize || obstacle(here)) return;
  // The segment [lo, hi] around `here`.
  int lo = here, hi = here;
  while (lo > 1 && !obstacle(lo - 1)) --lo;
  while (hi < last && !obstacle(hi + 1)) ++hi;
  const int start = step > 0 ? lo : hi, end = step > 0 ? hi : lo;
  int to = start;
  for (int i = start; i != end + step; i += step) {
    const Cell from = at(i);
    if (!IsTile(tiles[from.x][from.y])) continue;
    if (i != to) {
      const Cell dst = at(to);
      MoveCell(dst, from);
      Free(from);
      moved.push_back({from, dst});
    }
    to += step;
  }
}

}  // namespace board
