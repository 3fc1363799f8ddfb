// Closing up lines after a removal, and the lowest empty row.
#include <vector>

#include "board_fixture.h"

namespace {
// Stands in for the scene: it keeps the calls in order and answers questions with known values.
// Tile t is reported at (t, 1, 0), so a start position read from the scene can be told from one
// computed from the cell. One rotationX for all tiles decides whether they count as turned.
struct ShiftRecorder : board::BoardObjects {
  struct Shift {
    int t, x, y;
    bool setVisibility, visible;
  };
  std::vector<Shift> shifts;
  std::vector<std::pair<int, core::Vec3>> rotations;
  float rotationX = 0.0f;
  void OnTileShifted(int t, int x, int y, bool setVisibility, bool visible) override {
    shifts.push_back({t, x, y, setVisibility, visible});
  }
  core::Vec3 TilePosition(const board::BoardModel&, int t) override { return {float(t), 1.0f, 0.0f}; }
  float TileRotationX(int) override { return rotationX; }
  void OnTileRotationSet(int t, core::Vec3 euler) override { rotations.push_back({t, euler}); }
};
}  // namespace

// Kinds run from a = 0 to l = 11 and tile numbers from 1, bottom row first, so 'h' at (4, 2) has
// kind 7 and number 4 + 4 = 8. SetUp is also called inside tests to get the full board back.
class LineShift : public BoardTest {
 protected:
  // 4 columns, 3 rows; tile index = scan position.
  void SetUp() override { Load("ijkl\nefgh\nabcd\n"); }
};

TEST_F(LineShift, LeftShiftPullsTheRowTowardsTheGap) {
  Remove(3, 2);
  ShiftRecorder objs;
  // The gap at column 3 is filled from column 4, and column 4 from the empty ring cell beyond it,
  // which is how the -1 comes in.
  m.ShiftLeftLineStartup(3, 2, objs);
  EXPECT_EQ(Type(3, 2), 7);  // 'h' moved from column 4
  EXPECT_EQ(Idx(3, 2), 8);
  EXPECT_EQ(Idx(4, 2), -1);  // the ring cell's -1
  EXPECT_EQ(Type(2, 2), 5);  // columns before the gap stay
  ASSERT_EQ(objs.shifts.size(), 1u);
  EXPECT_EQ(objs.shifts[0].t, 8);
  EXPECT_EQ(objs.shifts[0].x, 3);
  EXPECT_FALSE(objs.shifts[0].setVisibility);
  ExpectAtCell(m, m.childCubeObjNewPos[8], 3, 2);
  // The slide starts where the scene says the tile is now, not at the centre of its old cell, and
  // its distance is measured from there.
  EXPECT_EQ(m.childCubeObjOrgPos[8], core::Vec3(8.0f, 1.0f, 0.0f));
  EXPECT_FLOAT_EQ(m.childCubeObjDistance[8], glm::distance(m.childCubeObjOrgPos[8], m.childCubeObjNewPos[8]));
  EXPECT_FLOAT_EQ(m.MoveTime, 0.5f);
  EXPECT_FLOAT_EQ(m.BusyTime, 0.3f);
}

