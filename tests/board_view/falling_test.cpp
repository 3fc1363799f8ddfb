// Falling tiles on the play board: the grids after each pair are the rule's, the tiles slide to their cells, the count follows the slide.
#include <glm/glm.hpp>

#include "board/board_picture.h"
#include "board_view_fixture.h"

namespace {

class Falling : public BoardViewTest {
 protected:
  // Selects both tiles of a pair the way a tap does, past the camera: rows
  // behind mushrooms are hard to hit from the test camera.
  void Take(const board::Pair& p) {
    for (board::Cell c : {p.a, p.b}) {
      rt::Object* tile = Tile(c.x, c.y);
      ASSERT_NE(tile, nullptr);
      rt.Find("Scripts")->SendMessage("SeledObject", tile->Find("Cards/Card"));
      Step();
    }
  }
  // The board's tile objects each stand on their cell under their cell's name.
  void ExpectObjectsOnTheirCells() {
    const board::Board& b = boardState().Board;
    b.ForEachTile([&](board::Cell c) {
      rt::Object* tile = Tile(c.x, c.y);
      ASSERT_NE(tile, nullptr);
      EXPECT_EQ(tile->name(), board::BoardModel::TileName(Idx(c.x, c.y), c.x, c.y));
      EXPECT_LT(glm::distance(tile->position(), cube->board.CellPosition(c.x, c.y)), 1e-3f)
          << "tile on (" << c.x << ", " << c.y << ")";
    });
  }
};

TEST_F(Falling, EachPairLeavesTheRulesBoardAndTheTilesSlideOntoIt) {
  for (board::Gravity g : {board::Gravity::Down, board::Gravity::Up, board::Gravity::Left, board::Gravity::Right}) {
    SCOPED_TRACE(board::GravityName(g));
    choice().GravityOverride = static_cast<int>(g);
    round().ReadyRunFlag = false;  // the play controller's reset: this scene has none
    OpenReady("", 1, 2);  // obstacles split its lines
    ASSERT_EQ(boardState().Board.gravity, g);
    int slides = 0;
    for (int n = 0; n < 10; ++n) {
      const std::vector<board::Pair> pairs = boardState().Board.RemovablePairs();
      if (pairs.empty() || round().FinalFlag != 0) break;
      // The last pair in scan order lies high up and right: more of the board above and beside it.
      const board::Pair p = pairs.back();
      board::Board expected = boardState().Board;
      const std::vector<board::Move> fell = expected.RemovePair(p.a, p.b);
      Take(p);
      EXPECT_EQ(board::PrintBoardPicture(boardState().Board), board::PrintBoardPicture(expected)) << "pair " << n;
      EXPECT_EQ(boardState().Board.tiles, expected.tiles) << "pair " << n;
      if (!fell.empty()) {
        ++slides;
        // Mid-way a fallen tile is still on its way.
        Seconds(0.2f);
        const board::Cell to = fell.back().to;
        ASSERT_NE(Tile(to.x, to.y), nullptr);
        EXPECT_GT(glm::distance(Tile(to.x, to.y)->position(), cube->board.CellPosition(to.x, to.y)), 1e-3f);
      }
      Seconds(0.6f);
      ExpectObjectsOnTheirCells();
      EXPECT_EQ(round().removablePairs, expected.CountRemovablePairs().count) << "counted after the slide";
      WaitNotBusy();
    }
    EXPECT_GT(slides, 0);
  }
}

TEST_F(Falling, UndoAfterASlidePutsEveryTileBack) {
  choice().GravityOverride = static_cast<int>(board::Gravity::Left);
  OpenReady("", 1, 2);
  const board::Board before = boardState().Board;
  for (const board::Pair& p : before.RemovablePairs()) {
    board::Board after = before;
    if (after.RemovePair(p.a, p.b).size() < 2) continue;
    Take(p);
    Seconds(0.6f);
    ASSERT_EQ(boardState().Board.tiles, after.tiles);
    rt.Find("Scripts")->SendMessage("Undo", 0);
    Seconds(0.6f);
    EXPECT_EQ(board::PrintBoardPicture(boardState().Board), board::PrintBoardPicture(before));
    EXPECT_EQ(boardState().Board.tiles, before.tiles);
    ExpectObjectsOnTheirCells();
    board::Board counted = before;
    EXPECT_EQ(round().removablePairs, counted.CountRemovablePairs().count);
    return;
  }
  FAIL() << "no pair on R-3 lets two tiles fall left";
}

TEST_F(Falling, TheCountWaitsForTheSlideAndEachBoardHasItsDirection) {
  choice().FallingTiles = true;
  const struct {
    int diff, level;
    board::Gravity g;
  } boards[] = {{0, 0, board::Gravity::Down},  {0, 1, board::Gravity::Down}, {1, 0, board::Gravity::Down},
                {1, 1, board::Gravity::Left},  {1, 2, board::Gravity::Up},   {1, 3, board::Gravity::Right},
                {1, 15, board::Gravity::Right}};
  for (const auto& b : boards) {
    choice().SelDiff = b.diff;
    choice().SelLevel = b.level;
    EXPECT_EQ(board_view::GravityFor(choice()), b.g) << b.diff << " " << b.level;
    choice().GravityOverride = static_cast<int>(board::Gravity::None);
    EXPECT_EQ(board_view::GravityFor(choice()), board::Gravity::None) << "--gravity wins";
    choice().GravityOverride = -1;
  }
  choice().FallingTiles = false;
  EXPECT_EQ(board_view::GravityFor(choice()), board::Gravity::None);

  // Easy with the switch on: a pair whose column falls keeps the count until the tiles land.
  choice().FallingTiles = true;
  OpenReady("", 0, 0);
  ASSERT_EQ(boardState().Board.gravity, board::Gravity::Down);
  for (const board::Pair& p : boardState().Board.RemovablePairs()) {
    board::Board after = boardState().Board;
    if (after.RemovePair(p.a, p.b).empty()) continue;
    const int before = round().removablePairs = -1;
    Take(p);
    Seconds(0.35f);
    EXPECT_EQ(round().removablePairs, before) << "no count while the tiles slide";
    const int hints = choice().HintCount = 3;
    rt.Find("Scripts")->SendMessage("SetHint", 0);
    EXPECT_EQ(choice().HintCount, hints) << "no hint from the count before the falls";
    Seconds(0.25f);
    EXPECT_EQ(round().removablePairs, after.CountRemovablePairs().count);
    rt.Find("Scripts")->SendMessage("SetHint", 0);
    EXPECT_EQ(choice().HintCount, hints - 1);
    const board::PairCount pc = after.CountRemovablePairs();
    EXPECT_EQ(cube->board.enPairHitX1, pc.first.a.x) << "the hint's pair is the board's after the falls";
    EXPECT_EQ(cube->board.enPairHitY1, pc.first.a.y);
    break;
  }
}

}  // namespace
