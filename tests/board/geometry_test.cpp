// Cell to world position and the screen-dependent board offset.
#include "board_fixture.h"

class Geometry : public BoardTest {
 protected:
  // Sets the size and no tiles. Each maximum is the index of the far ring line, so 8 stands for
  // seven columns, with 0 and 8 as the ring.
  void Size(int maxX, int maxY) {
    g->Board.maxX = maxX;
    g->Board.maxY = maxY;
  }
};

TEST_F(Geometry, ColumnsAreCentredForEitherParity) {
  struct Case {
    int maxX, x;
    float expect;
  };
  // The expected values are (x - maxX / 2) * 0.285 with an exact half. For maxX 8 the centre is
  // column 4, so column 1 lies at -3 * 0.285 = -0.855; for maxX 7 it falls between columns 3 and
  // 4, and column 1 lies at -2.5 * 0.285 = -0.7125.
  const Case cases[] = {
      {8, 1, -0.855f}, {8, 7, 0.855f}, {8, 0, -1.14f}, {8, 8, 1.14f},  // Easy
      {10, 5, 0.0f},   {10, 0, -1.425f}, {10, 10, 1.425f},             // the 9-column boards
      {7, 1, -0.7125f}, {7, 6, 0.7125f},                              // six columns
  };
  for (const Case& c : cases) {
    Size(c.maxX, 9);
    EXPECT_NEAR(m.ColumnX(c.x), c.expect, 1e-5f) << "DefMaxX " << c.maxX << " x " << c.x;
  }
}

TEST_F(Geometry, RowsFollowTheOffsetWithoutParityCorrection) {
  m.ScreenOffsetY = 0.15f;
  Size(8, 9);
  // With maxY 9 the row factor is y - 4.15, so row 1 gives -3.15; with maxY 11 it is y - 5.15. Row
  // 9 of the smaller board and row 10 of the larger therefore share the factor 4.85.
  EXPECT_NEAR(m.RowZ(1), 0.15f + 0.345f * -3.15f, 1e-5f);
  EXPECT_NEAR(m.RowZ(9), 0.15f + 0.345f * 4.85f, 1e-5f);
  Size(10, 11);
  EXPECT_NEAR(m.RowZ(1), 0.15f + 0.345f * -4.15f, 1e-5f);
  EXPECT_NEAR(m.RowZ(10), 0.15f + 0.345f * 4.85f, 1e-5f);
  // Rows above the board, where tiles fall from.
  EXPECT_NEAR(m.RowZ(30), 0.15f + 0.345f * 24.85f, 1e-4f);
}

TEST_F(Geometry, OffsetTableTakesTheFirstRowThatHolds) {
  struct Case {
    int w, h;
    float offset;
  };
  // The ratio width / height picks the offset, and several cases sit on either side of a limit:
  // 510 by 1000 is 0.51 and still gets 0.15, while 0.509 drops to the next row's 0.2.
  const Case cases[] = {
      {1080, 1920, 0.15f}, {1536, 2048, -0.015f}, {720, 1440, 0.2f}, {740, 1000, -0.015f},
      {630, 1000, 0.03f},  {620, 1000, 0.1f},     {510, 1000, 0.15f}, {509, 1000, 0.2f},
      {1920, 1080, -0.015f},
  };
  for (const Case& c : cases) {
    m.ComputeScreenOffset(c.w, c.h);
    EXPECT_FLOAT_EQ(m.RateWH, static_cast<float>(c.w) / static_cast<float>(c.h));
    EXPECT_FLOAT_EQ(m.ScreenOffsetY, c.offset) << c.w << "x" << c.h;
  }
}

TEST_F(Geometry, AnEmptyScreenSizeFallsBackToPortrait) {
  core::LogCapture log;
  // A height of 0 leaves no ratio to look up. The fallback gives the same 0.15 as a 1080 by 1920
  // screen, and the log names the refused size.
  m.ComputeScreenOffset(1080, 0);
  EXPECT_FLOAT_EQ(m.ScreenOffsetY, 0.15f);
  EXPECT_TRUE(log.ContainsPrefix("Screen size 1080x0 unusable"));
}
