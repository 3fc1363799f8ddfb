// The path search against an independent search on many random boards.
//
// The reference is a breadth-first search over (cell, direction, turns) through
// free cells of the layout and its ring. The game's scan takes the top ring row
// as free on upward runs and accepts any segment lying on it; the boards here
// keep that row empty, as every real board does, so the two must agree.
#include <array>
#include <cstdlib>
#include <deque>

#include "board_fixture.h"

namespace {

constexpr int kDx[4] = {1, -1, 0, 0};
constexpr int kDy[4] = {0, 0, 1, -1};

// True when a path of at most three straight segments joins a and b.
bool ReferenceJoined(const board::BoardModel& m, int ax, int ay, int bx, int by) {
  const auto& mc = m.State().Board;
  struct Node {
    int x, y, dir, turns;
  };
  // best[x][y][dir]: fewest turns seen arriving there.
  std::array<std::array<std::array<int, 4>, board::kGridSize>, board::kGridSize> best;
  for (auto& col : best)
    for (auto& cell : col) cell.fill(99);
  std::deque<Node> queue;
  for (int d = 0; d < 4; ++d) queue.push_back({ax, ay, d, 0});
  while (!queue.empty()) {
    const Node n = queue.front();
    queue.pop_front();
    for (int d = 0; d < 4; ++d) {
      const int turns = n.turns + (d != n.dir ? 1 : 0);
      // Leaving A in any direction is no turn.
      const int t = (n.x == ax && n.y == ay) ? 0 : turns;
      if (t > 2) continue;
      const int x = n.x + kDx[d], y = n.y + kDy[d];
      if (x < 0 || y < 0 || x > mc.maxX || y > mc.maxY) continue;
      if (x == bx && y == by) return true;
      if (mc.tiles[x][y] > 0 || best[x][y][d] <= t) continue;
      best[x][y][d] = t;
      queue.push_back({x, y, d, t});
    }
  }
  return false;
}

// The column or row whose world coordinate is nearest (the ring-column
// correction moves a point only 0.3 of a step).
int NearestColumn(const board::BoardModel& m, float wx) {
  int best = 0;
  for (int x = 1; x <= m.State().Board.maxX; ++x)
    if (std::abs(m.ColumnX(x) - wx) < std::abs(m.ColumnX(best) - wx)) best = x;
  return best;
}
int NearestRow(const board::BoardModel& m, float wz) {
  int best = 0;
  for (int y = 1; y <= m.State().Board.maxY; ++y)
    if (std::abs(m.RowZ(y) - wz) < std::abs(m.RowZ(best) - wz)) best = y;
  return best;
}

// Every cell from (x0, y0) to (x1, y1) on one line, ends included, is free.
::testing::AssertionResult SegmentFree(const board::BoardModel& m, int x0, int y0, int x1, int y1) {
  if (x0 != x1 && y0 != y1)
    return ::testing::AssertionFailure() << "(" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ") is not straight";
  const int sx = (x1 > x0) - (x1 < x0), sy = (y1 > y0) - (y1 < y0);
  for (int x = x0, y = y0;; x += sx, y += sy) {
    if (m.IsBlocked(x, y)) return ::testing::AssertionFailure() << "(" << x << "," << y << ") is blocked";
    if (x == x1 && y == y1) break;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

class PathProperty : public BoardTest {
 protected:
  // Tiles, obstacles and free cells in random proportions.
  void RandomBoard(core::Random& r) {
    const int cols = r.Range(2, 10), rows = r.Range(2, 11);
    const float density = r.Range(0.3f, 0.95f);
    std::string picture;
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < cols; ++x) {
        const float roll = r.Range(0.0f, 1.0f);
        picture += roll < density ? board::KindLetter(r.Range(0, 3)) : roll < density + 0.05f ? '#' : '.';
      }
      picture += '\n';
    }
    Load(picture);
  }
};

TEST_F(PathProperty, AgreesWithBreadthFirstSearchAndRecordsFreePaths) {
  core::Random r(2024);
  m.ComputeScreenOffset(1080, 1920);
  int joined = 0, refused = 0;
  for (int board = 0; board < 300; ++board) {
    RandomBoard(r);
    const int maxX = MaxX(), maxY = MaxY();
    for (int y1 = 1; y1 < maxY; ++y1)
      for (int x1 = 1; x1 < maxX; ++x1)
        for (int y2 = 1; y2 < maxY; ++y2)
          for (int x2 = 1; x2 < maxX; ++x2) {
            if (!board::BoardModel::IsTile(Idx(x1, y1)) || !board::BoardModel::IsTile(Idx(x2, y2))) continue;
            if (x1 == x2 && y1 == y2) continue;
            const int result = m.TracePath({x1, y1}, {x2, y2});
            const bool expect = ReferenceJoined(m, x1, y1, x2, y2);
            ASSERT_EQ(result > 0, expect) << "board " << board << " A (" << x1 << "," << y1 << ") B (" << x2 << ","
                                          << y2 << ")\n"
                                          << board::PrintBoardPicture(m);
            if (result == 2) {
              ASSERT_EQ(std::abs(x1 - x2) + std::abs(y1 - y2), 1);
              ASSERT_EQ(m.TrackPosCount, 0);
            }
            if (result != 1) {
              refused += result == 0;
              continue;
            }
            ++joined;
            // A joined pair apart is always recorded through P and Q.
            ASSERT_EQ(m.TrackPosCount, 2);
            const int px = NearestColumn(m, m.TrackPos0.x), py = NearestRow(m, m.TrackPos0.z);
            const int qx = NearestColumn(m, m.TrackPos1.x), qy = NearestRow(m, m.TrackPos1.z);
            ASSERT_TRUE(px == x1 || py == y1) << "P off A's lines";
            ASSERT_TRUE(qx == x2 || qy == y2) << "Q off B's lines";
            ASSERT_TRUE(SegmentFree(m, px, py, qx, qy)) << "P-Q, board " << board;
            // A-P and Q-B without their tile ends.
            const int ax = x1 + ((px > x1) - (px < x1)), ay = y1 + ((py > y1) - (py < y1));
            const int bx = x2 + ((qx > x2) - (qx < x2)), by = y2 + ((qy > y2) - (qy < y2));
            ASSERT_TRUE(SegmentFree(m, ax, ay, px, py)) << "A-P, board " << board;
            ASSERT_TRUE(SegmentFree(m, bx, by, qx, qy)) << "Q-B, board " << board;
          }
  }
  // The boards must exercise both answers.
  EXPECT_GT(joined, 1000);
  EXPECT_GT(refused, 1000);
}
