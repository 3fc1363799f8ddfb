// Fuzz target: tile object names read back to their cell, as a tap on a tile does.
#include "board/board_model.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string name(fuzz::Text(data, size));
  int x = -1, y = -1;
  if (!board::BoardModel::ParseTileName(name, x, y)) return 0;
  // One or two digits each, so selection's bounds check sees no negative or huge cell.
  FUZZ_CHECK(x >= 0 && x <= 99 && y >= 0 && y <= 99);
  int x2 = -1, y2 = -1;
  FUZZ_CHECK(board::BoardModel::ParseTileName(board::BoardModel::TileName(1, x, y), x2, y2));
  FUZZ_CHECK(x2 == x && y2 == y);
  return 0;
}
