// Where the play camera stands: steep and far enough that the far row keeps most of its width, and
// as near as the screen allows, so the board fills the room between the HUD bars at any shape.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "board/board_model.h"
#include "board/board_state.h"
#include "content/scenes/board_art.h"
#include "content/scenes/play_camera.h"
#include "screens/play/play_controller.h"
#include "engine/runtime/camera.h"

namespace content {
namespace {

// Room left around the board: the sides, under the top bar (hint arrows float above the top row) and
// over the bottom bar, as shares of the room.
constexpr float kSideMargin = 0.02f, kTopMargin = 0.04f, kBottomMargin = 0.02f;
// The far row's width against the near row's the camera never goes below: nearer than this and the
// far faces look squashed.
constexpr float kFarRowWidth = 0.86f;

// The corners of the 9 x 10 board's corner tiles at this screen, on the ground and at tile height. The Easy
// board is framed by the same camera: its narrower field of view makes up for its fewer cells.
std::vector<core::Vec3> BoardCorners(int screenW, int screenH) {
  auto state = std::make_unique<board::BoardState>();
  state->Board.maxX = 10;
  state->Board.maxY = 11;
  core::Random rng;
  board::BoardModel model(*state, rng);
  model.ComputeScreenOffset(screenW, screenH);
  std::vector<core::Vec3> pts;
  for (int x : {1, 9})
    for (int y : {1, 10})
      for (float dx : {-0.14f, 0.14f})
        for (float dz : {-0.17f, 0.17f})
          for (float top : {0.0f, 0.19f}) pts.push_back(model.CellPosition(x, y, top) + core::Vec3(dx, 0, dz));
  return pts;
}

struct Extent {
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  float farRow = 0;  // far row's width over the near row's
};

// Screen width between the outer columns' tile tops (centres) of the near or far row, from the corners
// as BoardCorners lists them: x outer, then y, then dx, dz, top.
float RowWidth(const std::vector<core::Vec3>& on, bool far) {
  auto centre = [&](int xi) {
    core::Vec3 sum{0};
    for (int k = 0; k < 4; ++k) sum += on[static_cast<size_t>(xi * 16 + (far ? 8 : 0) + k * 2 + 1)];
    return sum / 4.0f;
  };
  return centre(1).x - centre(0).x;
}

}  // namespace

core::Vec3 ViewForward() {
  const float pitch = glm::radians(kViewPitch);
  return {0, -std::sin(pitch), std::cos(pitch)};
}

void FrameBoard(rt::Camera& cam, int screenW, int screenH, float roomTop, float roomBottom) {
  if (screenW <= 0 || screenH <= 0 || roomBottom <= roomTop) return;
  const float aspect = static_cast<float>(screenW) / static_cast<float>(screenH);
  const std::vector<core::Vec3> corners = BoardCorners(screenW, screenH);
  rt::Object& o = *cam.gameObject();
  const float builtFov = cam.fieldOfView;
  cam.fieldOfView = play::FieldOfViewFor(aspect, false);  // what the play controller will set
  o.SetEulerAngles({kViewPitch, 0, 0});
  // The controller lowers the camera on wide screens; frame the board as it will be seen then.
  const float lowered = aspect > 0.74f ? 0.1f : 0.0f;
  auto place = [&](float distance, float aimZ) {
    o.SetPosition(core::Vec3{0, 0, aimZ} - ViewForward() * distance - core::Vec3{0, lowered, 0});
    Extent e;
    std::vector<core::Vec3> on;
    for (const core::Vec3& p : corners) {
      const core::Vec3 s = cam.WorldToScreenPoint(p);
      on.push_back(s);
      e.x0 = std::min(e.x0, s.x), e.x1 = std::max(e.x1, s.x), e.y0 = std::min(e.y0, s.y), e.y1 = std::max(e.y1, s.y);
    }
    e.farRow = RowWidth(on, true) / std::max(RowWidth(on, false), 1e-3f);
    return e;
  };
  const float room = roomBottom - roomTop;
  const float availW = screenW * (1 - 2 * kSideMargin), availH = room * (1 - kTopMargin - kBottomMargin);
  const float mid = roomTop + room * (kTopMargin + (1 - kTopMargin - kBottomMargin) / 2);
  float distance = 9, aim = 0.2f;
  // Moves the aim so the board sits in the middle of the room: a secant step on the aim.
  auto centre = [&]() {
    const Extent e = place(distance, aim), nudged = place(distance, aim + 0.01f);
    const float slope = ((nudged.y0 + nudged.y1) / 2 - (e.y0 + e.y1) / 2) / 0.01f;
    if (std::fabs(slope) > 1e-3f) aim -= ((e.y0 + e.y1) / 2 - mid) / slope;
    return place(distance, aim);
  };
  // The board's size on screen goes nearly as one over the distance: a few rounds settle it.
  for (int round = 0; round < 12; ++round) {
    const Extent e = centre();
    distance = std::clamp(distance * std::max((e.x1 - e.x0) / availW, (e.y1 - e.y0) / availH), 4.0f, 30.0f);
  }
  // Then back off, if need be, until the far row is wide enough.
  for (int round = 0; round < 60 && centre().farRow < kFarRowWidth; ++round) distance *= 1.01f;
  place(distance, aim);
  o.SetPosition(o.position() + core::Vec3{0, lowered, 0});
  cam.fieldOfView = builtFov;
}

}  // namespace content
