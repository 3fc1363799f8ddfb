// Level layouts and their loading into the layout grid.
#include <string>

#include "board/level_table.h"
#include "board_fixture.h"

using board::LevelTable;

namespace {
// The three counts add up to the whole board: 56 cells for the 7 by 8 Easy board and 90 for the 9
// by 10 boards, for example 86 + 3 + 1.
struct LayoutCase {
  int selDiff, selLevel;
  int tiles, open, obstacles;
};
// Counts of '.', 'x' and 's' per board, as the game's table lists them.
const LayoutCase kLayouts[] = {
    {0, 0, 56, 0, 0},   {0, 1, 90, 0, 0},   {1, 0, 86, 3, 1},   {1, 1, 74, 14, 2},  {1, 2, 68, 17, 5},
    {1, 3, 80, 7, 3},   {1, 4, 86, 0, 4},   {1, 5, 82, 3, 5},   {1, 6, 74, 4, 12},  {1, 7, 82, 4, 4},
    {1, 8, 72, 14, 4},  {1, 9, 72, 12, 6},  {1, 10, 56, 30, 4}, {1, 11, 54, 34, 2}, {1, 12, 54, 32, 4},
    {1, 13, 54, 34, 2}, {1, 14, 50, 34, 6}, {1, 15, 72, 14, 4},
};
}  // namespace

class LevelLoading : public BoardTest {
 protected:
  // Scans the whole grid, ring and unused cells included, so codes left over from a larger layout
  // loaded earlier would show up in the count.
  int CountDef(int code) {
    int n = 0;
    for (int x = 0; x < board::kGridSize; ++x)
      for (int y = 0; y < board::kGridSize; ++y) n += Def(x, y) == code;
    return n;
  }
};

TEST_F(LevelLoading, EveryBoardHasItsSizeAndCellCounts) {
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE("SelDiff " + std::to_string(c.selDiff) + " SelLevel " + std::to_string(c.selLevel));
    LoadLevel(c.selDiff, c.selLevel);
    const bool easy = c.selDiff == 0 && c.selLevel == 0;
    EXPECT_EQ(MaxX(), easy ? 8 : 10);
    EXPECT_EQ(MaxY(), easy ? 9 : 11);
    // The model's own maxY lies 20 rows above the board's, 9 + 20 = 29 and 11 + 20 = 31, which
    // leaves room for tiles above the board.
    EXPECT_EQ(m.maxY, easy ? 29 : 31);
    EXPECT_EQ(m.CardDefAmount, c.tiles);
    EXPECT_EQ(CountDef('.'), c.tiles);
    EXPECT_EQ(CountDef('x'), c.open);
    EXPECT_EQ(CountDef('s'), c.obstacles);
  }
}

TEST_F(LevelLoading, FirstStringRowIsTheTopRowAndTheRingStaysEmpty) {
  LoadLevel(0, 0);
  // Layout cells hold character codes: 46 is '.', 115 is 's' and 120 is 'x'. A cell no layout
  // character reached holds 0.
  EXPECT_EQ(Def(1, 8), 46);
  EXPECT_EQ(Def(7, 1), 46);
  for (int i = 0; i <= 9; ++i) {
    EXPECT_EQ(Def(0, i), 0);
    EXPECT_EQ(Def(8, i), 0);
  }
  for (int i = 0; i <= 8; ++i) {
    EXPECT_EQ(Def(i, 0), 0);
    EXPECT_EQ(Def(i, 9), 0);
  }
}

TEST_F(LevelLoading, RandomBoardZeroHasItsObstacleInRowSix) {
  LoadLevel(1, 0);
  // This board has one obstacle and three open cells, and the open cells lie to its left, to its
  // right and above it. A layout read upside down or mirrored to another row would miss them.
  EXPECT_EQ(Def(5, 6), 115);
  EXPECT_EQ(Def(4, 6), 120);
  EXPECT_EQ(Def(6, 6), 120);
  EXPECT_EQ(Def(5, 7), 120);
}

TEST_F(LevelLoading, WritesTheSizeLineAndReportsOddCounts) {
  core::LogCapture log;
  LoadLevel(0, 1);
  // The whole log is compared: 90 is even, so the size line must stand alone.
  EXPECT_EQ(log.lines(), std::vector<std::string>{"ToTal  9 10"});

  log.Clear();
  // The layout has 3 + 2 = 5 tile cells. That is odd, so a count line comes before the size line
  // for three columns and two rows.
  m.CopyLevelString("...-..x-z", 5);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Count0 ToTal = 5 5", "ToTal  3 2"}));
  EXPECT_EQ(m.CardDefAmount, 5);
}

