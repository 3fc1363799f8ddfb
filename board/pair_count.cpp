// Pairing, removal, the pair count and the outcome on the board value.
//
// The pair count is the game's greedy matching, not the number of removable
// pairs: cells are visited in scan order (rows up, columns right), each unpaired
// tile takes the first later unpaired tile of its kind that FindPath joins to it
// (searched from the earlier one), and neither is offered again. The first pair
// found is kept with its connection, for the hint. The count is zero exactly when
// no pair can be removed, which is what the outcome asks.
#include <algorithm>

#include "board/board.h"

namespace board {

bool Board::CanRemove(Cell a, Cell b) const {
  return a != b && SameKind(a, b) && FindPath(a, b);
}

std::vector<Move> Board::RemovePair(Cell a, Cell b) {
  Free(a);
  Free(b);
  tileCount -= 2;
  std::vector<Move> moved;
  if (gravity == Gravity::None) return moved;
  Fall(a, moved);
  // b's line may be a's, already closed up; closing it again changes nothing.
  Fall(b, moved);
  return moved;
}

PairCount Board::CountRemovablePairs() {
  PairCount out;
  std::array<std::array<bool, kGridSize>, kGridSize> counted{};
  const int rows = std::min(maxY, kGridSize);
  const int cols = std::min(maxX, kGridSize);
  const int cells = rows * cols;
  // Cells as one scan-order number, so "later" is simply a larger number.
  for (int c1 = 0; c1 < cells; ++c1) {
    const Cell a{c1 % cols, c1 / cols};
    if (!IsTile(tiles[a.x][a.y]) || counted[a.x][a.y]) continue;
    const int kind = kinds[a.x][a.y];
    for (int c2 = c1 + 1; c2 < cells; ++c2) {
      const Cell b{c2 % cols, c2 / cols};
      if (!IsTile(tiles[b.x][b.y]) || counted[b.x][b.y] || kinds[b.x][b.y] != kind) continue;
      const Path path = FindPath(a, b);
      if (!path) continue;
      counted[a.x][a.y] = counted[b.x][b.y] = true;
      if (++out.count == 1) {
        out.first = {a, b};
        out.kind = kind;
        out.path = path;
      }
      break;
    }
  }
  pairCount = out.count;
  return out;
}

std::vector<Pair> Board::RemovablePairs() const {
  std::vector<Cell> cells;
  ForEachTile([&](Cell c) { cells.push_back(c); });
  std::vector<Pair> out;
  for (size_t i = 0; i < cells.size(); ++i)
    for (size_t j = i + 1; j < cells.size(); ++j)
      if (KindAt(cells[i]) == KindAt(cells[j]) && FindPath(cells[i], cells[j])) out.push_back({cells[i], cells[j]});
  return out;
}

bool Board::HasRemovablePair() const {
  std::vector<Cell> cells;
  ForEachTile([&](Cell c) { cells.push_back(c); });
  for (size_t i = 0; i < cells.size(); ++i)
    for (size_t j = i + 1; j < cells.size(); ++j)
      if (KindAt(cells[i]) == KindAt(cells[j]) && FindPath(cells[i], cells[j])) return true;
  return false;
}


}  // namespace board
