// The board's creation, its opening steps and the level set-up on the real boards.
#include <map>
#include <set>

#include "board/level_table.h"
#include "board_view_fixture.h"

namespace {

using DriverTest = BoardViewTest;

TEST_F(DriverTest, CreationGivesFreshGridsAndSetUpClearsAStaleHint) {
  // Both cells lie far outside Easy's 7-by-8 board, so no tile is dealt there and what they hold
  // later comes from clearing alone.
  boardState().Board.tiles[20][20] = 7;
  boardState().Board.kinds[3][30] = 9;
  round().ShowHintTime = 4.0f;  // left over from an earlier board
  Open("");
  // Loading the scene gives zeroed grids; the set-up then writes -1, the free-cell code, into the
  // tile grid. The two values tell which of the two steps has run.
  EXPECT_EQ(Idx(20, 20), 0);
  EXPECT_EQ(Kind(3, 30), 0);
  OpenReady("");
  EXPECT_EQ(Idx(20, 20), -1);
  EXPECT_EQ(round().ShowHintTime, 0.0f);
}

TEST_F(DriverTest, OpeningStepsCueTheirSoundsAndSetUpRunsAfterAboutFiveAndAHalfSeconds) {
  Open("");
  rt::Object* animGroup = rt.Find("AnimGroup");
  ASSERT_NE(animGroup, nullptr);
  std::map<board_view::OpeningStep, float> reached;  // step -> clock when first seen
  float groupHiddenAt = -1;
  while (rt.time() < 7.0f) {
    Step();
    // emplace keeps the first entry for a step, so later frames in the same step do not move its
    // time.
    reached.emplace(cube->RunStep, rt.time());
    if (groupHiddenAt < 0 && !animGroup->activeSelf()) groupHiddenAt = rt.time();
    if (cube->RunStep < board_view::OpeningStep::Dealt) {
      EXPECT_EQ(rt.Find("MastGroup")->childCount(), 0u) << "tiles before the set-up";
    }
  }
  // Each step waits out the time the one before set, plus at most a frame.
  const struct {
    board_view::OpeningStep from, to;
    float wait;
  } gaps[] = {{board_view::OpeningStep::MoleLooks, board_view::OpeningStep::MoleDucks, 1.2f},
              {board_view::OpeningStep::MoleDucks, board_view::OpeningStep::HideMole, 2.3f},
              {board_view::OpeningStep::HideMole, board_view::OpeningStep::Settle, 1.5f},
              {board_view::OpeningStep::Settle, board_view::OpeningStep::Deal, 0.5f}};
  for (const auto& gap : gaps) {
    // at() throws for a step that was never seen, so a skipped step fails the test instead of
    // reading as time 0.
    const float took = reached.at(gap.to) - reached.at(gap.from);
    EXPECT_GE(took, gap.wait - 1e-3f) << static_cast<int>(gap.from) << " -> " << static_cast<int>(gap.to);
    EXPECT_LE(took, gap.wait + kDt + 1e-3f) << static_cast<int>(gap.from) << " -> " << static_cast<int>(gap.to);
  }
  EXPECT_FLOAT_EQ(groupHiddenAt, reached.at(board_view::OpeningStep::Settle));
  // The waits add up to 1.2 + 2.3 + 1.5 + 0.5 = 5.5 s. Each change falls on a whole frame, so the
  // delays can add up to a few frames.
  EXPECT_NEAR(reached.at(board_view::OpeningStep::Dealt), 5.5f, 6 * kDt);
  // Each cue is served by the next frame's sound routine, at 0.7.
  std::vector<std::pair<std::string, float>> heard;
  for (const auto& s : rt.soundHistory()) heard.push_back({s.clip, s.frame * kDt});
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].first, "Audio/GroundhogUp");
  EXPECT_EQ(heard[1].first, "Audio/GroundhogDown");
  EXPECT_EQ(heard[2].first, "Audio/Start");
  // Half a frame of tolerance pins the sound to exactly one frame after the step change.
  EXPECT_NEAR(heard[0].second, reached.at(board_view::OpeningStep::MoleDucks) + kDt, kDt / 2);
  EXPECT_NEAR(heard[2].second, reached.at(board_view::OpeningStep::Dealt) + kDt, kDt / 2);
  for (const auto& s : rt.soundHistory()) EXPECT_FLOAT_EQ(s.volume, 0.7f);
}

