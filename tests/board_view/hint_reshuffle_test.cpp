// The hint arrows over the remembered pair, their bobbing and ending, and the reshuffle request.
#include <algorithm>

#include "board_view_fixture.h"

namespace {

// The remembered pair is (1,1) and (2,1). Starting from three hints lets the tests see both a
// spent hint and a refused one.
class HintTest : public BoardViewTest {
 protected:
  // Four tiles of one kind in a row; the pair count remembers the first two.
  void SetUp() override {
    OpenReady("....-");
    choice().HintCount = 3;
  }
  // The request travels as a named message through the Scripts object, not as a direct call on the
  // cube.
  void Hint() { rt.Find("Scripts")->SendMessage("SetHint", 0); }
  void Reshuffle() { rt.Find("Scripts")->SendMessage("SetReshuffle", 0); }
  // The arrows' rest height is 1.1 * 0.345 = 0.3795 above the board's base for that cell.
  core::Vec3 RestOver(int x, int y) { return cube->board.CellPosition(x, y, 1.1f * 0.345f); }
  // The references turn false once the arrows are destroyed, so this needs no separate flag.
  bool ArrowsShown() { return cube->hintArrow0 && cube->hintArrow1; }
};

TEST_F(HintTest, ArrowsStandOverTheRememberedPairAndSpendOneHint) {
  const long from = rt.frameCount() + 1;
  Hint();
  ASSERT_TRUE(ArrowsShown());
  EXPECT_EQ(cube->hintArrow0->position(), RestOver(1, 1));
  EXPECT_EQ(cube->hintArrow1->position(), RestOver(2, 1));
  EXPECT_NEAR(cube->hintArrow0->eulerAngles().x, 20.0f, 1e-3f);
  EXPECT_EQ(choice().HintCount, 2);
  EXPECT_FLOAT_EQ(round().ShowHintTime, 10.5f);
  EXPECT_FLOAT_EQ(cube->board.BusyTime, 0.35f);
  // The message only asks for the sound; it is heard when the next frame is run.
  Step();
  const auto heard = SoundsFrom(from);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].clip, "Audio/Good");
}

TEST_F(HintTest, ArrowsBobAboutTheirRestHeightAndGoAfterTenAndAHalfSeconds) {
  Hint();
  const float rest = RestOver(1, 1).y;
  float high = rest, low = rest;
  const float shownAt = rt.time();
  // Stops just short of the 10.5 s life, so a missing arrow inside the loop means it went too
  // early.
  while (rt.time() - shownAt < 10.4f) {
    Step();
    ASSERT_TRUE(ArrowsShown()) << "gone early at " << rt.time() - shownAt;
    high = std::max(high, cube->hintArrow0->position().y);
    low = std::min(low, cube->hintArrow0->position().y);
  }
  // Half a second toward 0.04 above, half toward 0.08 below, at 0.2 a second.
  EXPECT_NEAR(high, rest + 0.04f, 1e-3f);
  // The low target of 0.08 below isn't reached: half a second at 0.2 a second covers 0.1, and from
  // 0.04 above that ends 0.06 below.
  EXPECT_NEAR(low, rest - 0.06f, 0.005f);
  // 10.4 s plus 0.2 s passes the 10.5 s limit.
  Seconds(0.2f);
  EXPECT_FALSE(ArrowsShown());
  EXPECT_EQ(cube->ShowHintStep, 0);

  // Asked again on an unchanged board, it marks the same pair.
  Hint();
  ASSERT_TRUE(ArrowsShown());
  EXPECT_EQ(cube->hintArrow0->position(), RestOver(1, 1));
  EXPECT_EQ(choice().HintCount, 1);
}

TEST_F(HintTest, ATapCutsTheHintEvenWhenRefusedButNotWhileTheBoardIsBusy) {
  // The reference is taken before the removal, because afterwards the cell no longer leads to the
  // tile.
  rt::ObjectRef sinking = Tile(3, 1);
  // Removing the right-hand pair leaves (1,1) and (2,1) for the hints that follow.
  TapPair({3, 1}, {4, 1});
  WaitNotBusy();
  Step();

  Hint();
  ASSERT_TRUE(Tap(1, 1));  // within the hint's 0.35 s
  // A tap dropped by the busy time must not shorten the hint, so nearly all of the 10.5 s is still
  // left.
  EXPECT_GT(round().ShowHintTime, 10.0f);
  EXPECT_EQ(cube->selectedCount, 0);

  Seconds(0.4f);
  ASSERT_TRUE(sinking);
  ASSERT_TRUE(TapObject(sinking.get()));  // a removed tile: refused, but it reached the board
  // A tap that gets past the busy check doesn't remove the arrows itself; it cuts the remaining
  // time to 0.05 s and the following frames run that out.
  EXPECT_FLOAT_EQ(round().ShowHintTime, 0.05f);
  Frames(4);
  EXPECT_FALSE(ArrowsShown());

  Hint();
  Seconds(0.4f);
  ASSERT_TRUE(Tap(1, 1));
  EXPECT_FLOAT_EQ(round().ShowHintTime, 0.05f);
  EXPECT_EQ(cube->selectedCount, 1);
  Frames(4);
  EXPECT_FALSE(ArrowsShown());
}

