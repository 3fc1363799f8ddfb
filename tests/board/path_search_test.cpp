// The connection rule's results and recorded turning points on chosen boards.
#include <set>
#include <utility>
#include <vector>

#include "board_fixture.h"

namespace {
using Cell = std::pair<int, int>;

// A full 7-by-8 Easy board except for the given free cells and obstacles.
std::string EasyBoard(const std::set<Cell>& free, const std::set<Cell>& obstacles = {}) {
  std::string picture;
  for (int y = 8; y >= 1; --y) {
    for (int x = 1; x <= 7; ++x) {
      const Cell c{x, y};
      picture += free.count(c) ? '.' : obstacles.count(c) ? '#' : board::KindLetter((x + 7 * y) % 34);
    }
    picture += '\n';
  }
  return picture;
}

struct PathCase {
  const char* what;
  std::set<Cell> free;
  std::set<Cell> obstacles;
  Cell a, b;
  int result, trackCount;
  Cell p, q;        // recorded cells when trackCount is 2
  float ringShift;  // in column steps, on both points
};

const PathCase kPaths[] = {
    {"neighbours", {}, {}, {3, 4}, {4, 4}, 2, 0, {}, {}, 0},
    {"one gap in a row", {{2, 1}}, {}, {1, 1}, {3, 1}, 1, 2, {2, 1}, {2, 1}, 0},
    {"one gap in a column", {{4, 4}}, {}, {4, 3}, {4, 5}, 1, 2, {4, 4}, {4, 4}, 0},
    {"detour to the right beats the straight line",
     {{2, 2}, {3, 1}, {3, 2}, {3, 3}}, {}, {2, 1}, {2, 3}, 1, 2, {3, 1}, {3, 3}, 0},
    {"left ring column", {}, {}, {1, 1}, {1, 8}, 1, 2, {0, 1}, {0, 8}, 0.3f},
    {"right ring column", {}, {}, {7, 8}, {7, 1}, 1, 2, {8, 8}, {8, 1}, -0.3f},
    {"bottom ring row has no correction", {}, {}, {2, 1}, {6, 1}, 1, 2, {2, 0}, {6, 0}, 0},
    {"full board, inner tile", {}, {}, {2, 2}, {4, 4}, 0, 0, {}, {}, 0},
    {"full board, one edge tile", {}, {}, {1, 1}, {3, 3}, 0, 0, {}, {}, 0},
    {"obstacle blocks like a tile", {}, {{3, 4}}, {2, 4}, {4, 4}, 0, 0, {}, {}, 0},
    {"same cells open", {{3, 4}}, {}, {2, 4}, {4, 4}, 1, 2, {3, 4}, {3, 4}, 0},
    {"three turns are refused",
     {{2, 3}, {2, 4}, {3, 4}, {4, 4}, {4, 5}, {4, 6}}, {}, {2, 2}, {5, 6}, 0, 0, {}, {}, 0},
    {"two turns",
     {{2, 3}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {5, 5}}, {}, {2, 2}, {5, 6}, 1, 2, {2, 4}, {5, 4}, 0},
    {"two turns from the other end records the first cell's side",
     {{2, 3}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {5, 5}}, {}, {5, 6}, {2, 2}, 1, 2, {5, 4}, {2, 4}, 0},
    {"one turn: P next to A, Q at the corner",
     {{4, 3}, {4, 4}, {5, 4}}, {}, {4, 2}, {6, 4}, 1, 2, {4, 3}, {4, 4}, 0},
    // The scan order decides between equal detours: right before left, up before down.
    {"detours on both sides of a column: the right one",
     {{3, 3}, {3, 4}, {3, 5}, {5, 3}, {5, 4}, {5, 5}}, {}, {4, 3}, {4, 5}, 1, 2, {5, 3}, {5, 5}, 0},
    {"detours on both sides of a column, from the top: still the right one",
     {{3, 3}, {3, 4}, {3, 5}, {5, 3}, {5, 4}, {5, 5}}, {}, {4, 5}, {4, 3}, 1, 2, {5, 5}, {5, 3}, 0},
    {"detours above and below a row: the upper one",
     {{3, 3}, {4, 3}, {5, 3}, {3, 5}, {4, 5}, {5, 5}}, {}, {3, 4}, {5, 4}, 1, 2, {3, 5}, {5, 5}, 0},
    {"second leg: sideways from B before upright",
     {{3, 2}, {4, 2}, {3, 3}, {4, 3}, {3, 4}}, {}, {2, 2}, {4, 4}, 1, 2, {3, 2}, {3, 4}, 0},
};
}  // namespace