TEST_F(LevelLoading, ReadsUnusualLayoutsTheGamesWay) {
  struct Case {
    const char* layout;
    int maxX, maxY, tiles;
  };
  // Each maximum is one more than the columns or rows measured, so an empty layout gives 1 and 1.
  // In "..-....-.-z" the widest row has four cells and three rows are closed, which gives 5 and 4,
  // with 2 + 4 + 1 = 7 tiles.
  const Case cases[] = {
      {"", 1, 1, 0},
      {"z", 1, 1, 0},
      {"..-....-.-z", 5, 4, 7},    // the widest row decides
      {"..-..-z..-", 3, 3, 4},     // nothing after 'z' is read
      {".q.-z", 3, 2, 2},          // a stranger takes a column but not a width
      {"..-..", 3, 2, 4},          // an unclosed last row is counted but not measured
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    m.CopyLevelString(c.layout);
    EXPECT_EQ(MaxX(), c.maxX);
    EXPECT_EQ(MaxY(), c.maxY);
    EXPECT_EQ(m.CardDefAmount, c.tiles);
  }
  // The q advances the column without widening the row. The width is therefore 2 while the second
  // '.' lands in column 3, which is the ring.
  m.CopyLevelString(".q.-z");
  EXPECT_EQ(Def(2, 1), 0);
  EXPECT_EQ(Def(3, 1), 46);  // lands on the ring column
  m.CopyLevelString("..-..");
  // Rows count down from the number of closed rows, here 1, so the first row takes row 1 and the
  // unclosed one row 0.
  EXPECT_EQ(Def(1, 0), 46);  // the unclosed row lands on ring row 0
}

TEST_F(LevelLoading, ALayoutLargerThanTheGridLoadsWhatFits) {
  std::string layout;
  // Sixty rows of 55 cells exceed the limit both ways. Even rows are all 's' and odd rows all 'x',
  // so a kept cell tells which row it came from.
  for (int r = 0; r < 60; ++r) layout += std::string(55, r % 2 ? 'x' : 's') + "-";
  layout += "z";
  core::LogCapture log;
  m.CopyLevelString(layout);
  EXPECT_EQ(MaxX(), board::kMaxLayoutSpan + 1);
  EXPECT_EQ(MaxY(), board::kMaxLayoutSpan + 1);
  EXPECT_EQ(m.maxY, board::kGridSize - 1);
  EXPECT_TRUE(log.ContainsPrefix("Layout larger than 48 by 48"));
  // Bottom rows are kept, the ring column and row stay empty.
  EXPECT_EQ(Def(1, 1), 'x');
  // Row 1 is the last row, r = 59, an 'x'. Row 48 is 47 rows further up, r = 12, an 's'. The
  // twelve rows above that are dropped.
  EXPECT_EQ(Def(48, 48), 's');
  EXPECT_EQ(Def(49, 10), 0);
  EXPECT_EQ(Def(10, 49), 0);
}

TEST_F(LevelLoading, TileCellsBeyondTheDealBufferStayEmpty) {
  std::string layout;
  for (int r = 0; r < 20; ++r) layout += std::string(20, '.') + "-";
  core::LogCapture log;
  m.CopyLevelString(layout + "z");
  EXPECT_EQ(m.CardDefAmount, board::kMaxTiles);
  EXPECT_TRUE(log.ContainsPrefix("Layout has 400 tile cells"));

  // The grid is reset and the kinds are dealt before CreateCubeGrid hands them to the cells.
  m.ResetTileGrid();
  m.InitData();
  m.CreateCubeGrid();
  int tiles = 0;
  for (int x = 1; x <= 20; ++x)
    for (int y = 1; y <= 20; ++y) tiles += board::BoardModel::IsTile(Idx(x, y));
  // The layout has 20 * 20 = 400 tile cells, but only as many as the buffer can serve get a tile.
  EXPECT_EQ(tiles, board::kMaxTiles);
}

TEST_F(LevelLoading, AnUnknownRandomBoardLoadsEmpty) {
  core::LogCapture log;
  // The known random boards are 0 to 15, so 16 is the first number past the end. It loads like an
  // empty layout and leaves a log line.
  LoadLevel(1, 16);
  EXPECT_EQ(MaxX(), 1);
  EXPECT_EQ(m.CardDefAmount, 0);
  EXPECT_TRUE(log.ContainsPrefix("CopyLevelBuffer0: no random board 16"));
}

TEST_F(LevelLoading, CleanMemClearsOnlyTheCornerTheBoardsUse) {
  Type(17, 17) = 5;
  // Column 18 is just outside the cleared corner, so this value must survive.
  Type(18, 3) = 6;
  m.CleanMem();
  EXPECT_EQ(Type(17, 17), 0);
  EXPECT_EQ(Type(18, 3), 6);
}
