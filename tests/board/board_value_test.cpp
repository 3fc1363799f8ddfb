// The board value on its own: pairing, removal, the outcome and copies, on plain boards.
#include <gtest/gtest.h>

#include <string>

#include "board/board.h"
#include "board/board_picture.h"
#include "engine/core/log.h"

namespace {

// A picture that fails to load is reported by EXPECT_TRUE with the loader's message, and the test
// then goes on with whatever the board holds. An ASSERT cannot stand here, because it returns
// without a value.
board::Board FromPicture(const std::string& picture) {
  board::Board b;
  std::string error;
  EXPECT_TRUE(board::LoadBoardPicture(b, picture, &error)) << error;
  return b;
}

struct PairingCase {
  const char* what;
  const char* picture;
  board::Cell a, b;
  bool removable;
};

// Rows are listed top first; (1, 1) is the bottom left cell.
const PairingCase kPairing[] = {
    {"neighbours of one kind", "ab\nab\n", {1, 1}, {1, 2}, true},
    {"two kinds", "ab\nba\n", {1, 1}, {2, 1}, false},
    {"the same tile twice", "ab\nab\n", {1, 1}, {1, 1}, false},
    {"a free cell", "a.\nab\n", {2, 2}, {1, 2}, false},
    {"an obstacle", "a#\nab\n", {1, 2}, {2, 2}, false},
    {"round the ring", "aba\nbab\naba\n", {1, 1}, {3, 1}, true},
    {"walled in by other kinds", ".....\n.bcb.\n.cac.\n.bcb.\n..a..\n", {3, 3}, {3, 1}, false},
};

}  // namespace

TEST(BoardValue, PairsOnlyTwoTilesOfOneKindThatAPathJoins) {
  core::SetLogToStderr(false);
  // In "round the ring" the path leaves (1, 1) downwards to row 0, runs along it and comes up at
  // (3, 1): three segments. In "walled in by other kinds" the a at (3, 3) has a c on all four
  // sides, so no path can even start.
  for (const PairingCase& c : kPairing) {
    SCOPED_TRACE(c.what);
    const board::Board b = FromPicture(c.picture);
    EXPECT_EQ(b.CanRemove(c.a, c.b), c.removable);
    EXPECT_EQ(b.CanRemove(c.b, c.a), c.removable) << "the order of the taps does not matter";
  }
  // The log switch outlives the test, so it is set back for the tests that run later in the same
  // process.
  core::SetLogToStderr(true);
}

TEST(BoardValue, RemovalFreesCellsSoAPathOpensAndTheLastPairWins) {
  // The a's meet only through the b between them; the walls keep the ring away.
  board::Board b = FromPicture("#####\n#aba#\n##b##\n#####\n");
  // The a row is the second of four from the top, so y is 3; the wall in column 1 puts its tiles
  // at x 2, 3 and 4.
  const board::Cell a1{2, 3}, a2{4, 3}, b1{3, 3}, b2{3, 2};
  ASSERT_EQ(b.tileCount, 4);
  EXPECT_FALSE(b.CanRemove(a1, a2));
  // The two b's are neighbours in column 3. The rest of the test builds on this removal, hence an
  // ASSERT.
  ASSERT_TRUE(b.CanRemove(b1, b2));
  EXPECT_EQ(b.Status(), board::Outcome::InPlay);

  b.RemovePair(b1, b2);
  EXPECT_EQ(b.tileCount, 2);
  EXPECT_FALSE(b.HasTile(b1));
  EXPECT_FALSE(b.HasTile(b2));
  // Being free of a tile is not enough: the cell must also stop blocking, since the a's now meet
  // straight through (3, 3).
  EXPECT_FALSE(b.IsBlocked(b1.x, b1.y));
  EXPECT_TRUE(b.CanRemove(a1, a2));
  EXPECT_EQ(b.Status(), board::Outcome::InPlay);

  b.RemovePair(a1, a2);
  EXPECT_EQ(b.tileCount, 0);
  // An empty board has no removable pair either, so the outcome must depend on the tiles left and
  // not on the pair count alone.
  EXPECT_EQ(b.Status(), board::Outcome::Cleared);
  EXPECT_EQ(b.CountRemovablePairs().count, 0);
}

TEST(BoardValue, NoPairLeftIsTheLoss) {
  struct DeadCase {
    const char* what;
    const char* picture;
  };
  // In the crossed square, equal tiles sit on a diagonal, and the way round the ring needs four
  // segments, one too many. In the walled case each tile touches just one other tile, and that one
  // is of the other kind.
  const DeadCase dead[] = {
      {"a full two by two, crossed", "ab\nba\n"},
      {"kinds sealed apart by walls", "#####\n#a#b#\n#b#a#\n#####\n"},
  };
  for (const DeadCase& c : dead) {
    SCOPED_TRACE(c.what);
    board::Board b = FromPicture(c.picture);
    EXPECT_EQ(b.Status(), board::Outcome::NoPairLeft);
    EXPECT_TRUE(b.RemovablePairs().empty());
    EXPECT_EQ(b.CountRemovablePairs().count, 0);
    EXPECT_EQ(b.pairCount, 0);
    // The outcome from a count the caller already holds must match the one Status() gives; four
    // tiles still stand, so zero pairs means a loss.
    EXPECT_EQ(b.StatusFromCount(0), board::Outcome::NoPairLeft);
  }
}

TEST(BoardValue, ACopyIsIndependent) {
  const board::Board original = FromPicture("ab\nab\n");
  board::Board copy = original;
  // This takes the a column from the copy alone. The two b's left in column 2 are its one
  // remaining pair.
  copy.RemovePair({1, 1}, {1, 2});
  EXPECT_TRUE(original.HasTile({1, 1}));
  EXPECT_EQ(original.tileCount, 4);
  EXPECT_EQ(copy.tileCount, 2);
  EXPECT_EQ(copy.CountRemovablePairs().count, 1);
}

TEST(BoardValue, RemovablePairsListsEveryPairOnceInScanOrder) {
  // Four a's in a square: the sides meet, the diagonals would need four segments.
  const board::Board b = FromPicture("aa\naa\n");
  const auto pairs = b.RemovablePairs();
  // Four tiles make six pairings; without the two diagonals, four remain. A tile may appear in
  // several of them.
  ASSERT_EQ(pairs.size(), 4u);
  // y * 10 + x ranks cells bottom row first, then left to right, as long as x stays below 10: (2,
  // 1) gives 12 and (1, 2) gives 21. Within a pair, a must be the cell met first, so no pair is
  // listed the wrong way round.
  for (const auto& p : pairs) EXPECT_LT(p.a.y * 10 + p.a.x, p.b.y * 10 + p.b.x);
}
