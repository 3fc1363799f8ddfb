// Tile objects following the model: the deal's drop, the settle movement and the moves of the line shifts.
#include <algorithm>

#include "board_view/board_component.h"
#include "engine/runtime/runtime.h"

namespace board_view {

// A null object is accepted, so callers can pass an empty slot's object straight in.
void BoardComponent::MoveTowards(rt::Object* obj, core::Vec3 target, float maxStep) {
  if (obj) obj->SetPosition(core::MoveTowards(obj->position(), target, maxStep));
}

void BoardComponent::OnTilePlaced(int t, int x, int y, core::Vec3 pos, bool visible) {
  rt::Object* tile = TileObject(t);
  if (!tile) return;
  tile->SetPosition(pos);
  tile->SetName(board::BoardModel::TileName(t, x, y));
  tile->SetActive(visible);
  tile->SetEulerAngles({0, 0, 0});
}

// Only the name and, on request, the visibility change here; the object itself slides later in
// MoveRandom, toward childCubeObjNewPos.
void BoardComponent::OnTileShifted(int t, int x, int y, bool setVisibility, bool visible) {
  rt::Object* tile = TileObject(t);
  if (!tile) return;
  tile->SetName(board::BoardModel::TileName(t, x, y));
  if (setVisibility) tile->SetActive(visible);
}

// Reports where the object stands now, even in mid-slide; a slot with no object falls back to the
// base class's answer.
core::Vec3 BoardComponent::TilePosition(const board::BoardModel& model, int t) {
  if (rt::Object* tile = TileObject(t)) return tile->position();
  return BoardObjects::TilePosition(model, t);
}

float BoardComponent::TileRotationX(int t) {
  rt::Object* tile = TileObject(t);
  return tile ? tile->eulerAngles().x : 0.0f;
}

void BoardComponent::OnTileRotationSet(int t, core::Vec3 euler) {
  if (rt::Object* tile = TileObject(t)) tile->SetEulerAngles(euler);
}

void BoardComponent::ForEachTileCell(const std::function<void(int x, int y, int t)>& fn) const {
  const auto& mc = board.State().Board;
  const int rows = std::min(board.maxY, board::kGridSize);
  const int cols = std::min(mc.maxX, board::kGridSize);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < cols; ++x) {
      const int t = mc.tiles[x][y];
      // Callbacks index per-tile arrays with t, so values without a slot must be dropped here.
      if (board::BoardModel::IsTile(t) && board::BoardModel::HasTileSlot(t)) fn(x, y, t);
    }
}

void BoardComponent::MoveRandom() {
  if (board.MoveTime <= 0) return;
  const float dt = runtime().deltaTime();
  board.MoveTime -= dt;
  // The tiles share a parent that none of them moves: its matrices are worked out once.
  const rt::Object* parent = nullptr;
  core::Mat4 toWorld, toParent;
  ForEachTileCell([&](int, int, int t) {
    // The tile covers childCubeObjDistance in 1 / speed seconds: distance 2 at speed 4 moves 8
    // units a second, or 0.08 in a 0.01 s frame.
    const float step = board.childCubeObjDistance[t] * board.childCubeObjSpeed[t] * dt;
    rt::Object* tile = TileObject(t);
    if (tile && tile->parent()) {
      // A tile under another parent refreshes both matrices, so the sharing only saves work and
      // the result does not depend on it.
      if (tile->parent() != parent) {
        parent = tile->parent();
        toWorld = parent->localToWorld();
        toParent = glm::inverse(toWorld);
      }
      // Targets are world positions: the tile's position is taken to world space, stepped there
      // and converted back.
      tile->SetPositionUnder(core::MoveTowards(tile->PositionUnder(toWorld), board.childCubeObjNewPos[t], step), toParent);
    } else {
      MoveTowards(tile, board.childCubeObjNewPos[t], step);
    }
    board.childCubeObjOrgPos[t] = board.childCubeObjNewPos[t];
  });
  // Runs once per movement, in the frame where MoveTime runs out, since later frames return at the
  // top.
  if (board.MoveTime <= 0) FixedAllObject();
}

void BoardComponent::FixedAllObject() {
  ForEachTileCell([&](int, int, int t) { board.childCubeObjOrgPos[t] = board.childCubeObjNewPos[t]; });
  auto& ready = round.ReadyRunFlag;
  if (!ready) ready = true;
}

}  // namespace board_view