TEST_F(LineShift, EachDirectionTakesOverTheCellBeyondTheLine) {
  struct Case {
    const char* what;
    void (board::BoardModel::*shift)(int, int, board::BoardObjects&);
    int rex, rey;
    std::vector<std::pair<int, int>> cells;  // checked cells, x*10+y -> expected kind
    std::vector<int> kinds;
  };
  // No tile is removed first, so the starting cell is simply overwritten. Column 2 holds kinds 1,
  // 5, 9 from the bottom; shifted down from row 1 it becomes 5, 9 and empty.
  const Case cases[] = {
      {"down: column 2 from row 1", &board::BoardModel::ShiftDownLineStartup, 2, 1, {{2, 1}, {2, 2}, {2, 3}}, {5, 9, 0}},
      {"up: column 2 from row 3", &board::BoardModel::ShiftUpLineStartup, 2, 3, {{2, 3}, {2, 2}, {2, 1}}, {5, 1, 0}},
      {"right: row 1 from column 4", &board::BoardModel::ShiftRightLineStartup, 4, 1, {{4, 1}, {2, 1}, {1, 1}}, {2, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each shift changes the board, so every case starts from a fresh one.
    SetUp();
    (m.*c.shift)(c.rex, c.rey, board::BoardObjects::None());
    for (size_t i = 0; i < c.cells.size(); ++i)
      EXPECT_EQ(Type(c.cells[i].first, c.cells[i].second), c.kinds[i]) << c.cells[i].first << "," << c.cells[i].second;
    const auto far = c.cells.back();
    // An empty cell has kind 0, and so has an 'a'. The tile number -1 is what shows that the far
    // cell is really empty.
    EXPECT_EQ(Idx(far.first, far.second), -1);
  }
}

TEST_F(LineShift, ShiftsAtTheEdgeOrOutsideChangeNothing) {
  const std::string before = board::PrintBoardPicture(m);
  core::LogCapture log;
  // An upward shift pulls from the row below, and row 0 has none. The next two calls are the same
  // edge for column 0 and for the top row; the rest name cells outside the grid.
  m.ShiftUpLineStartup(2, 0);
  m.ShiftRightLineStartup(0, 2);
  m.ShiftDownLineStartup(2, m.maxY);
  m.ShiftDownLineStartup(2, -4);
  m.ShiftLeftLineStartup(70, 1);
  m.ShiftUpLineStartup(-1, 2);
  m.ShiftDownStartup(-1);
  EXPECT_EQ(board::PrintBoardPicture(m), before);
  // A shift that moves tiles sets this to 0.5, so 0 shows that no movement was started.
  EXPECT_FLOAT_EQ(m.MoveTime, 0.0f);
  EXPECT_EQ(log.Count("ShiftDownLineStartup: cell (2, -4) is outside the board, nothing shifted"), 1);
  EXPECT_TRUE(log.ContainsPrefix("ShiftLeftLineStartup: cell (70, 1)"));
}

TEST_F(LineShift, DownShiftShowsOnlyTilesOnTheBoard) {
  Idx(3, 5) = 20;  // a tile waiting above the top ring row
  Type(3, 5) = 4;
  ShiftRecorder objs;
  m.ShiftDownLineStartup(3, 1, objs);
  // The tiles of rows 2, 3 and 5 move, numbers 7, 11 and 20. The empty cell in row 4 shifts too
  // but is not reported.
  ASSERT_EQ(objs.shifts.size(), 3u);
  EXPECT_EQ(objs.shifts[0].t, 7);
  EXPECT_TRUE(objs.shifts[0].setVisibility);
  EXPECT_TRUE(objs.shifts[0].visible);
  EXPECT_EQ(objs.shifts[2].t, 20);
  EXPECT_EQ(objs.shifts[2].y, 4);
  // Tile 20 reaches row 4, the ring row above a board of three rows, and stays hidden there.
  EXPECT_FALSE(objs.shifts[2].visible);
}

TEST_F(LineShift, WholeBoardDropFlipsTilesThatHaveNotTurned) {
  core::LogCapture log;
  Remove(1, 1);
  Remove(2, 1);
  ShiftRecorder objs;
  m.ShiftDownStartup(1, objs);
  EXPECT_TRUE(log.Contains("ShiftDownStartup ok1"));
  EXPECT_EQ(Type(1, 1), 4);  // 'e' came down
  // Column 3 lost no tile, yet its 'c' is overwritten by the 'g' above it, so a caller must empty
  // the row before dropping the board.
  EXPECT_EQ(Type(3, 1), 6);  // every column drops, emptied or not
  EXPECT_EQ(Idx(1, 3), -1);
  EXPECT_EQ(Idx(1, m.maxY), -1);
  EXPECT_FLOAT_EQ(m.BusyTime, 0.85f);
  EXPECT_FLOAT_EQ(m.StartCheckEnPairAmountTime, 0.55f);
  // The recorder reports rotation 0, so the tile counts as not yet turned: it gets a turning time,
  // and no resting rotation is set.
  EXPECT_FLOAT_EQ(m.childCubeObjRotateTime[Idx(1, 1)], 0.5f);
  EXPECT_TRUE(objs.rotations.empty());

  // Turned tiles get their resting rotation instead.
  SetUp();
  objs = {};
  objs.rotationX = 270.0f;
  // The timers still hold the first drop's values and are cleared, so that the checks below see
  // this call alone.
  m.BusyTime = m.MoveTime = 0.0f;
  m.ShiftDownStartup(5, objs);
  EXPECT_FLOAT_EQ(m.BusyTime, 0.1f);  // nothing moved
  EXPECT_FLOAT_EQ(m.MoveTime, 0.0f);
  // Row 5 lies above all the tiles, so none moves, but all 4 * 3 = 12 still get their rotation.
  ASSERT_EQ(objs.rotations.size(), 12u);
  EXPECT_EQ(objs.rotations[0].second, core::Vec3(270.0f, 180.0f, 0.0f));
}

TEST_F(LineShift, LowestEmptyRow) {
  // Ring row 0 is empty as well but does not count; -1 means that no row of the board is empty.
  EXPECT_EQ(m.CheckHLineEmpty(), -1);
  for (int x = 1; x <= 4; ++x) Remove(x, 2);
  EXPECT_EQ(m.CheckHLineEmpty(), 2);
  for (int x = 1; x <= 4; ++x) Remove(x, 1);
  // Rows 1 and 2 are both empty now, and the lower one is returned.
  EXPECT_EQ(m.CheckHLineEmpty(), 1);
}
