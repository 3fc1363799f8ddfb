// The deciding solver against a plain exhaustive search, and its orders replayed by the rule.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/board_model.h"
#include "board/board_picture.h"
#include "board/solver.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace {

// Every removal order, no pruning: true when one clears the board.
bool Exhaustive(board::Board& b, std::set<std::string>& failed) {
  // The printed picture is the key for positions already known to fail, so a position reached
  // again by another order of removals is not searched a second time.
  const std::string picture = board::PrintBoardPicture(b);
  if (failed.count(picture)) return false;
  bool left = false;
  b.ForEachTile([&](board::Cell) { left = true; });
  if (!left) return true;
  for (const board::Pair& p : b.RemovablePairs()) {
    // The pair is taken from a copy, because the next pair in the loop must start from the
    // position before this removal.
    board::Board next = b;
    next.RemovePair(p.a, p.b);
    if (Exhaustive(next, failed)) return true;
  }
  // Reached when no pair led to a clear; a success returns before this line, so the set holds dead
  // positions only.
  failed.insert(picture);
  return false;
}

// A small random picture: pairs of a few kinds, some free cells and obstacles.
std::string RandomPicture(core::Random& rng) {
  // Range leaves out its upper bound, as the index draws below rely on. Boards are 3 to 5 wide and
  // 3 or 4 high, so 9 to 20 cells.
  const int w = rng.Range(3, 6), h = rng.Range(3, 5);
  std::vector<char> cells(w * h, '.');
  const int obstacles = rng.Range(0, 7);
  // A cell may be drawn twice, so this places up to 6 obstacles, not exactly the drawn number. The
  // smallest board keeps 9 - 6 = 3 open cells, enough for one pair.
  for (int i = 0; i < obstacles; ++i) cells[rng.Range(0, w * h)] = '#';
  std::vector<int> free;
  for (int i = 0; i < w * h; ++i)
    if (cells[i] == '.') free.push_back(i);
  // Mostly full boards of few kinds, so that many cannot be cleared.
  const int pairs = std::min<int>(free.size() / 2, 8);
  const int kinds = rng.Range(2, 7);
  for (int p = 0; p < pairs; ++p) {
    const char kind = static_cast<char>('a' + rng.Range(0, kinds));
    // Both tiles of a pair get one letter, so a kind's tiles stay even in number. A used cell
    // leaves the list, so no tile is overwritten, and 2 * pairs <= free.size() keeps the list from
    // running out.
    for (int k = 0; k < 2; ++k) {
      const int at = rng.Range(0, static_cast<int>(free.size()));
      cells[free[at]] = kind;
      free.erase(free.begin() + at);
    }
  }
  std::string out;
  for (int y = 0; y < h; ++y) out += std::string(cells.begin() + y * w, cells.begin() + (y + 1) * w) + "\n";
  return out;
}

}  // namespace

TEST(Solver, AgreesWithExhaustiveSearchOnSmallBoards) {
  core::Random rng(2024);
  int clearable = 0, notClearable = 0;
  for (int n = 0; n < 600; ++n) {
    const std::string picture = RandomPicture(rng);
    SCOPED_TRACE(picture);
    board::Board b;
    ASSERT_TRUE(board::LoadBoardPicture(b, picture));
    const board::Solution s = board::Solve(b);
    board::Board copy = b;
    std::set<std::string> failed;
    const bool expected = Exhaustive(copy, failed);
    // A solver that gave up has decided nothing, so comparing its verdict would be meaningless;
    // boards this small must be decided.
    ASSERT_NE(s.verdict, board::Verdict::GaveUp);
    EXPECT_EQ(s.verdict == board::Verdict::Clearable, expected);
    if (s.verdict == board::Verdict::Clearable) {
      ++clearable;
      EXPECT_TRUE(board::ReplayClears(b, s.order));
    } else {
      ++notClearable;
      EXPECT_GT(s.positions, 0);
    }
  }
  // Both answers must have been asked for, or the agreement says little.
  EXPECT_GT(clearable, 50);
  EXPECT_GT(notClearable, 50);
}

TEST(Solver, AgreesWithExhaustiveSearchWhenTilesFall) {
  core::Random rng(77);
  const board::Gravity all[] = {board::Gravity::Down, board::Gravity::Up, board::Gravity::Left,
                                board::Gravity::Right};
  int clearable = 0, notClearable = 0;
  for (int n = 0; n < 300; ++n) {
    const std::string picture = RandomPicture(rng);
    SCOPED_TRACE(picture);
    board::Board b;
    ASSERT_TRUE(board::LoadBoardPicture(b, picture));
    // Set before solving and copying, so the solver, the exhaustive search and the replay share
    // one direction. 300 boards give 75 for each direction. The failed set below serves one board
    // and so one direction.
    b.gravity = all[n % 4];
    const board::Solution s = board::Solve(b);
    board::Board copy = b;
    std::set<std::string> failed;
    ASSERT_NE(s.verdict, board::Verdict::GaveUp);
    EXPECT_EQ(s.verdict == board::Verdict::Clearable, Exhaustive(copy, failed));
    if (s.verdict == board::Verdict::Clearable) {
      ++clearable;
      EXPECT_TRUE(board::ReplayClears(b, s.order));
    } else {
      ++notClearable;
    }
  }
  EXPECT_GT(clearable, 30);
  EXPECT_GT(notClearable, 30);
}

TEST(Solver, ReplayRefusesOrdersTheRuleDoesNot) {
  board::Board b;
  ASSERT_TRUE(board::LoadBoardPicture(b, "abba\n"));
  const board::Pair as{{1, 1}, {4, 1}}, bs{{2, 1}, {3, 1}};
  EXPECT_TRUE(board::ReplayClears(b, {bs, as}));
  EXPECT_TRUE(board::ReplayClears(b, {as, bs})) << "the a's meet over the ring";
  EXPECT_FALSE(board::ReplayClears(b, {{{1, 1}, {2, 1}}, {{3, 1}, {4, 1}}})) << "two kinds";
  EXPECT_FALSE(board::ReplayClears(b, {bs})) << "tiles left over";
  EXPECT_FALSE(board::ReplayClears(b, {bs, bs, as})) << "a pair taken twice";
}

TEST(Solver, EveryClassicDealItCallsClearableReplaysToAClear) {
  core::SetLogToStderr(false);
  for (int diff = 0; diff <= 1; ++diff) {
    // diff 0 has 2 boards and diff 1 has 16, so three seeds make 18 * 3 = 54 deals.
    for (int level = 0; level < (diff == 0 ? 2 : 16); ++level) {
      for (uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE("board " + std::to_string(diff) + "/" + std::to_string(level) + " seed " + std::to_string(seed));
        auto g = std::make_unique<board::BoardState>();
        core::Random rng(seed);
        board::BoardModel m(*g, rng);
        m.SelDiff = diff;
        m.SelLevel = level;
        m.DealSelectedLevel();
        const board::Solution s = board::Solve(g->Board);
        ASSERT_NE(s.verdict, board::Verdict::GaveUp);
        // A classic deal need not be clearable, so that verdict passes here; giving up does not.
        if (s.verdict == board::Verdict::Clearable) {
          EXPECT_TRUE(board::ReplayClears(g->Board, s.order));
        }
      }
    }
  }
  core::SetLogToStderr(true);
}
