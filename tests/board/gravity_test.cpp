// Falling tiles on the board value: the closing-up rule, and the solver and the winnable deal under it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/board_model.h"
#include "board/board_picture.h"
#include "board/solver.h"
#include "board/winnable_deal.h"
#include "engine/core/log.h"

namespace {

// The taken cells need not be a legal pair: the first case removes a b and a d, and RemovePair
// takes them without asking for one kind or a path.
struct FallCase {
  const char* what;
  const char* before;  // rows top first; (1, 1) is the bottom left cell
  board::Gravity gravity;
  board::Pair taken;
  const char* after;
};

// In the "only the columns that lost a tile" case, taking (1, 1) lets d and a drop one row in
// column 1. Column 2 has a gap at row 2 from the start, yet its b stays at row 3 because nothing
// was taken there. Column 3 loses its top tile, so nothing above it can fall.
const FallCase kFalls[] = {
    {"down, an obstacle splits the column", "a.\nb.\n#.\nc.\nd.\n", board::Gravity::Down, {{1, 4}, {1, 1}},
     "..\na.\n#.\n..\nc.\n"},
    {"up, tiles stop under the obstacle", "a.\n#c\nb.\nc.\nd.\n", board::Gravity::Up, {{1, 2}, {2, 4}},
     "a.\n#.\nb.\nd.\n..\n"},
    {"up, two cells emptied in one column", "a\nc\nb\nc\n", board::Gravity::Up, {{1, 3}, {1, 1}}, "a\nb\n.\n.\n"},
    {"left, the emptied cell at the segment's far end", "abc#c\n", board::Gravity::Left, {{3, 1}, {5, 1}},
     "ab.#.\n"},
    {"right, tiles stop at the obstacle", "ab#bd\n", board::Gravity::Right, {{2, 1}, {4, 1}}, ".a#.d\n"},
    {"down, only the columns that lost a tile close up", "abc\nd.e\nbfa\n", board::Gravity::Down,
     {{1, 1}, {3, 3}}, ".b.\na.e\ndfa\n"},
    {"none leaves every tile", "ab\nba\n", board::Gravity::None, {{1, 1}, {2, 2}}, "a.\n.a\n"},
};

board::Board FromPicture(const std::string& picture, board::Gravity gravity) {
  board::Board b;
  EXPECT_TRUE(board::LoadBoardPicture(b, picture));
  // The picture holds cells only, so the gravity is set separately, before any removal.
  b.gravity = gravity;
  return b;
}

}  // namespace

TEST(Gravity, EachSegmentClosesUpTowardsItsSide) {
  for (const FallCase& c : kFalls) {
    SCOPED_TRACE(c.what);
    board::Board b = FromPicture(c.before, c.gravity);
    const int tiles = b.tileCount;
    const std::vector<board::Move> moved = b.RemovePair(c.taken.a, c.taken.b);
    // Comparing the whole picture catches tiles that moved wrongly as well as tiles that should
    // have stayed.
    EXPECT_EQ(board::PrintBoardPicture(b), c.after);
    EXPECT_EQ(b.tileCount, tiles - 2);
    for (const board::Move& m : moved) {
      // A move must name the tile's resting place, so its target still holds a tile once all falls
      // are done.
      EXPECT_TRUE(b.HasTile(m.to));
      EXPECT_TRUE(m.from.x == m.to.x || m.from.y == m.to.y) << "tiles fall along their line";
    }
  }
}

TEST(Gravity, TheSolversOrdersReplayWithTheFalls) {
  for (board::Gravity g : {board::Gravity::None, board::Gravity::Down, board::Gravity::Left}) {
    board::Board b = FromPicture("acb\nbca\n", g);
    // Either answer is accepted for these six tiles, but the solver must reach one. When it says
    // Clearable, its order has to empty the board with the falls applied after each removal.
    const board::Solution s = board::Solve(b);
    if (s.verdict == board::Verdict::Clearable) {
      EXPECT_TRUE(board::ReplayClears(b, s.order));
    }
    EXPECT_NE(s.verdict, board::Verdict::GaveUp);
  }
}

TEST(Gravity, AWinnableDealUnderEachGravityClearsByItsOrder) {
  core::SetLogToStderr(false);
  const board::Gravity all[] = {board::Gravity::Down, board::Gravity::Up, board::Gravity::Left,
                                board::Gravity::Right};
  // Four gravities, two levels and ten seeds make 80 deals. The trace names all three, so a
  // failing deal can be repeated alone.
  for (board::Gravity g : all) {
    for (int level : {0, 1}) {
      for (uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE("gravity " + std::to_string(static_cast<int>(g)) + " level " + std::to_string(level) +
                     " seed " + std::to_string(seed));
        // A new state and generator for each deal keep the result dependent on the seed and
        // settings alone.
        auto state = std::make_unique<board::BoardState>();
        core::Random rng(seed);
        board::BoardModel m(*state, rng);
        m.SelLevel = level;
        // Gravity and the winnable flag go in before DealSelectedLevel, because the order it finds
        // holds only for the gravity it was found under.
        m.Value().gravity = g;
        m.winnableDeal = true;
        m.DealSelectedLevel();
        // Without an order there is nothing to replay, so the test stops here.
        ASSERT_FALSE(m.winnableOrder.empty());
        EXPECT_TRUE(board::ReplayClears(m.Value(), m.winnableOrder));
      }
    }
  }
  core::SetLogToStderr(true);
}
