// Not reached in play yet: the flip of all tiles, a wave turning them toward the viewer column by column, and a turn away.
//
// Nothing in the game starts a flip; a caller that does must call the update of
// its direction every frame. Only the first FlipTiles tile indices are turned.
#include "board_view/board_component.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace board_view {
namespace {
const core::Vec3 kForeground{270, 0, 0};
const core::Vec3 kBackground{0, 180, 0};
constexpr float kTurnTime = 0.5f;
}  // namespace

void BoardComponent::StartToForground() {
  ForEachTileCell([&](int x, int, int t) { board.childCubeObjDelayTime[t] = 0.1f * x; });
}

void BoardComponent::StartToBackground() {
  ForEachTileCell([&](int, int, int t) { board.childCubeObjDelayBackTime[t] = 0.01f; });
}

void BoardComponent::UpdateRotateToForGround(float dtime) {
  auto& ready = round.ReadyRunFlag;
  auto& delay = board.childCubeObjDelayTime;
  auto& turn = board.childCubeObjRotateTime;
  for (int i = 0; i < FlipTiles; ++i) {
    if (delay[i] <= 0) continue;
    delay[i] -= dtime;
    if (delay[i] > 0) continue;
    turn[i] = kTurnTime;
    // The start sound once, for the first tile that turns before the clock runs.
    if (!ready && !SoundBusy) {
      SoundBusy = true;
      pendingClip = AudioStart;
    }
  }
  const float rate = 150.0f * runtime().deltaTime();
  for (int i = 0; i < FlipTiles; ++i) {
    if (turn[i] <= 0) continue;
    turn[i] -= dtime;
    rt::Object* tile = TileObject(i);
    if (turn[i] <= 0) {
      if (tile) tile->SetEulerAngles(kForeground);
      ready = true;
      continue;
    }
    const float ax = tile ? tile->eulerAngles().x : 0.0f;
    if (ax > 270 || ax < 91) {
      if (tile) tile->Rotate({-1, 0, 0}, rate);
      AllObjRotateTime = 0.5f;
    } else {
      turn[i] = -1;
      if (tile) tile->SetEulerAngles(kForeground);
    }
  }
}

void BoardComponent::UpdateRotateToBackGround(float dtime) {
  auto& delay = board.childCubeObjDelayBackTime;
  auto& turn = board.childCubeObjRotateBackTime;
  for (int i = 0; i < FlipTiles; ++i) {
    if (delay[i] <= 0) continue;
    delay[i] -= dtime;
    if (delay[i] <= 0) turn[i] = kTurnTime;
  }
  const float rate = 200.0f * runtime().deltaTime();
  for (int i = 0; i < FlipTiles; ++i) {
    if (turn[i] <= 0) continue;
    turn[i] -= dtime;
    rt::Object* tile = TileObject(i);
    if (turn[i] <= 0) {
      if (tile) tile->SetEulerAngles(kBackground);
    } else {
      core::Log("UpdateRotateToBackGround " + std::to_string(i));
      if (tile) tile->Rotate({1, 0, 0}, rate);
    }
  }
}

}  // namespace board_view
