// The connection rule: two cells are joined by at most three straight segments
// through free cells of the layout and its ring.
//
// Which reading the code keeps: the search is the game's scan, not a shortest
// path. From the first cell A it runs straight right, left, up, down (in that
// order, nearest cell first); every free cell P on those runs is handed to
// CheckCard2Line, which runs the same four ways from the second cell B looking
// for a Q in P's column (on B's sideways runs) or P's row (on B's upright runs)
// with P-Q free. The first P, Q found decides the recorded points, so a pair in
// one column is recorded as a detour to the right when one exists, and cells two
// apart in a line are recorded through the cell next to A with Q = P.
// Two quirks of the rule are kept: on upward runs the cell on row DefMaxY is
// taken as free without looking, and a P-Q segment lying on row DefMaxY is
// accepted even when blocked. Row DefMaxY is the empty ring in every real board,
// so neither changes an answer there.
// Cells outside the search area are refused (result 0), never read.
#include <algorithm>
#include <cstdlib>

#include "board/board_model.h"
#include "platform/core/log.h"

namespace board {

namespace {
struct Step {
  int dx, dy;
};
constexpr Step kRuns[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};  // right, left, up, down
}  // namespace

bool BoardModel::IsInsideSearchArea(int x, int y) const {
  const auto& mc = g_.MakeCube;
  return IsInGrid(x, y) && x <= mc.DefMaxX && y <= mc.DefMaxY;
}

int BoardModel::CaleMatch(int sel2Y, int sel2X, int sel1Y, int sel1X) {
  TrackPosCount = 0;
  if (!IsInsideSearchArea(sel1X, sel1Y) || !IsInsideSearchArea(sel2X, sel2Y)) {
    core::Log("CaleMatch: cell (" + std::to_string(sel1X) + ", " + std::to_string(sel1Y) + ") or (" +
              std::to_string(sel2X) + ", " + std::to_string(sel2Y) + ") is outside the board");
    return 0;
  }
  if (std::abs(sel2Y - sel1Y) + std::abs(sel2X - sel1X) == 1) return 2;

  const int topRow = g_.MakeCube.DefMaxY;
  for (const Step& s : kRuns) {
    for (int x = sel1X + s.dx, y = sel1Y + s.dy; IsInsideSearchArea(x, y); x += s.dx, y += s.dy) {
      if (x == sel2X && y == sel2Y) return 1;
      if (!(s.dy == 1 && y == topRow) && IsBlocked(x, y)) break;
      if (CheckCard2Line(sel2Y, sel2X, y, x)) return 1;
    }
  }
  return 0;
}

bool BoardModel::CheckCard2Line(int sel2Y, int sel2X, int y1, int x1) {
  if (!IsInsideSearchArea(sel2X, sel2Y) || !IsInsideSearchArea(x1, y1)) return false;
  const int topRow = g_.MakeCube.DefMaxY;
  for (const Step& s : kRuns) {
    for (int x = sel2X + s.dx, y = sel2Y + s.dy; IsInsideSearchArea(x, y); x += s.dx, y += s.dy) {
      if (!(s.dy == 1 && y == topRow) && IsBlocked(x, y)) break;
      if (s.dx != 0) {
        if (x == x1 && CheckSamedLineX(sel2Y, x1, y1, x1)) return true;
      } else if (y == y1 && CheckSamedLineY(y1, sel2X, y1, x1)) {
        return true;
      }
    }
  }
  return false;
}

bool BoardModel::CheckSamedLineX(int y2, int x2, int y1, int x1) {
  const int lo = std::min(y1, y2), hi = std::max(y1, y2);
  if (!IsInGrid(x1, lo) || !IsInGrid(x1, hi)) return false;
  for (int y = lo; y <= hi; ++y)
    if (IsBlocked(x1, y)) return false;
  CaleTrackPoint(y2, x2, y1, x1);
  return true;
}

bool BoardModel::CheckSamedLineY(int y2, int x2, int y1, int x1) {
  const int lo = std::min(x1, x2), hi = std::max(x1, x2);
  if (!IsInGrid(lo, y1) || !IsInGrid(hi, y1)) return false;
  bool clear = true;
  for (int x = lo; x <= hi && clear; ++x) clear = !IsBlocked(x, y1);
  if (!clear && y1 != g_.MakeCube.DefMaxY) return false;
  CaleTrackPoint(y2, x2, y1, x1);
  return true;
}

void BoardModel::CaleTrackPoint(int y2, int x2, int y1, int x1) {
  TrackPosCount = 2;
  const int maxX = g_.MakeCube.DefMaxX;
  // A segment along a ring column is drawn a little inside it.
  auto ringShift = [&](int x) {
    if (x1 != x2) return 0.0f;
    if (x == 0) return 0.3f * MasterStepX;
    if (x == maxX) return -0.3f * MasterStepX;
    return 0.0f;
  };
  TrackPos0 = {CaleLocPointX(x1) + ringShift(x1), 0.0f, CaleLocPointY(y1)};
  TrackPos1 = {CaleLocPointX(x2) + ringShift(x2), 0.0f, CaleLocPointY(y2)};
}

}  // namespace board
