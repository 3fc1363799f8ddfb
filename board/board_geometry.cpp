// Cell to world position, and the screen-dependent board offset.
#include "board/board_model.h"
#include "engine/core/log.h"

namespace board {

// Maps grid cells to world x and z, and turns a path's two corner cells into points to draw.
// Column, cell and track positions all rest on ColumnX and RowZ, and RowZ adds ScreenOffsetY, so
// ComputeScreenOffset has to run before positions are taken; those already stored do not follow a
// later change.
float BoardModel::ColumnX(int rex) const {
  const int maxX = g_.Board.maxX;
  // Centres columns 1..maxX-1 on x = 0 for either parity.
  const float half = (maxX % 2 != 0) ? 0.5f : 1.0f;
  return MasterStepX * (static_cast<float>(rex - 1 - maxX / 2) + half);
}

// Has no parity correction, unlike ColumnX: with maxY 9, rows 1 and 8 lie at -3.15 and 3.85 steps
// before the offset.
float BoardModel::RowZ(int rey) const {
  const int maxY = g_.Board.maxY;
  return ScreenOffsetY + MasterStepY * (static_cast<float>(rey - 1 - maxY / 2) + 0.85f);
}

core::Vec3 BoardModel::CellPosition(int x, int y, float height) const {
  return {ColumnX(x), height, RowZ(y)};
}

void BoardModel::ComputeScreenOffset(int screenW, int screenH) {
  if (screenW <= 0 || screenH <= 0) {
    core::Log("Screen size " + std::to_string(screenW) + "x" + std::to_string(screenH) +
              " unusable: board placed as on a 9:16 screen");
    screenW = 9;
    screenH = 16;
  }
  // Integer division would give 0 for any portrait screen. 9:16 gives 0.5625, hence offset 0.15.
  RateWH = static_cast<float>(screenW) / static_cast<float>(screenH);
  if (RateWH >= 0.74f)
    ScreenOffsetY = -0.015f;
  else if (RateWH >= 0.63f)
    ScreenOffsetY = 0.03f;
  else if (RateWH >= 0.62f)
    ScreenOffsetY = 0.1f;
  else if (RateWH >= 0.51f)
    ScreenOffsetY = 0.15f;
  else
    ScreenOffsetY = 0.2f;
}

}  // namespace board

namespace board {

void BoardModel::SetTrackPoints(const Path& path, int& count, core::Vec3& p0, core::Vec3& p1) const {
  if (!path.turns) {
    count = 0;
    return;
  }
  count = 2;
  const int maxX = g_.Board.maxX;
  // A segment along a ring column is drawn a little inside it.
  auto ringShift = [&](int x) {
    // Only a segment that stays in one column is shifted; with maxX 9, column 0 moves from -4.5 to
    // -4.2 steps.
    if (path.p.x != path.q.x) return 0.0f;
    if (x == 0) return 0.3f * MasterStepX;
    if (x == maxX) return -0.3f * MasterStepX;
    return 0.0f;
  };
  p0 = {ColumnX(path.p.x) + ringShift(path.p.x), 0.0f, RowZ(path.p.y)};
  p1 = {ColumnX(path.q.x) + ringShift(path.q.x), 0.0f, RowZ(path.q.y)};
}

int BoardModel::TracePath(Cell first, Cell second) {
  const Path path = g_.Board.FindPath(first, second);
  SetTrackPoints(path, TrackPosCount, TrackPos0, TrackPos1);
  return static_cast<int>(path.join);
}

}  // namespace board
