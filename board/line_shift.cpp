// Closing up a line after a cell is emptied: the cells behind it move one step
// towards it, their tiles aimed at their new places for the settle movement.
//
// Every move copies the tile and kind codes of the source cell, so the far end of
// the line takes over what lies just outside it (normally a free ring cell).
// Obstacle codes move like any content; their objects stay where they are.
// A line given outside the grid is refused with a log line.
#include <algorithm>

#include "board/board_model.h"
#include "engine/core/log.h"

namespace board {

bool BoardModel::RefuseShift(const char* op, int x, int y) const {
  if (IsInGrid(x, y)) return false;
  core::Log(std::string(op) + ": cell (" + std::to_string(x) + ", " + std::to_string(y) +
            ") is outside the board, nothing shifted");
  return true;
}

bool BoardModel::ShiftCell(int dstX, int dstY, int srcX, int srcY, BoardObjects& objs, bool setVisibility) {
  const int t = g_.Board.MoveCell({dstX, dstY}, {srcX, srcY});
  return AimTile(t, {dstX, dstY}, objs, setVisibility);
}

bool BoardModel::AimTile(int t, Cell dst, BoardObjects& objs, bool setVisibility) {
  if (!IsTile(t) || !HasTileSlot(t)) return false;
  childCubeObjNewPos[t] = CellPosition(dst.x, dst.y);
  childCubeObjOrgPos[t] = objs.TilePosition(*this, t);
  childCubeObjDistance[t] = glm::distance(childCubeObjOrgPos[t], childCubeObjNewPos[t]);
  objs.OnTileShifted(t, dst.x, dst.y, setVisibility, dst.y < g_.Board.maxY);
  return true;
}

bool BoardModel::SlideFallen(const std::vector<Move>& moved, BoardObjects& objs) {
  bool any = false;
  for (const Move& m : moved) {
    const int t = IsInGrid(m.to.x, m.to.y) ? g_.Board.tiles[m.to.x][m.to.y] : -1;
    if (!AimTile(t, m.to, objs, false)) continue;
    // The drop's slower speed factors would leave a tile short of its cell when
    // the shift's 0.5 s run out; at 2 every fallen tile lands as they end.
    childCubeObjSpeed[t] = kShiftSpeed;
    any = true;
  }
  if (any) {
    MoveTime = kShiftTime;
    BusyTime = std::max(BusyTime, 0.3f);
  }
  return any;
}

void BoardModel::ShiftDownLineStartup(int rex, int rey, BoardObjects& objs) {
  if (rey >= maxY || RefuseShift("ShiftDownLineStartup", rex, rey)) return;
  const int top = std::min(maxY, kGridSize - 1);
  for (int y = rey; y < top; ++y) {
    if (ShiftCell(rex, y, rex, y + 1, objs, true)) {
      MoveTime = 0.5f;
      BusyTime = 0.3f;
    }
  }
}

void BoardModel::ShiftUpLineStartup(int rex, int rey, BoardObjects& objs) {
  if (rey < 1 || RefuseShift("ShiftUpLineStartup", rex, rey)) return;
  for (int y = rey; y >= 1; --y) {
    if (ShiftCell(rex, y, rex, y - 1, objs, false)) {
      MoveTime = 0.5f;
      BusyTime = 0.3f;
    }
  }
}

void BoardModel::ShiftLeftLineStartup(int rex, int rey, BoardObjects& objs) {
  if (RefuseShift("ShiftLeftLineStartup", rex, rey)) return;
  const int right = std::min(g_.Board.maxX, kGridSize - 1);
  for (int x = rex; x < right; ++x) {
    if (ShiftCell(x, rey, x + 1, rey, objs, false)) {
      MoveTime = 0.5f;
      BusyTime = 0.3f;
    }
  }
}

void BoardModel::ShiftRightLineStartup(int rex, int rey, BoardObjects& objs) {
  if (rex < 1 || RefuseShift("ShiftRightLineStartup", rex, rey)) return;
  for (int x = rex; x >= 1; --x) {
    if (ShiftCell(x, rey, x - 1, rey, objs, false)) {
      MoveTime = 0.5f;
      BusyTime = 0.3f;
    }
  }
}

void BoardModel::ShiftDownStartup(int rei, BoardObjects& objs) {
  core::Log("ShiftDownStartup ok" + std::to_string(rei));
  if (RefuseShift("ShiftDownStartup", 0, rei)) return;
  auto& mc = g_.Board;
  const int cols = std::min(mc.maxX, kGridSize);
  const int top = std::min(maxY, kGridSize - 1);
  bool moved = false;
  for (int x = 0; x < cols; ++x) {
    for (int y = rei; y < top; ++y) moved |= ShiftCell(x, y, x, y + 1, objs, false);
    mc.tiles[x][top] = -1;
  }
  if (BusyTime < 0.1f) BusyTime = 0.1f;
  if (moved) {
    MoveTime = 0.5f;
    BusyTime = 0.3f;
  }
  for (int x = 0; x < cols; ++x) {
    for (int y = 0; y < top; ++y) {
      const int t = mc.tiles[x][y];
      if (!IsTile(t) || !HasTileSlot(t)) continue;
      if (y < mc.maxY && objs.TileRotationX(t) < 100.0f) {
        // Not turned yet: the flip animation turns it and a recount follows.
        BusyTime = 0.85f;
        StartCheckEnPairAmountTime = 0.55f;
        childCubeObjRotateTime[t] = 0.5f;
      } else if (y < mc.maxY) {
        objs.OnTileRotationSet(t, {270.0f, 180.0f, 0.0f});
      } else {
        objs.OnTileRotationSet(t, {90.0f, 180.0f, 0.0f});
      }
    }
  }
}

int BoardModel::CheckHLineEmpty() const {
  const auto& mc = g_.Board;
  const int rows = std::min(mc.maxY, kGridSize);
  const int cols = std::min(mc.maxX, kGridSize);
  for (int y = 1; y < rows; ++y) {
    bool empty = true;
    for (int x = 1; x < cols && empty; ++x) empty = !IsBlocked(x, y);
    if (empty) return y;
  }
  return -1;
}

}  // namespace board
