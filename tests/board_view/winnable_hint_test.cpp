// With winnable deals on: the deal clears by its order, the hint follows that order, and a lost board is said once.
#include "board/solver.h"
#include "board_view_fixture.h"

namespace {

class WinnableHint : public BoardViewTest {
 protected:
  void SetUp() override {
    choice().WinnableDeals = true;
    choice().HintCount = 9;
    OpenReady("", 0, 0);  // Easy
  }
  void Hint() {
    rt.Find("Scripts")->SendMessage("SetHint", 0);
    Seconds(0.5f);  // past the hint's busy time
  }
  board::Pair Hinted() const {
    return {{cube->board.enPairHitX1, cube->board.enPairHitY1}, {cube->board.enPairHitX2, cube->board.enPairHitY2}};
  }
  bool Take(const board::Pair& p) { return TapObject(Tile(p.a.x, p.a.y)) && TapObject(Tile(p.b.x, p.b.y)); }
};

TEST_F(WinnableHint, TheDealClearsByItsOrderAndTheHintWalksIt) {
  ASSERT_EQ(cube->hintPlan.size(), 28u);
  EXPECT_TRUE(board::ReplayClears(boardState().Board, cube->hintPlan));
  // Follow the hint pair after pair: the board is cleared.
  for (int n = 0; n < 28 && round().FinalFlag == 0; ++n) {
    Hint();
    const board::Pair p = Hinted();
    ASSERT_TRUE(boardState().Board.CanRemove(p.a, p.b)) << "pair " << n;
    ASSERT_TRUE(Take(p)) << "pair " << n;
    Seconds(0.3f);
  }
  EXPECT_EQ(round().FinalFlag, 1);
}

TEST_F(WinnableHint, AfterStrayingTheHintSolvesAgainAndALostBoardIsSaidOnce) {
  // Take the order's pairs from the far end where they are joinable now: the
  // player's own way, not the order's.
  bool strayed = false;
  for (auto it = cube->hintPlan.rbegin(); it + 1 != cube->hintPlan.rend() && !strayed; ++it)
    if (boardState().Board.CanRemove(it->a, it->b)) {
      ASSERT_TRUE(Take(*it));
      Seconds(0.3f);
      strayed = true;
    }
  ASSERT_TRUE(strayed);
  Hint();
  std::vector<board::Pair> rest = cube->hintPlan;
  ASSERT_FALSE(rest.empty());
  EXPECT_TRUE(board::ReplayClears(boardState().Board, rest));
  EXPECT_TRUE(boardState().Board.CanRemove(Hinted().a, Hinted().b));

  // One tile turned to another kind leaves two kinds odd: no clearing order.
  core::LogCapture log;
  const board::Cell c = rest.back().a;
  boardState().Board.kinds[c.x][c.y] = boardState().Board.KindAt(rest.back().a) == 0 ? 1 : 0;
  Hint();
  Hint();
  EXPECT_EQ(log.Count("Hint: no clearing order is left on this board"), 1);
  EXPECT_TRUE(cube->hintPlan.empty());
  EXPECT_GE(cube->board.enPairHitX1, 0) << "the first joinable pair still shows";
}

}  // namespace
