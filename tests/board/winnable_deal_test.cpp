// Winnable deals: every board and many seeds clear by their own order, with the classic deal's tiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "board/board_model.h"
#include "board/board_picture.h"
#include "board/solver.h"
#include "board/winnable_deal.h"
#include "engine/core/log.h"

namespace {

// A finished deal. The state sits on the heap, so it keeps its address when the struct is moved,
// and it outlives the model that filled it.
struct Dealt {
  std::unique_ptr<board::BoardState> g = std::make_unique<board::BoardState>();
  std::vector<board::Pair> order;
};

// Deals one board from a fresh generator, so two calls that differ in winnable alone start from
// the same random sequence. The switch must be set before the deal. The order is copied out
// because the model ends with this call.
Dealt DealLevel(int diff, int level, uint64_t seed, bool winnable) {
  Dealt d;
  core::Random rng(seed);
  board::BoardModel m(*d.g, rng);
  m.SelDiff = diff;
  m.SelLevel = level;
  m.winnableDeal = winnable;
  m.DealSelectedLevel();
  d.order = m.winnableOrder;
  return d;
}

// (tile index, kind) of every tile, sorted: which tiles, whatever their cells.
std::vector<std::pair<int, int>> Tiles(const board::Board& b) {
  std::vector<std::pair<int, int>> out;
  b.ForEachTile([&](board::Cell c) { out.push_back({b.tiles[c.x][c.y], b.KindAt(c)}); });
  std::sort(out.begin(), out.end());
  return out;
}

// In ForEachTile's order and unsorted: the comparison below needs two boards to list the same
// cells in the same order.
std::vector<board::Cell> Cells(const board::Board& b) {
  std::vector<board::Cell> out;
  b.ForEachTile([&](board::Cell c) { out.push_back(c); });
  return out;
}

}  // namespace

TEST(WinnableDeal, EveryBoardAndFiftySeedsClearByTheirOrderWithTheClassicTiles) {
  core::SetLogToStderr(false);
  for (int diff = 0; diff <= 1; ++diff) {
    for (int level = 0; level < (diff == 0 ? 2 : 16); ++level) {
      for (uint64_t seed = 1; seed <= 50; ++seed) {
        SCOPED_TRACE("board " + std::to_string(diff) + "/" + std::to_string(level) + " seed " + std::to_string(seed));
        const Dealt classic = DealLevel(diff, level, seed, false);
        const Dealt winnable = DealLevel(diff, level, seed, true);
        const board::Board& b = winnable.g->Board;
        // Two tiles to a pair: Easy's 56 tiles need 28 pairs. An empty order, MakeWinnable's
        // answer when it cannot pair the tiles, stops here.
        ASSERT_EQ(winnable.order.size() * 2, Cells(b).size());
        EXPECT_TRUE(board::ReplayClears(b, winnable.order));
        EXPECT_EQ(Tiles(b), Tiles(classic.g->Board)) << "the same tiles, so the same kinds";
        EXPECT_TRUE(Cells(b) == Cells(classic.g->Board)) << "on the same cells";
        EXPECT_EQ(b.tileCount, classic.g->Board.tileCount);
      }
    }
  }
  core::SetLogToStderr(true);
}

TEST(WinnableDeal, ASeedRepeatsItsDealAndAnotherSeedDiffers) {
  const Dealt a = DealLevel(0, 1, 11, true), b = DealLevel(0, 1, 11, true), c = DealLevel(0, 1, 12, true);
  EXPECT_EQ(board::PrintBoardPicture(a.g->Board), board::PrintBoardPicture(b.g->Board));
  EXPECT_NE(board::PrintBoardPicture(a.g->Board), board::PrintBoardPicture(c.g->Board));
}

TEST(WinnableDeal, TilesThatCannotPairUpKeepTheirCells) {
  core::SetLogToStderr(false);
  board::Board b;
  ASSERT_TRUE(board::LoadBoardPicture(b, "aab\nbba\n"));  // three of each kind
  const std::string before = board::PrintBoardPicture(b);
  core::Random rng(3);
  // With three a's and three b's one tile of each kind would be left over, so there is no order to
  // return. An empty result has to come with an untouched board.
  EXPECT_TRUE(board::MakeWinnable(b, rng).empty());
  EXPECT_EQ(board::PrintBoardPicture(b), before);
  core::SetLogToStderr(true);
}
