// Drawing the path of a removed pair as pieces on the board, revealed in order and cleared after 2 s.
//
// Pieces are 0.075 apart and piece k shows k * 0.02 / L seconds after drawing, so
// any path grows in about 0.27 s whatever its length L. A segment running toward
// larger x or z stops short of its end point, one running toward smaller values
// includes it when the running value lands on it: the game's loops, kept as they are.
#include <vector>

#include "board_view/board_component.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace board_view {
namespace {
constexpr float kPieceSpacing = 0.075f;
constexpr float kAxisTolerance = 0.01f;
constexpr float kRevealBase = 0.75f;
constexpr float kRevealBudget = 0.02f;
constexpr float kPathLife = 2.0f;
}  // namespace

bool BoardComponent::DestroyChildren(rt::Object* group) {
  if (!group) return false;
  std::vector<rt::Object*> live;
  for (const auto& c : group->children())
    if (!c->destroyPending()) live.push_back(c.get());
  for (rt::Object* c : live) c->runtime().Destroy(c);
  return !live.empty();
}

void BoardComponent::DrawMound(int) {
  if (DestroyChildren(MoundGroup.get())) MoundCount = 0;
  const auto spaced = [](float length) { return length > 0 ? kRevealBudget / length : 0.0f; };
  int n = 0;
  if (board.TrackPosCount != 0) {
    const float length = glm::length(board.TrackPos0 - selectedPos0) + glm::length(board.TrackPos1 - board.TrackPos0) +
                         glm::length(selectedPos1 - board.TrackPos1);
    const float step = spaced(length);
    n = DrawMoundSegment(selectedPos0, board.TrackPos0, 0, step);
    n = DrawMoundSegment(board.TrackPos0, board.TrackPos1, n, step);
    n = DrawMoundSegment(board.TrackPos1, selectedPos1, n, step);
  } else {
    n = DrawMoundSegment(selectedPos0, selectedPos1, 0, spaced(glm::length(selectedPos1 - selectedPos0)));
  }
  MoundCount = n;
  MoundAllTime = kPathLife;
}

int BoardComponent::DrawMoundSegment(core::Vec3 pos0, core::Vec3 pos1, int count, float step) {
  core::Log("MoundDraw  " + core::VecText(pos0.x, pos0.y, pos0.z) + " " + core::VecText(pos1.x, pos1.y, pos1.z));
  std::vector<core::Vec3> points;
  if (pos0.x - pos1.x < -kAxisTolerance) {
    for (float x = pos0.x; x < pos1.x; x += kPieceSpacing) points.push_back({x, 0, pos1.z});
  } else if (pos0.x - pos1.x > kAxisTolerance) {
    for (float x = pos0.x; x >= pos1.x; x -= kPieceSpacing) points.push_back({x, 0, pos1.z});
  } else if (pos0.z - pos1.z < -kAxisTolerance) {
    for (float z = pos0.z; z < pos1.z; z += kPieceSpacing) points.push_back({pos1.x, 0, z});
  } else if (pos0.z - pos1.z > kAxisTolerance) {
    for (float z = pos0.z; z >= pos1.z; z -= kPieceSpacing) points.push_back({pos1.x, 0, z});
  }
  for (const core::Vec3& p : points) {
    if (count >= MoundMax) break;
    rt::Object* piece = Spawn("General/Mound", p, {-90, 180, 0}, MoundGroup.get());
    MoundObject[count] = piece;
    if (piece) piece->SetActive(false);
    MoundTime[count] = count * step + kRevealBase;
    ++count;
  }
  return count;
}

void BoardComponent::UpdateMount(float dtime) {
  for (int i = 0; i < MoundCount && i < MoundMax; ++i) {
    if (MoundTime[i] <= 0) continue;
    MoundTime[i] -= dtime;
    if (MoundTime[i] < kRevealBase && MoundObject[i]) MoundObject[i]->SetActive(true);
  }
  MoundAllTime -= dtime;
  if (MoundAllTime < 0 && DestroyChildren(MoundGroup.get())) MoundCount = 0;
}

}  // namespace board_view
