// The deal: kinds into the deal buffer, tiles onto their cells, the drop.
#include <algorithm>
#include <map>
#include <vector>

#include "board_fixture.h"

namespace {
// Kinds of the first n buffer entries, counted.
std::map<int, int> KindCounts(const std::array<int, 310>& buf, int n) {
  std::map<int, int> counts;
  for (int i = 0; i < n; ++i) ++counts[buf[i]];
  return counts;
}

// Records what the deal asks of the scene.
struct RecordingObjects : board::BoardObjects {
  struct Placed {
    int t, x, y;
    core::Vec3 pos;
    bool visible;
  };
  std::vector<int> created;
  std::vector<std::pair<int, int>> grounds;  // created order: (code, x*100+y)
  std::vector<Placed> placed;
  void OnTileCreated(int i, int, int, int, core::Vec3) override { created.push_back(i); }
  void OnGroundCreated(int x, int y, int code) override { grounds.push_back({code, x * 100 + y}); }
  void OnTilePlaced(int t, int x, int y, core::Vec3 pos, bool visible) override {
    placed.push_back({t, x, y, pos, visible});
  }
};
}  // namespace

class Deal : public BoardTest {};

TEST_F(Deal, BufferHoldsPairsOfKindsInTableOrderBeforeTheShuffle) {
  struct Case {
    int n;
    std::map<int, int> counts;
  };
  std::map<int, int> easy, hard;
  for (int k = 0; k < 14; ++k) easy[k] = 4;
  for (int k = 0; k < 22; ++k) hard[k] = 4;
  hard[22] = 2;
  const Case cases[] = {{6, {{0, 4}, {1, 2}}}, {56, easy}, {90, hard}, {5, {{0, 4}, {1, 2}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    m.CardDefAmount = c.n;
    m.InitData();
    EXPECT_EQ(g->Board.tileCount, c.n);
    // An odd count writes one entry past the tiles: the partner of the last one.
    const int written = c.n + c.n % 2;
    EXPECT_EQ(KindCounts(g->TabDefBuf, written), c.counts);
    EXPECT_TRUE(std::all_of(g->TabDefBuf.begin() + written, g->TabDefBuf.end(),
                            [](int v) { return v == 0; }));
  }
  // The odd count's extra copy lies outside the shuffled entries.
  EXPECT_EQ(g->TabDefBuf[5], 1);
}

TEST_F(Deal, TilesAreNumberedRowByRowFromTheBottomAndObstaclesCoded) {
  LoadLevel(1, 0);
  m.InitData();
  RecordingObjects objs;
  m.CreateCubeGrid(objs);
  EXPECT_EQ(Idx(1, 1), 1);
  EXPECT_EQ(Idx(9, 1), 9);
  EXPECT_EQ(Idx(1, 2), 10);
  EXPECT_EQ(Idx(5, 6), 1100 + 500 + 6);
  EXPECT_EQ(Type(5, 6), 1606);
  EXPECT_EQ(Idx(4, 6), -1);  // 'x' holds nothing
  EXPECT_EQ(objs.created.size(), 86u);
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 10; ++y) {
      if (board::BoardModel::IsTile(Idx(x, y))) {
        EXPECT_EQ(Type(x, y), g->TabDefBuf[Idx(x, y) - 1]);
      }
    }
  // A tile cell's frame comes after its tile; an 's' cell gets ground and obstacle.
  EXPECT_EQ(objs.grounds.front(), (std::pair<int, int>{'.', 101}));
  EXPECT_NE(std::find(objs.grounds.begin(), objs.grounds.end(), std::pair<int, int>{'s', 506}), objs.grounds.end());
  EXPECT_NE(std::find(objs.grounds.begin(), objs.grounds.end(), std::pair<int, int>{'x', 406}), objs.grounds.end());
  for (int i = 1; i <= 86; ++i) {
    EXPECT_GE(m.childCubeObjOrgPos[i].y, 3.0f);
    EXPECT_LE(m.childCubeObjOrgPos[i].y, 15.0f);
  }
}

TEST_F(Deal, StartupMovesTilesBetweenCellsKeepingEachTilesKind) {
  LoadLevel(0, 1);
  m.InitData();
  m.CreateCubeGrid();
  std::map<int, int> kindOfTile;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 10; ++y) kindOfTile[Idx(x, y)] = Type(x, y);

  RecordingObjects objs;
  m.RandomStartup(objs);
  int moved = 0;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 10; ++y) {
      const int t = Idx(x, y);
      ASSERT_TRUE(kindOfTile.count(t));
      EXPECT_EQ(Type(x, y), kindOfTile[t]);
      moved += t != x + 9 * (y - 1);
      ExpectAtCell(m, m.childCubeObjNewPos[t], x, y);
      EXPECT_EQ(m.childCubeObjOrgPos[t], m.CellPosition(x, y, 5.0f));
      EXPECT_FLOAT_EQ(m.childCubeObjDistance[t], 5.0f);
      EXPECT_GE(m.childCubeObjSpeed[t], 1.0f);
      EXPECT_LE(m.childCubeObjSpeed[t], 2.0f);
    }
  EXPECT_GT(moved, 45);
  EXPECT_FLOAT_EQ(m.MoveTime, 1.0f);
  // Placed in scan order, each on its new cell, all on the board and visible.
  ASSERT_EQ(objs.placed.size(), 90u);
  EXPECT_EQ(objs.placed.front().x, 1);
  EXPECT_EQ(objs.placed.front().y, 1);
  EXPECT_EQ(objs.placed.back().x, 9);
  EXPECT_EQ(objs.placed.back().y, 10);
  for (const auto& p : objs.placed) {
    EXPECT_EQ(p.t, Idx(p.x, p.y));
    EXPECT_TRUE(p.visible);
  }
  // The buffer follows the tiles: entry k is the kind of the k-th tile cell.
  for (int k = 0; k < 90; ++k) EXPECT_EQ(g->TabDefBuf[k], Type(1 + k % 9, 1 + k / 9));
}

TEST_F(Deal, OneSeedDealsOneBoard) {
  auto deal = [](uint64_t seed) {
    board::BoardState state;
    core::Random r(seed);
    board::BoardModel model(state, r);
    model.SelDiff = 1;
    model.SelLevel = 6;
    model.AllocateGrids();
    model.ResetTileGrid();
    model.CopyLevelBuffer0(6);
    model.InitData();
    model.CreateCubeGrid();
    model.RandomStartup();
    return board::PrintBoardPicture(model);
  };
  core::SetLogToStderr(false);
  EXPECT_EQ(deal(7), deal(7));
  EXPECT_NE(deal(7), deal(8));
}

TEST_F(Deal, TilesAboveTheBoardAreHidden) {
  Load("ab\nba\n");
  Idx(1, 4) = 5;  // parked above the top ring row
  Type(1, 4) = 2;
  RecordingObjects objs;
  m.RandomStartup(objs);
  ASSERT_EQ(objs.placed.size(), 5u);
  EXPECT_EQ(objs.placed.back().y, 4);
  EXPECT_FALSE(objs.placed.back().visible);
}
