// Board pictures and tile names: reading, writing and refusing bad input.
#include <cstdio>
#include <fstream>

#include "board_fixture.h"

// Loads text pictures into the fixture's board model and checks the resulting cells, the printed
// form and the errors for bad input. Reading and printing are tested against each other, so a
// change to one usually needs the other. Oversized pictures are cut with a log line, while
// unreadable ones are refused with a message. The last tests cover tile names, which carry a
// tile's number and cell as text.
class BoardPicture : public BoardTest {};

TEST_F(BoardPicture, ReadsRowsTopFirstWithAnImplicitRing) {
  Load("; a comment\n\naB#\r\n. \n\n  c\n");
  // Three columns plus one: cells count from 1, and the free ring takes 0 and 4. The comment and
  // the blank lines add no rows.
  EXPECT_EQ(MaxX(), 4);
  EXPECT_EQ(MaxY(), 4);
  EXPECT_EQ(Type(1, 3), 0);
  // Kinds run a to z as 0 to 25, then A is 26 and B is 27.
  EXPECT_EQ(Type(2, 3), 27);
  // A # is a wall, told from a tile by an index above 1000.
  EXPECT_GT(Idx(3, 3), 1000);
  EXPECT_EQ(Idx(1, 2), -1);
  EXPECT_EQ(Def(1, 2), 'x');
  EXPECT_EQ(Def(2, 2), 0);  // a space is outside the layout
  EXPECT_EQ(Type(3, 1), 2);
  // Tiles numbered in scan order, from the bottom row.
  EXPECT_EQ(Idx(3, 1), 1);
  // The c in the bottom row took number 1, so the a in the top row comes next.
  EXPECT_EQ(Idx(1, 3), 2);
  EXPECT_EQ(m.CardDefAmount, 3);
  EXPECT_EQ(g->Board.tileCount, 3);
}

TEST_F(BoardPicture, PrintsWhatItReads) {
  const std::string picture = "aB#\n.  \n  c\n";
  Load(picture);
  // Rows come back padded to full width, so the picture must already be written that way to match.
  EXPECT_EQ(board::PrintBoardPicture(m), picture);
}

TEST_F(BoardPicture, PrintsADealtLevel) {
  DealLevel(1, 0);
  const std::string printed = board::PrintBoardPicture(m);
  // Ten lines of nine cells and a line break.
  ASSERT_EQ(printed.size(), 10u * 10u);
  // Row 6 of random board 0 (the fifth line): "...xsx..." with kinds on the dots.
  const std::string row6 = printed.substr(4 * 10, 9);
  // Skipping three characters gives columns 4 to 6, as columns count from 1.
  EXPECT_EQ(row6.substr(3, 3), ".#.");
  Load(printed);
  EXPECT_EQ(board::PrintBoardPicture(m), printed);
}

TEST_F(BoardPicture, RefusesBadPicturesWithOneLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"", "the picture holds no board rows"},
      {"; only a comment\n\n", "the picture holds no board rows"},
      {"ab\naZ\n", "line 2: 'Z' is not a board character (. # space a-z A-H)"},
      {"a-b\n", "line 1: '-' is not a board character (. # space a-z A-H)"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(board::LoadBoardPicture(m, c.text, &error)) << c.text;
    EXPECT_EQ(error, c.message);
    // With no columns the edge is 0 + 1, so nothing of the rows before the bad one remains.
    EXPECT_EQ(MaxX(), 1);  // left empty
    EXPECT_EQ(m.CountRemovablePairs(), 0);
  }
  std::string error;
  EXPECT_FALSE(board::LoadBoardPictureFile(m, "/nonexistent/board.txt", &error));
  EXPECT_EQ(error, "cannot read board picture /nonexistent/board.txt");
  // A FIFO would block a plain open, and a device would never end.
  for (const char* path : {"/dev/zero", "/tmp"}) {
    EXPECT_FALSE(board::LoadBoardPictureFile(m, path, &error)) << path;
    // Compares only the beginning, as the reason after the colon may differ.
    EXPECT_EQ(error.rfind(std::string("cannot read board picture ") + path + ": ", 0), 0u) << error;
  }
  const std::string big = ::testing::TempDir() + "/big_board.txt";
  {
    std::ofstream out(big);
    // 70 * 1024 is 71680 bytes, over the limit of 65536.
    out << std::string(70 * 1024, '#');
  }
  EXPECT_FALSE(board::LoadBoardPictureFile(m, big, &error));
  EXPECT_EQ(error, "cannot read board picture " + big + ": larger than 65536 bytes");
}

