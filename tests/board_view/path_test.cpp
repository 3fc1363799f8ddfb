// The drawn path of a removed pair: its pieces, the order they appear in, and when it goes.
#include <algorithm>
#include <cmath>

#include "board_view_fixture.h"

namespace {

using PathTest = BoardViewTest;

// Pieces already marked for destruction are still children until the frame ends, so they are left
// out. The result keeps child order, which the tests below take as path order. The pointers are
// raw: hold an ObjectRef where a piece may be destroyed.
std::vector<rt::Object*> Pieces(rt::Runtime& rt) {
  std::vector<rt::Object*> out;
  rt::Object* group = rt.Find("MoundGroup");
  for (size_t i = 0; i < group->childCount(); ++i)
    if (!group->child(i)->destroyPending()) out.push_back(group->child(i));
  return out;
}

// The order of first and second matters, as it sets the direction in which the path is laid.
struct Neighbours {
  const char* label;
  const char* layout;
  std::pair<int, int> first, second;
  int pieces;
};

class NeighbourPathTest : public BoardViewTest, public ::testing::WithParamInterface<Neighbours> {};

TEST_P(NeighbourPathTest, PiecesRunFromTheFirstTileTowardTheSecondOnTheGround) {
  const Neighbours& c = GetParam();
  OpenReady(c.layout);
  // Both places are read before the taps, because a removal empties the cells and Tile could not
  // find the tiles afterwards.
  const core::Vec3 from = Tile(c.first.first, c.first.second)->position();
  const core::Vec3 to = Tile(c.second.first, c.second.second)->position();
  TapPair(c.first, c.second);
  const auto pieces = Pieces(rt);
  ASSERT_EQ(static_cast<int>(pieces.size()), c.pieces);
  ASSERT_EQ(cube->MoundCount, c.pieces);
  const core::Vec3 dir = glm::normalize(to - from);
  for (int k = 0; k < c.pieces; ++k) {
    // Pieces lie 0.075 apart, starting on the first tile itself: in a row of four they stand at 0,
    // 0.075, 0.15 and 0.225.
    const core::Vec3 expected = from + dir * (0.075f * k);
    const core::Vec3 p = pieces[k]->position();
    EXPECT_NEAR(p.x, expected.x, 1e-4f) << k;
    EXPECT_NEAR(p.z, expected.z, 1e-4f) << k;
    // Only x and z follow the tiles; the height is exactly 0 whatever the height of the tiles.
    EXPECT_EQ(p.y, 0.0f);
  }
}

// Each direction is paired with its reverse on the same cells, so a path laid from the wrong end
// fails. A step up a column takes five pieces where a step along a row takes four.
INSTANTIATE_TEST_SUITE_P(
    Cases, NeighbourPathTest,
    ::testing::Values(Neighbours{"RowRight", "..-", {1, 1}, {2, 1}, 4}, Neighbours{"RowLeft", "..-", {2, 1}, {1, 1}, 4},
                      Neighbours{"ColumnUp", ".-.-", {1, 1}, {1, 2}, 5},
                      Neighbours{"ColumnDown", ".-.-", {1, 2}, {1, 1}, 5}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PathTest, PiecesShowInPathOrderWithinAQuarterSecondAndAllGoAfterTwoSeconds) {
  OpenReady("....-");
  TapPair({1, 1}, {3, 1});  // the tile between is in the way: over the ring, two turns
  ASSERT_EQ(cube->board.TrackPosCount, 2);
  int segments = 0;
  // Each line starting with this prefix adds one. Two turns split the path into three straight
  // segments.
  for (const auto& line : log.lines()) segments += line.rfind("MoundDraw  ", 0) == 0;
  EXPECT_EQ(segments, 3);
  // Down (or up) to the ring: 5 pieces; across two columns: 8; back: 5.
  auto pieces = Pieces(rt);
  const int n = static_cast<int>(pieces.size());
  // 5 + 8 + 5 = 18.
  ASSERT_EQ(n, 18);
  // The pieces are all created at the removal but inactive; the frames that follow switch them on.
  for (auto* p : pieces) EXPECT_FALSE(p->activeSelf());
  EXPECT_NEAR(pieces[0]->position().x, cube->selectedPos0.x, 1e-4f);
  EXPECT_NEAR(pieces[0]->position().z, cube->selectedPos0.z, 1e-4f);
  EXPECT_NEAR(pieces[n - 1]->position().x, cube->selectedPos1.x, 1e-4f);
  // In path order: never more than one spacing from the piece before.
  for (int k = 1; k < n; ++k) {
    // The limit is the spacing of 0.075 plus a little rounding room. It also holds across the
    // corners, where one segment meets the next.
    EXPECT_LE(glm::length(pieces[k]->position() - pieces[k - 1]->position()), 0.0751f) << k;
  }

  // -1 marks a piece not seen yet, so only its first active frame is recorded.
  std::vector<float> shownAt(n, -1);
  const float drawnAt = rt.time();
  while (rt.time() - drawnAt < 1.9f) {
    Step();
    for (int k = 0; k < n; ++k)
      if (shownAt[k] < 0 && pieces[k]->activeSelf()) shownAt[k] = rt.time() - drawnAt;
  }
  // Equal times are allowed, as several pieces may appear in the same frame.
  for (int k = 1; k < n; ++k) EXPECT_GE(shownAt[k], shownAt[k - 1]) << k;
  EXPECT_NEAR(shownAt[0], kDt, 1e-4f);
  EXPECT_NEAR(shownAt[n - 1], 0.27f, 2 * kDt);
  EXPECT_EQ(static_cast<int>(Pieces(rt).size()), n) << "still there at 1.9 s";
  // 1.9 s plus 0.15 s passes the 2 s life of the path.
  Seconds(0.15f);
  EXPECT_TRUE(Pieces(rt).empty());
  EXPECT_EQ(cube->MoundCount, 0);
}

TEST_F(PathTest, ASecondRemovalWithinTwoSecondsReplacesTheFirstPath) {
  OpenReady("....-");
  TapPair({1, 1}, {2, 1});
  // References are kept instead of pointers because they can be tested after the pieces are
  // destroyed.
  std::vector<rt::ObjectRef> firstPath;
  for (auto* p : Pieces(rt)) firstPath.push_back(p);
  ASSERT_FALSE(firstPath.empty());
  // The first path still has about 1.5 s to live here, so only its replacement can explain its
  // going.
  Seconds(0.5f);
  TapPair({3, 1}, {4, 1});
  for (const auto& p : firstPath) EXPECT_FALSE(p) << "the first path is gone by the end of the frame";
  EXPECT_EQ(static_cast<int>(Pieces(rt).size()), cube->MoundCount);
  EXPECT_EQ(cube->MoundCount, 4);
}

}  // namespace
