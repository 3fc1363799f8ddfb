// The greedy count of removable pairs and the remembered pair.
#include "board_fixture.h"

namespace {
struct PairCase {
  const char* what;
  const char* picture;
  int count;
  int x1, y1, x2, y2;
  int trackCount;
};

const PairCase kCases[] = {
    {"two of a kind side by side", "aa\n", 1, 1, 1, 2, 1, 0},
    {"four in a row pair off in order", "aaaa\n", 2, 1, 1, 2, 1, 0},
    {"three in a row count once, the first two", "aaa\n", 1, 1, 1, 2, 1, 0},
    {"different kinds", "ab\n", 0, -1, -1, -1, -1, 0},
    {"a pair across a gap is recorded through it", "a.a\n", 1, 1, 1, 3, 1, 2},
    {"the first pair in scan order is remembered", "bb\naa\n", 2, 1, 1, 2, 1, 0},
    // The c's wall each other in; the corner b's pair through the ring, the bottom
    // ones first.
    {"only reachable partners count", "bcb\ncac\nbcb\n", 2, 1, 1, 3, 1, 2},
    // (1,1) could pair with (1,3) through the ring, leaving the neighbours (3,1)
    // and (3,2) to pair too; greedily it takes (3,1) and strands the other two.
    {"greedy: the first reachable partner, even if another would pair more", "a##\n##a\na.a\n", 1, 1, 1, 3, 1, 2},
    {"walled in", "ccccc\ncbcbc\nccccc\n", 6, 1, 1, 2, 1, 0},
};
}  // namespace

class PairCount : public BoardTest {};

TEST_F(PairCount, GreedyCountsInScanOrder) {
  for (const PairCase& c : kCases) {
    SCOPED_TRACE(c.what);
    Load(c.picture);
    m.enPairTrackPosCount = 9;
    EXPECT_EQ(m.CountRemovablePairs(), c.count);
    EXPECT_EQ(g->Board.pairCount, c.count);
    EXPECT_EQ(m.enPairHitX1, c.x1);
    EXPECT_EQ(m.enPairHitY1, c.y1);
    EXPECT_EQ(m.enPairHitX2, c.x2);
    EXPECT_EQ(m.enPairHitY2, c.y2);
    if (c.count > 0) {
      EXPECT_EQ(m.enPairSel1, Type(c.x1, c.y1));
      EXPECT_EQ(m.enPairSel2, m.enPairSel1);
      EXPECT_EQ(m.enPairTrackPosCount, c.trackCount);
    }
  }
}

TEST_F(PairCount, RemembersThePathOfItsPair) {
  Load("a.a\n");
  ASSERT_EQ(m.CountRemovablePairs(), 1);
  ExpectAtCell(m, m.enPairTrackPos0, 2, 1);
  ExpectAtCell(m, m.enPairTrackPos1, 2, 1);
}

TEST_F(PairCount, ANewCountForgetsTheOldPair) {
  Load("aa\n");
  ASSERT_EQ(m.CountRemovablePairs(), 1);
  Remove(1, 1);
  Remove(2, 1);
  EXPECT_EQ(m.CountRemovablePairs(), 0);
  EXPECT_EQ(m.enPairHitX1, -1);
  EXPECT_EQ(m.enPairHitY2, -1);
}

TEST_F(PairCount, ObstaclesNeverPair) {
  // Two obstacles side by side share nothing, and kind 0 is not "empty".
  Load("##\na.\n");
  EXPECT_EQ(m.CountRemovablePairs(), 0);
}
