// The board part of the game's state: the board in play and the deal's tables.
#pragma once
#include <array>

#include "board/board.h"

namespace board {

struct BoardState {
  board::Board Board;  // the board in play
  std::array<int, 310> TabDefBuf{};  // kind of tile k+1 in dealing order
  std::array<int, 36> TabDefInit = MakeTabDefInit();

 private:
  static constexpr std::array<int, 36> MakeTabDefInit() {
    std::array<int, 36> t{};
    for (int i = 0; i < 35; ++i) t[i] = i;
    t[35] = 0;
    return t;
  }
};

}  // namespace board
