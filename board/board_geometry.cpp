// Cell to world position, and the screen-dependent board offset.
#include "board/board_model.h"
#include "platform/core/log.h"

namespace board {

float BoardModel::CaleLocPointX(int rex) const {
  const int maxX = g_.MakeCube.DefMaxX;
  // Centres columns 1..DefMaxX-1 on x = 0 for either parity.
  const float half = (maxX % 2 != 0) ? 0.5f : 1.0f;
  return MasterStepX * (static_cast<float>(rex - 1 - maxX / 2) + half);
}

float BoardModel::CaleLocPointY(int rey) const {
  const int maxY = g_.MakeCube.DefMaxY;
  return ScreenOffsetY + MasterStepY * (static_cast<float>(rey - 1 - maxY / 2) + 0.85f);
}

core::Vec3 BoardModel::CellPosition(int x, int y, float height) const {
  return {CaleLocPointX(x), height, CaleLocPointY(y)};
}

void BoardModel::ComputeScreenOffset(int screenW, int screenH) {
  if (screenW <= 0 || screenH <= 0) {
    core::Log("Screen size " + std::to_string(screenW) + "x" + std::to_string(screenH) +
              " unusable: board placed as on a 9:16 screen");
    screenW = 9;
    screenH = 16;
  }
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