TEST_F(DriverTest, TilesAreNamedNumberedAndFacedByTheirCells) {
  OpenReady("");
  const auto& mc = boardState().Board;
  rt::Object* mast = rt.Find("MastGroup");
  ASSERT_EQ(mast->childCount(), 56u);
  std::set<int> indices;
  for (const auto& [x, y] : TileCells()) {
    const int t = Idx(x, y);
    rt::Object* tile = Tile(x, y);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->parent(), mast);
    // The name carries tile index and cell: tile 12 on (3, 4) is MJ:12:3:4.
    EXPECT_EQ(tile->name(), "MJ:" + std::to_string(t) + ":" + std::to_string(x) + ":" + std::to_string(y));
    indices.insert(t);
    const auto* face = tile->Find("Cards/Card")->GetComponent<rt::SpriteRenderer>();
    const auto* back = tile->Find("Cardd/Card")->GetComponent<rt::SpriteRenderer>();
    // The face is looked up by kind, not by tile index, so tiles of one kind look the same.
    const std::string expected =
        "Sprite/Fruit/Cells/" + std::string(board_view::BoardComponent::TabDefFruitSpritesName[mc.kinds[x][y]]);
    ASSERT_NE(face->sprite, nullptr);
    EXPECT_EQ(face->sprite->path, expected);
    EXPECT_EQ(back->sprite, face->sprite);
  }
  // 56 different values from 1 to 56: each index is used exactly once.
  EXPECT_EQ(indices.size(), 56u);
  EXPECT_EQ(*indices.begin(), 1);
  EXPECT_EQ(*indices.rbegin(), 56);
  EXPECT_EQ(round().CardAmount, 56);
  EXPECT_EQ(round().removablePairs, boardState().Board.pairCount);
}

TEST_F(DriverTest, TheDropLandsEveryTileAndRaisesReadyWhenTheSecondIsUp) {
  Open("");
  while (cube->RunStep != board_view::OpeningStep::Dealt) Step();
  const auto cells = TileCells();
  for (const auto& [x, y] : cells) {
    const core::Vec3 p = Tile(x, y)->position();
    // Tiles start at height 5 and may drop at most 10 units a second; one frame is already done,
    // so the height lies between 5 - 10 / 60, about 4.83, and just under 5.
    EXPECT_GE(p.y, 5.0f - 10 * kDt - 1e-4f);
    EXPECT_LT(p.y, 5.0f);
    EXPECT_TRUE(Tile(x, y)->activeSelf());
  }
  // The set-up frame already ran the first sixtieth of the drop.
  float elapsed = kDt;
  // The limit of 2 s ends the loop if the flag never rises, and the check below then fails.
  while (!round().ReadyRunFlag && elapsed < 2.0f) {
    Step();
    elapsed += kDt;
  }
  EXPECT_NEAR(elapsed, 1.0f, kDt * 1.01f);
  for (const auto& [x, y] : cells) {
    const core::Vec3 p = Tile(x, y)->position();
    EXPECT_NEAR(p.x, cube->board.ColumnX(x), 1e-4f);
    EXPECT_NEAR(p.y, 0.0f, 1e-4f);
    EXPECT_NEAR(p.z, cube->board.RowZ(y), 1e-4f);
    EXPECT_EQ(cube->board.childCubeObjOrgPos[Idx(x, y)], cube->board.childCubeObjNewPos[Idx(x, y)]);
  }
}

struct GroundCase {
  const char* label;
  int selDiff, selLevel;
  // The expected layout: '.' is a tile, 'x' open ground, 's' an obstacle. It must be the table
  // entry that selDiff and selLevel select.
  std::string_view layout;
};