TEST_F(HintTest, HintsWhileBusyAreIgnoredAndSpendNothing) {
  // The pair count has not yet been redone at this point, so a hint now could only point at the
  // tiles just taken.
  TapPair({1, 1}, {2, 1});  // a removal keeps the board busy 0.1 s
  Hint();
  EXPECT_FALSE(ArrowsShown());
  EXPECT_EQ(choice().HintCount, 3);
  WaitNotBusy();
  Step();  // the recount has remembered the remaining pair
  Hint();
  Seconds(0.3f);
  Hint();  // within 0.35 s of the first
  // Of the three requests only the middle one counted: 3 becomes 2.
  EXPECT_EQ(choice().HintCount, 2);
  EXPECT_EQ(cube->hintArrow0->position().x, RestOver(3, 1).x);
}

TEST_F(HintTest, AHintDropsTheSelection) {
  ASSERT_TRUE(Tap(3, 1));
  ASSERT_EQ(cube->selectedCount, 1);
  Hint();
  EXPECT_EQ(cube->selectedCount, 0);
  EXPECT_FALSE(cube->selectionMark0->activeSelf());
}

TEST_F(HintTest, TheHintLineDrawsTheRememberedPairsPath) {
  // Called directly, the line needs no hint request. Its points are logged at height 0.02, and the
  // two track positions contribute only their x and z.
  cube->SetHintLine();
  const core::Vec3 a = cube->board.CellPosition(1, 1, 0.02f), b = cube->board.CellPosition(2, 1, 0.02f);
  const std::string points = core::VecText(a.x, a.y, a.z) + " " + core::VecText(b.x, b.y, b.z);
  const core::Vec3 t0 = cube->board.TrackPos0, t1 = cube->board.TrackPos1;
  EXPECT_TRUE(log.Contains("SetHintLine " + points + " " + core::VecText(t0.x, 0.02f, t0.z) + " " +
                           core::VecText(t1.x, 0.02f, t1.z) + " 0"));
  // Four pieces, the same number a removed pair of row neighbours draws.
  EXPECT_EQ(cube->MoundCount, 4);
}

TEST_F(HintTest, AReshuffleWhileBusyDoesNothingAtAll) {
  TapPair({1, 1}, {2, 1});
  const long from = rt.frameCount() + 1;
  Reshuffle();
  // An accepted reshuffle would have set 1.9 s; the 0.1 s of the removal shows that this one was
  // turned away.
  EXPECT_FLOAT_EQ(cube->board.BusyTime, 0.1f);
  Frames(3);
  for (const auto& s : SoundsFrom(from)) EXPECT_NE(s.clip, "Audio/Reshuffle");
}

TEST_F(HintTest, AReshuffleClearsSelectionArrowsAndPathButNoTile) {
  TapPair({1, 1}, {2, 1});
  WaitNotBusy();
  Step();
  Hint();
  Seconds(0.4f);
  ASSERT_TRUE(ArrowsShown());
  // The path of the removal must still be lying there, or its clearing below would prove nothing.
  // It lives 2 s, and little more than half a second has passed.
  ASSERT_GT(cube->MoundAllTime, 0.0f);
  // The grids are taken before the request, to show that this step moves no tile and changes no
  // kind.
  const board::Grid idx = boardState().Board.tiles, kinds = boardState().Board.kinds;
  const float hintLeft = round().ShowHintTime;
  const long from = rt.frameCount() + 1;

  Reshuffle();
  EXPECT_FLOAT_EQ(cube->board.BusyTime, 1.9f);
  Step();
  EXPECT_FALSE(ArrowsShown());
  EXPECT_EQ(rt.Find("MoundGroup")->childCount(), 0u) << "the path is cut on the next frame";
  // The arrows go because of the reshuffle and not because their time ran out, which is why the
  // time must still be above zero.
  EXPECT_LT(round().ShowHintTime, hintLeft) << "the hint time keeps running";
  EXPECT_GT(round().ShowHintTime, 0.0f);
  EXPECT_EQ(boardState().Board.tiles, idx);
  EXPECT_EQ(boardState().Board.kinds, kinds);
  const auto heard = SoundsFrom(from);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].clip, "Audio/Reshuffle");
}

TEST_F(HintTest, AReshuffleDropsTheSelectionAndTheNextTapStartsAfresh) {
  ASSERT_TRUE(Tap(3, 1));
  Reshuffle();
  EXPECT_EQ(cube->selectedCount, 0);
  EXPECT_FALSE(cube->selectionMark0->activeSelf());
  // Waits out the 1.9 s of busy time, since a tap inside it would be dropped.
  Seconds(2.0f);
  ASSERT_TRUE(Tap(4, 1));
  EXPECT_EQ(cube->selectedCount, 1);
  // All four tiles are of one kind, so had (3,1) stayed selected, this tap would have removed a
  // pair. Being stored as the first cell shows it began a new selection.
  EXPECT_EQ(cube->TouchLocX0, 4);
}

}  // namespace
