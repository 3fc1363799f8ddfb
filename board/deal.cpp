// The deal (kinds into the deal buffer, tiles onto their cells, the drop) and
// the count of removable pairs.
//
// The pair count is the game's greedy matching, not the number of removable
// pairs: cells are visited in scan order (rows up, columns right), each unpaired
// tile takes the first later unpaired tile of its kind that CaleMatch joins to it
// (the later one passed as the second cell), and neither is offered again. The
// first pair found is remembered with the turning points of its search, for the
// hint. Every random draw happens in the game's order, so a seed deals a board
// exactly as the game does.
#include <algorithm>
#include <utility>

#include "board/board_model.h"
#include "platform/core/log.h"

namespace board {

void BoardModel::InitData() {
  auto& buf = g_.MenuScript.TabDefBuf;
  const auto& kinds = g_.MakeCube.TabDefInit;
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
  g_.PlayScript.CardAmount = n;

  for (int i = 0; i < 1000; ++i) {
    const int a = rng_.Range(0, n);
    const int b = rng_.Range(0, n);
    std::swap(buf[a], buf[b]);
  }
}

void BoardModel::CreateCubeGrid(BoardObjects& objs) {
  auto& mc = g_.MakeCube;
  const auto& buf = g_.MenuScript.TabDefBuf;
  const int lastRow = std::min(ExtDefMaxY, kGridSize);
  const int lastCol = std::min(mc.DefMaxX, kGridSize);
  const int tiles = std::min(CardDefAmount, kMaxTiles);
  int i = 1;
  for (int y = 1; y < lastRow; ++y) {
    for (int x = 1; x < lastCol; ++x) {
      const int c = mc.childCubeObjDef[x][y];
      if (c == kDefObstacle || c == kDefOpen) objs.OnGroundCreated(x, y, c);
      if (c == kDefObstacle) {
        objs.OnObstacleCreated(x, y);
        mc.childCubeObjIdx[x][y] = mc.childCubeObjType[x][y] = 1100 + 100 * x + y;
      } else if (c == kDefTile) {
        if (i > tiles) return;
        const int kind = buf[i - 1];
        int picture = 0;
        for (int r = 0; r < std::min(MaxCardStyle, static_cast<int>(mc.TabDefInit.size())); ++r) {
          if (mc.TabDefInit[r] == kind) {
            picture = r;
            break;
          }
        }
        const core::Vec3 pos = CellPosition(x, y, rng_.Range(3.0f, 15.0f));
        childCubeObjOrgPos[i] = pos;
        mc.childCubeObjIdx[x][y] = i;
        mc.childCubeObjType[x][y] = kind;
        objs.OnTileCreated(i, x, y, picture, pos);
        ++i;
        objs.OnGroundCreated(x, y, c);
      }
    }
  }
}

void BoardModel::RandomStartup(BoardObjects& objs) {
  auto& mc = g_.MakeCube;
  auto& buf = g_.MenuScript.TabDefBuf;
  const int lastRow = std::min(ExtDefMaxY, kGridSize);
  const int lastCol = std::min(mc.DefMaxX, kGridSize);

  // A board never has more tiles than the deal buffer; cells past that keep
  // their tiles.
  std::array<int, kMaxTiles> index{}, kind{}, entry{};
  int m = 0;
  for (int y = 0; y < lastRow; ++y)
    for (int x = 0; x < lastCol; ++x)
      if (IsTile(mc.childCubeObjIdx[x][y]) && m < kMaxTiles) {
        index[m] = mc.childCubeObjIdx[x][y];
        kind[m] = mc.childCubeObjType[x][y];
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
      if (IsTile(mc.childCubeObjIdx[x][y]) && k < m) {
        mc.childCubeObjIdx[x][y] = index[k];
        mc.childCubeObjType[x][y] = kind[k];
        buf[k] = entry[k];
        ++k;
      }

  for (int y = 0; y < lastRow; ++y) {
    for (int x = 0; x < lastCol; ++x) {
      const int t = mc.childCubeObjIdx[x][y];
      if (!IsTile(t) || !HasTileSlot(t)) continue;
      childCubeObjNewPos[t] = CellPosition(x, y);
      childCubeObjOrgPos[t] = CellPosition(x, y, 5.0f);
      childCubeObjDistance[t] = glm::distance(childCubeObjOrgPos[t], childCubeObjNewPos[t]);
      childCubeObjSpeed[t] = rng_.Range(1.0f, 2.0f);
      objs.OnTilePlaced(t, x, y, childCubeObjOrgPos[t], y < mc.DefMaxY);
    }
  }
  MoveTime = 1.0f;
}

int BoardModel::CheckEnPairAmount() {
  auto& mc = g_.MakeCube;
  std::array<std::array<bool, kGridSize>, kGridSize> counted{};
  mc.enPairAmounmt = 0;
  enPairHitX1 = enPairHitY1 = enPairHitX2 = enPairHitY2 = -1;

  const int rows = std::min(mc.DefMaxY, kGridSize);
  const int cols = std::min(mc.DefMaxX, kGridSize);
  const int cells = rows * cols;
  // Cells as one scan-order number, so "later" is simply a larger number.
  for (int c1 = 0; c1 < cells; ++c1) {
    const int x1 = c1 % cols, y1 = c1 / cols;
    if (!IsTile(mc.childCubeObjIdx[x1][y1]) || counted[x1][y1]) continue;
    const int type = mc.childCubeObjType[x1][y1];
    for (int c2 = c1 + 1; c2 < cells; ++c2) {
      const int x2 = c2 % cols, y2 = c2 / cols;
      if (!IsTile(mc.childCubeObjIdx[x2][y2]) || counted[x2][y2] || mc.childCubeObjType[x2][y2] != type) continue;
      if (CaleMatch(y2, x2, y1, x1) <= 0) continue;
      counted[x1][y1] = counted[x2][y2] = true;
      if (++mc.enPairAmounmt == 1) {
        enPairHitX1 = x1;
        enPairHitY1 = y1;
        enPairHitX2 = x2;
        enPairHitY2 = y2;
        enPairSel1 = enPairSel2 = type;
        enPairTrackPosCount = TrackPosCount;
        enPairTrackPos0 = TrackPos0;
        enPairTrackPos1 = TrackPos1;
      }
      break;
    }
  }
  return mc.enPairAmounmt;
}

}  // namespace board