TEST_F(BoardPicture, APictureLargerThanTheGridLoadsWhatFits) {
  std::string picture;
  // The last line is the bottom row, so ab lands in cells (1, 1) and (2, 1), and the width is 2 +
  // 80.
  for (int y = 0; y < 70; ++y) picture += (y == 69 ? std::string("ab") : std::string()) + std::string(80, '#') + "\n";
  core::LogCapture log;
  Load(picture);
  EXPECT_TRUE(log.Contains("Board picture of 82 by 70 cut to what the grid holds"));
  EXPECT_EQ(MaxX(), board::kMaxLayoutSpan + 1);
  EXPECT_EQ(MaxY(), board::kMaxLayoutSpan + 1);
  EXPECT_EQ(Type(1, 1), 0);  // the bottom line is kept
  EXPECT_EQ(Idx(49, 1), -1);
  // The two neighbours connect, yet they are no removable pair because their kinds differ.
  EXPECT_EQ(m.TracePath({1, 1}, {2, 1}), 2);
  EXPECT_EQ(m.CountRemovablePairs(), 0);
}

TEST_F(BoardPicture, TilesBeyondWhatABoardHoldsAreLeftFree) {
  std::string picture;
  for (int y = 0; y < 20; ++y) picture += std::string(20, 'a') + "\n";
  core::LogCapture log;
  Load(picture);
  EXPECT_EQ(m.CardDefAmount, board::kMaxTiles);
  EXPECT_TRUE(log.ContainsPrefix("Board picture has 400 tiles"));
  // Numbering starts at the bottom: 15 full rows of 20 make 300, and the tenth tile of row 16 is
  // number 310, the last one kept.
  EXPECT_EQ(Idx(10, 16), board::kMaxTiles);
  EXPECT_EQ(Idx(11, 16), -1);
}

TEST(TileName, WritesPlainDecimal) {
  EXPECT_EQ(board::BoardModel::TileName(12, 3, 10), "MJ:12:3:10");
  EXPECT_EQ(board::BoardModel::TileName(7, 10, 3), "MJ:7:10:3");
}

// The prefix is not checked, so DJ passes. In 123 the digits 12 are read and the 3 is skipped up
// to the next colon.
TEST(TileName, ReadsTheCellAsSelectionDoes) {
  struct Case {
    const char* name;
    bool ok;
    int x, y;
  };
  const Case cases[] = {
      {"MJ:12:3:10", true, 3, 10}, {"MJ:7:10:3", true, 10, 3}, {"DJ:7:1:1", true, 1, 1},
      {"MJ:1:123:4", true, 12, 4},  // one or two digits, the rest unread
      {"MJ:1:5:789", true, 5, 78},   {"MJ:1:5", false, 0, 0},  {"MJ", false, 0, 0},
      {"", false, 0, 0},            {"MJ:1:x:4", false, 0, 0}, {"MJ:1:4:", false, 0, 0},
      {"MJ:1::4", false, 0, 0},      {"MJ:1:4:-2", false, 0, 0},
  };
  for (const Case& c : cases) {
    // No case yields -7, so finding it afterwards proves that a refused name wrote nothing.
    int x = -7, y = -7;
    EXPECT_EQ(board::BoardModel::ParseTileName(c.name, x, y), c.ok) << c.name;
    if (c.ok) {
      EXPECT_EQ(x, c.x) << c.name;
      EXPECT_EQ(y, c.y) << c.name;
    } else {
      EXPECT_EQ(x, -7) << c.name;  // untouched
    }
  }
}
