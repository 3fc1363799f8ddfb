// The look-ahead bot's solver: its orders are legal and clear the board.
#include <gtest/gtest.h>

#include "autoplay/solver.h"
#include "board/board_model.h"
#include "board/board_picture.h"

namespace {

// Applies the moves with the game's rule; false at the first illegal one.
bool Replay(board::BoardState& g, const std::vector<autoplay::Move>& moves) {
  core::Random rng(1);
  board::BoardModel m(g, rng);
  // A reference, so each move edits the caller's state. Callers that need the board afterwards
  // must pass a copy.
  auto& mc = g.Board;
  for (const auto& mv : moves) {
    // Kinds are compared here because TracePath answers for the way between two cells, whatever
    // their kinds. The trace runs while both tiles still stand.
    if (!board::BoardModel::IsTile(mc.tiles[mv.x1][mv.y1]) ||
        !board::BoardModel::IsTile(mc.tiles[mv.x2][mv.y2]) ||
        mc.kinds[mv.x1][mv.y1] != mc.kinds[mv.x2][mv.y2] ||
        m.TracePath({mv.x1, mv.y1}, {mv.x2, mv.y2}) < 1)
      return false;
    // Emptied cells may open the way for later moves, so the order of the list matters.
    mc.tiles[mv.x1][mv.y1] = mc.tiles[mv.x2][mv.y2] = -1;
    mc.kinds[mv.x1][mv.y1] = mc.kinds[mv.x2][mv.y2] = 0;
  }
  return true;
}

// Counts the grid itself, since Replay clears cells without updating tileCount.
int TilesLeft(const board::BoardState& g) {
  int n = 0;
  for (const auto& col : g.Board.tiles)
    for (int v : col) n += board::BoardModel::IsTile(v);
  return n;
}

// The same seed repeats the same deal. The model only borrows the state, which outlives it and
// goes to the caller.
std::unique_ptr<board::BoardState> Dealt(int diff, int level, uint64_t seed) {
  auto g = std::make_unique<board::BoardState>();
  core::Random rng(seed);
  board::BoardModel m(*g, rng);
  m.SelDiff = diff;
  m.SelLevel = level;
  m.DealSelectedLevel();
  return g;
}

TEST(Solver, OrdersItFindsAreLegalAndEmptyTheBoard) {
  int solved = 0;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    auto g = Dealt(0, 0, seed);
    const auto r = autoplay::Solve(g->Board, 20000);
    auto replay = std::make_unique<board::BoardState>(*g);
    // Replayed even when the solver gave up, so a partial order must be legal too.
    ASSERT_TRUE(Replay(*replay, r.moves)) << "seed " << seed;
    if (r.solved) {
      ++solved;
      EXPECT_EQ(TilesLeft(*replay), 0) << "seed " << seed;
      // The 56 dealt tiles leave in pairs, which makes 28 moves.
      EXPECT_EQ(r.moves.size(), 28u);
    }
    EXPECT_EQ(TilesLeft(*g), 56) << "the board searched from is left alone";
  }
  EXPECT_GT(solved, 0) << "an easy deal with no clearing order in twelve is not believable";
}

TEST(Solver, LockedBoardHasNoMoveAndIsNotSolved) {
  auto g = std::make_unique<board::BoardState>();
  core::Random rng(1);
  board::BoardModel m(*g, rng);
  std::string err;
  // Each kind's two tiles sit diagonally and block each other's corners.
  ASSERT_TRUE(board::LoadBoardPicture(m, "ab\nba\n", &err)) << err;
  EXPECT_TRUE(autoplay::RemovablePairs(g->Board).empty());
  const auto r = autoplay::Solve(g->Board);
  // Unsolved does not imply exhausted: with no first move, both flags are false.
  EXPECT_FALSE(r.solved);
  EXPECT_FALSE(r.exhausted);
  EXPECT_TRUE(r.moves.empty());
}

}  // namespace
