// Level loading: a layout string into the layout grid, the board's size and
// tile count.
//
// Layouts are data, so one larger than the grid must not write past it: a cell
// whose column or row would lie beyond kMaxLayoutSpan is dropped (the bottom rows
// and left columns are kept, as they number from 1), and a board with more tile
// cells than the deal buffer holds gets tiles on its first kMaxTiles cells only.
// Both are logged. Everything else keeps the game's reading, including a last row
// without its closing '-', whose cells land in ring row 0.
#include <algorithm>

#include "board/board_model.h"
#include "board/level_table.h"
#include "engine/core/log.h"

namespace board {

namespace {
bool IsCellChar(char c) { return c == '.' || c == 's' || c == 'x'; }
}  // namespace

void BoardModel::CopyLevelBuffer0(int rel) {
  if (SelDiff != 0) {
    if (rel < 0 || rel >= static_cast<int>(LevelTable::TabDefR0.size())) {
      core::Log("CopyLevelBuffer0: no random board " + std::to_string(rel) + ", loading an empty board");
      CopyLevelString("", rel);
      return;
    }
    CopyLevelString(LevelTable::TabDefR0[rel], rel);
  } else if (SelLevel != 0) {
    CopyLevelString(LevelTable::TabDefAH0[0], rel);
  } else {
    CopyLevelString(LevelTable::TabDefAE0[0], rel);
  }
}

void BoardModel::CopyLevelString(std::string_view layout, int rel) {
  auto& def = g_.Board.layout;
  for (auto& column : def) column.fill(0);

  // A row counts only once its '-' closes it.
  int run = 0, width = 0, rows = 0;
  for (char c : layout) {
    if (c == 'z') break;
    if (IsCellChar(c)) {
      ++run;
    } else if (c == '-') {
      width = std::max(width, run);
      run = 0;
      ++rows;
    }
  }

  int col = 0, closed = 0, tiles = 0, dropped = 0;
  for (char c : layout) {
    if (c == 'z') break;
    if (c == '-') {
      col = 0;
      ++closed;
      continue;
    }
    ++col;
    if (!IsCellChar(c)) continue;
    const int row = rows - closed;
    if (col > kMaxLayoutSpan || row > kMaxLayoutSpan || row < 0) {
      ++dropped;
      continue;
    }
    def[col][row] = c;
    if (c == '.') ++tiles;
  }
  width = std::min(width, kMaxLayoutSpan);
  rows = std::min(rows, kMaxLayoutSpan);

  if (tiles % 2 != 0) core::Log("Count0 ToTal = " + std::to_string(rel) + " " + std::to_string(tiles));
  core::Log("ToTal  " + std::to_string(width) + " " + std::to_string(rows));
  if (dropped > 0)
    core::Log("Layout larger than " + std::to_string(kMaxLayoutSpan) + " by " + std::to_string(kMaxLayoutSpan) +
              ": " + std::to_string(dropped) + " cells left out");
  if (tiles > kMaxTiles) {
    core::Log("Layout has " + std::to_string(tiles) + " tile cells, the deal holds " + std::to_string(kMaxTiles) +
              ": the rest stay empty");
    tiles = kMaxTiles;
  }

  g_.Board.maxX = width + 1;
  g_.Board.maxY = rows + 1;
  CardDefAmount = tiles;
  // Rows above the board hold falling tiles; the last grid row stays for the
  // whole-board drop's -1.
  maxY = std::min(g_.Board.maxY + 20, kGridSize - 1);
}

}  // namespace board
