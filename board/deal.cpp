// The deal (kinds into the deal buffer, tiles onto their cells, the drop) and
// the hint's memory of the board value's pair count.
//
// Every random draw happens in the game's order, so a seed deals a board exactly
// as the game does.
#include <algorithm>
#include <utility>

#include "board/board_model.h"
#include "board/winnable_deal.h"
#include "engine/core/log.h"

namespace board {

void BoardModel::InitData() {
  auto& buf = g_.TabDefBuf;
  const auto& kinds = g_.TabDefInit;
  buf.fill(0);
  const int n = std::clamp(CardDefAmount, 0, kMaxTiles);
  const int styles = std::clamp(MaxCardStyle, 0, static_cast<int>(kinds.size()));
  const int size = static_cast<int>(buf.size());

  // Each kind as two pairs; an odd count leaves the last kind's second copy one
  // past the board's tiles.
  auto put = [&](int at, int kind) {
    if (at < size) buf[at] = kind;
  };
  [&] {
    for (int pass = 0, p = 0; pass < 10; ++pass) {
      for (int r = 0; r < styles; ++r, p += 4) {
        put(p, kinds[r]);
        put(p + 1, kinds[r]);
        if (n <= p + 2) return;
        put(p + 2, kinds[r]);
        put(p + 3, kinds[r]);
        if (n <= p + 4) return;
      }
    }
  }();
  g_.Board.tileCount = n;

  for (int i = 0; i < 1000; ++i) {
    const int a = rng_.Range(0, n);
    const int b = rng_.Range(0, n);
    std::swap(buf[a], buf[b]);
  }
}

void BoardModel::CreateCubeGrid(BoardObjects& objs) {
  auto& mc = g_.Board;
  const auto& buf = g_.TabDefBuf;
  const int lastRow = std::min(maxY, kGridSize);
  const int lastCol = std::min(mc.maxX, kGridSize);
  const int tiles = std::min(CardDefAmount, kMaxTiles);
  int i = 1;
  for (int y = 1; y < lastRow; ++y) {
    for (int x = 1; x < lastCol; ++x) {
      const int c = mc.layout[x][y];
      if (c == kDefObstacle || c == kDefOpen) objs.OnGroundCreated(x, y, c);
      if (c == kDefObstacle) {
        objs.OnObstacleCreated(x, y);
        mc.tiles[x][y] = mc.kinds[x][y] = 1100 + 100 * x + y;
      } else if (c == kDefTile) {
        if (i > tiles) return;
        const int kind = buf[i - 1];
        const int picture = PictureOf(kind);
        const core::Vec3 pos = CellPosition(x, y, rng_.Range(3.0f, 15.0f));
        childCubeObjOrgPos[i] = pos;
        mc.tiles[x][y] = i;
        mc.kinds[x][y] = kind;
        objs.OnTileCreated(i, x, y, picture, pos);
        ++i;
        objs.OnGroundCreated(x, y, c);
      }
    }
  }
}

int BoardModel::PictureOf(int kind) const {
  for (int r = 0; r < std::min(MaxCardStyle, static_cast<int>(g_.TabDefInit.size())); ++r)
    if (g_.TabDefInit[r] == kind) return r;
  return 0;
}

void BoardModel::RandomStartup(BoardObjects& objs) {
  auto& mc = g_.Board;
  auto& buf = g_.TabDefBuf;
  const int lastRow = std::min(maxY, kGridSize);
  const int lastCol = std::min(mc.maxX, kGridSize);

  // A board never has more tiles than the deal buffer; cells past that keep
  // their tiles.
  std::array<int, kMaxTiles> index{}, kind{}, entry{};
  int m = 0;
  for (int y = 0; y < lastRow; ++y)
    for (int x = 0; x < lastCol; ++x)
      if (IsTile(mc.tiles[x][y]) && m < kMaxTiles) {
        index[m] = mc.tiles[x][y];
        kind[m] = mc.kinds[x][y];
        entry[m] = buf[m];
        ++m;
      }

  for (int i = 0; i < 500; ++i) {
    const int a = rng_.Range(0, m);
    const int b = rng_.Range(0, m);
    std::swap(index[a], index[b]);
    std::swap(kind[a], kind[b]);
    std::swap(entry[a], entry[b]);
  }

  int k = 0;
  for (int y = 0; y < lastRow; ++y)
    for (int x = 0; x < lastCol; ++x)
      if (IsTile(mc.tiles[x][y]) && k < m) {
        mc.tiles[x][y] = index[k];
        mc.kinds[x][y] = kind[k];
        buf[k] = entry[k];
        ++k;
      }

  // The classic draws are all made first, so a seed deals the same tiles either way.
  winnableOrder.clear();
  if (winnableDeal) {
    winnableOrder = MakeWinnable(mc, rng_);
    if (winnableOrder.empty()) core::Log("Winnable deal: no arrangement found, the classic deal stands");
  }

  for (int y = 0; y < lastRow; ++y) {
    for (int x = 0; x < lastCol; ++x) {
      const int t = mc.tiles[x][y];
      if (!IsTile(t) || !HasTileSlot(t)) continue;
      childCubeObjNewPos[t] = CellPosition(x, y);
      childCubeObjOrgPos[t] = CellPosition(x, y, 5.0f);
      childCubeObjDistance[t] = glm::distance(childCubeObjOrgPos[t], childCubeObjNewPos[t]);
      childCubeObjSpeed[t] = rng_.Range(1.0f, 2.0f);
      objs.OnTilePlaced(t, x, y, childCubeObjOrgPos[t], y < mc.maxY);
    }
  }
  MoveTime = 1.0f;
}

void BoardModel::DealSelectedLevel() {
  AllocateGrids();
  CleanMem();
  ResetTileGrid();
  CopyLevelBuffer0(SelLevel);
  MasterScale = 1.0f;
  InitData();
  CreateCubeGrid();
  RandomStartup();
}

int BoardModel::CountRemovablePairs() {
  const PairCount pc = g_.Board.CountRemovablePairs();
  enPairHitX1 = pc.first.a.x;
  enPairHitY1 = pc.first.a.y;
  enPairHitX2 = pc.first.b.x;
  enPairHitY2 = pc.first.b.y;
  if (pc.count > 0) {
    enPairSel1 = enPairSel2 = pc.kind;
    // A first pair without turns keeps the points last drawn.
    enPairTrackPos0 = TrackPos0;
    enPairTrackPos1 = TrackPos1;
    SetTrackPoints(pc.path, enPairTrackPosCount, enPairTrackPos0, enPairTrackPos1);
  }
  return pc.count;
}

}  // namespace board
