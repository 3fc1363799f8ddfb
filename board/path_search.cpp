// The connection rule: two cells are joined by at most three straight segments
// through free cells of the layout and its ring.
//
// Which reading the code keeps: the search is the game's scan, not a shortest
// path. From the first cell A it runs straight right, left, up, down (in that
// order, nearest cell first); every free cell P on those runs is handed to the
// second leg, which runs the same four ways from the second cell B looking for a
// Q in P's column (on B's sideways runs) or P's row (on B's upright runs) with
// P-Q free. The first P, Q found decides the recorded points, so a pair in one
// column is recorded as a detour to the right when one exists, and cells two
// apart in a line are recorded through the cell next to A with Q = P.
// Two quirks of the rule are kept: on upward runs the cell on row maxY is taken
// as free without looking, and a P-Q segment lying on row maxY is accepted even
// when blocked. Row maxY is the empty ring in every real board, so neither
// changes an answer there.
// Cells outside the search area are refused, never read.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "board/board.h"
#include "engine/core/log.h"

namespace board {

namespace {
struct Step {
  int dx, dy;
};
constexpr Step kRuns[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};  // right, left, up, down

std::string CellText(Cell c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }
}  // namespace

Path Board::FindPath(Cell a, Cell b) const {
  Path out;
  if (!IsInsideSearchArea(a.x, a.y) || !IsInsideSearchArea(b.x, b.y)) {
    core::Log("CaleMatch: cell " + CellText(a) + " or " + CellText(b) + " is outside the board");
    return out;
  }
  if (std::abs(b.y - a.y) + std::abs(b.x - a.x) == 1) {
    out.join = Join::Neighbours;
    return out;
  }
  for (const Step& s : kRuns) {
    for (Cell p{a.x + s.dx, a.y + s.dy}; IsInsideSearchArea(p.x, p.y); p.x += s.dx, p.y += s.dy) {
      if (p == b) {
        out.join = Join::Joined;
        return out;
      }
      if (!(s.dy == 1 && p.y == maxY) && IsBlocked(p.x, p.y)) break;
      if (SecondLeg(b, p, out)) return out;
    }
  }
  return out;
}

bool Board::SecondLeg(Cell b, Cell p, Path& out) const {
  auto found = [&](Cell q) {
    out = {Join::Joined, true, p, q};
    return true;
  };
  for (const Step& s : kRuns) {
    for (int x = b.x + s.dx, y = b.y + s.dy; IsInsideSearchArea(x, y); x += s.dx, y += s.dy) {
      if (!(s.dy == 1 && y == maxY) && IsBlocked(x, y)) break;
      if (s.dx != 0) {
        if (x != p.x) continue;
        // P's column from P to B's row.
        const int lo = std::min(p.y, b.y), hi = std::max(p.y, b.y);
        bool clear = true;
        for (int cy = lo; cy <= hi && clear; ++cy) clear = !IsBlocked(p.x, cy);
        if (clear) return found({p.x, b.y});
      } else if (y == p.y) {
        // P's row from P to B's column.
        const int lo = std::min(p.x, b.x), hi = std::max(p.x, b.x);
        bool clear = true;
        for (int cx = lo; cx <= hi && clear; ++cx) clear = !IsBlocked(cx, p.y);
        if (clear || p.y == maxY) return found({b.x, p.y});
      }
    }
  }
  return false;
}

}  // namespace board