class GroundTest : public BoardViewTest, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(GroundTest, EveryLayoutCellGetsItsGroundAndObstaclesTheirMushroomAndCode) {
  const GroundCase& c = GetParam();
  OpenReady("", c.selDiff, c.selLevel);
  // operator[] starts a missing name at 0, so a board without obstacles passes with no Mushroom at
  // all.
  std::map<std::string, int> made;
  rt::Object* frame = rt.Find("FrameGroup");
  for (size_t i = 0; i < frame->childCount(); ++i) ++made[frame->child(i)->name()];
  int tiles = 0, open = 0, rocks = 0;
  for (char ch : c.layout) tiles += ch == '.', open += ch == 'x', rocks += ch == 's';
  EXPECT_EQ(made["GroundFrame"], tiles);
  // An obstacle gets ground and a mushroom: 3 'x' and 2 's' call for 5 GroundGress and 2 Mushroom.
  EXPECT_EQ(made["GroundGress"], open + rocks);
  EXPECT_EQ(made["Mushroom"], rocks);
  EXPECT_EQ(static_cast<int>(TileCells().size()), tiles);
  for (int y = 1; y < boardState().Board.maxY; ++y)
    for (int x = 1; x < boardState().Board.maxX; ++x)
      if (boardState().Board.layout[x][y] == 's') {
        // An obstacle's code holds its cell: (3, 4) gives 1100 + 300 + 4 = 1404.
        EXPECT_EQ(Idx(x, y), 1100 + 100 * x + y);
      }
}

INSTANTIATE_TEST_SUITE_P(Boards, GroundTest,
                         ::testing::Values(GroundCase{"Easy", 0, 0, board::LevelTable::TabDefAE0[0]},
                                           GroundCase{"Hard", 0, 1, board::LevelTable::TabDefAH0[0]},
                                           GroundCase{"R1", 1, 0, board::LevelTable::TabDefR0[0]},
                                           GroundCase{"R3", 1, 2, board::LevelTable::TabDefR0[2]}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DriverTest, SelectionMarkersWaitHidden) {
  OpenReady("");
  ASSERT_TRUE(cube->selectionMark0 && cube->selectionMark1);
  EXPECT_EQ(cube->selectionMark0->name(), "MJMask0");
  EXPECT_EQ(cube->selectionMark1->name(), "MJMask1");
  EXPECT_FALSE(cube->selectionMark0->activeSelf());
  EXPECT_FALSE(cube->selectionMark1->activeSelf());
}

TEST_F(DriverTest, TheSettleMovementOfALineShiftRenamesAndSlidesTheTiles) {
  OpenReady("....-");  // one row: x = 1..4 at y = 1
  // Object and index are taken before the shift, because afterwards (2, 1) holds the tile that
  // stood on (3, 1).
  rt::Object* second = Tile(2, 1);
  const int t = Idx(2, 1);
  boardState().Board.tiles[1][1] = -1;  // as if column 1 had been emptied
  cube->ShiftLeftLineStartup(1, 1);
  // Names and grids change within the call, before a frame runs; the objects follow later.
  EXPECT_EQ(second->name(), "MJ:" + std::to_string(t) + ":1:1");
  EXPECT_EQ(Idx(4, 1), -1);  // takes over the free ring cell
  EXPECT_FLOAT_EQ(cube->board.MoveTime, 0.5f);
  const float from = second->position().x;
  // Longer than the 0.5 s of MoveTime, so the slide is over when the distance is measured.
  Seconds(0.6f);
  // The drop's speed factor of 1..2 covers half to all of the step in 0.5 s.
  const float moved = from - second->position().x;
  // 0.285 is one column step: the tile must cover at least half of it, 0.1425 less 0.01 of slack,
  // and at most all of it.
  EXPECT_GE(moved, 0.5f * 0.285f - 0.01f);
  EXPECT_LE(moved, 0.285f + 1e-4f);
  EXPECT_LE(cube->board.MoveTime, 0.0f);
}

}  // namespace