class PathSearch : public BoardTest {};

TEST_F(PathSearch, ResultsAndRecordedPoints) {
  m.ComputeScreenOffset(1080, 1920);
  for (const PathCase& c : kPaths) {
    SCOPED_TRACE(c.what);
    Load(EasyBoard(c.free, c.obstacles));
    m.TrackPos0 = m.TrackPos1 = core::Vec3(7.0f);
    const int result = m.TracePath({c.a.first, c.a.second}, {c.b.first, c.b.second});
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(m.TrackPosCount, c.trackCount);
    if (c.trackCount == 2) {
      ExpectAtCell(m, m.TrackPos0, c.p.first, c.p.second, c.ringShift * m.MasterStepX);
      ExpectAtCell(m, m.TrackPos1, c.q.first, c.q.second, c.ringShift * m.MasterStepX);
    } else {
      // Nothing recorded: the old points stay.
      EXPECT_EQ(m.TrackPos0, core::Vec3(7.0f));
    }
  }
}

TEST_F(PathSearch, EveryCallStartsWithNoRecordedPoints) {
  Load(EasyBoard({{2, 1}}));
  ASSERT_EQ(m.TracePath({1, 1}, {3, 1}), 1);
  ASSERT_EQ(m.TrackPosCount, 2);
  EXPECT_EQ(m.TracePath({3, 4}, {4, 4}), 2);
  EXPECT_EQ(m.TrackPosCount, 0);
}

TEST_F(PathSearch, TopRingRowIsTakenAsFreeOnTheWayUp) {
  // Tiles parked in the row above the board (as the shifts leave them) do not
  // block the top ring row: the game never looks there on upward runs.
  Load("aba\ncdc\n");
  for (int x = 0; x <= 4; ++x) Idx(x, 3) = 400 + x;
  EXPECT_EQ(m.TracePath({1, 2}, {3, 2}), 1);
  ExpectAtCell(m, m.TrackPos0, 1, 3);
  ExpectAtCell(m, m.TrackPos1, 3, 3);
}

TEST_F(PathSearch, CellsOutsideTheBoardAreRefused) {
  Load(EasyBoard({}));
  core::LogCapture log;
  const Cell outside[] = {{-1, 1}, {9, 1}, {1, 10}, {1, -3}, {60, 60}};
  for (const Cell& c : outside) {
    EXPECT_EQ(m.TracePath({1, 1}, {c.first, c.second}), 0);
    EXPECT_EQ(m.TracePath({c.first, c.second}, {1, 1}), 0);
  }
  EXPECT_TRUE(log.ContainsPrefix("CaleMatch: cell"));
  // The ring itself is inside the search area.
  EXPECT_EQ(m.TracePath({0, 0}, {8, 0}), 1);
}

// The segment checks are private to the search now; what reaches them from
// outside is a refused cell, which must record nothing.
TEST_F(PathSearch, LinesOffTheGridRecordNothing) {
  Load(EasyBoard({{2, 1}}));
  ASSERT_EQ(m.TracePath({1, 1}, {3, 1}), 1);
  const core::Vec3 p0 = m.TrackPos0;
  const Cell off[][2] = {{{60, 1}, {60, 3}}, {{1, -1}, {2, -1}}, {{0, 70}, {1, 1}}};
  for (const auto& c : off) {
    EXPECT_EQ(m.Value().FindPath({c[0].first, c[0].second}, {c[1].first, c[1].second}).join, board::Join::None);
    EXPECT_EQ(m.TracePath({c[0].first, c[0].second}, {c[1].first, c[1].second}), 0);
    EXPECT_EQ(m.TrackPosCount, 0);
    EXPECT_EQ(m.TrackPos0, p0);
  }
}
