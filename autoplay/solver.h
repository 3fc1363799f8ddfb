// The bot's view of the board solver: clearing orders as taps.
#pragma once
#include <vector>

#include "board/board.h"

namespace autoplay {

struct Move {
  int x1, y1;  // tapped first
  int x2, y2;  // tapped second
};

struct SolveResult {
  bool solved = false;     // `moves` empties the board
  bool exhausted = false;  // gave up at the position budget
  long nodes = 0;          // positions searched
  std::vector<Move> moves;  // the clearing order when solved
};

// Decides `board` (not changed); positionBudget bounds the search.
SolveResult Solve(const board::Board& board, long positionBudget = 50'000'000);

// Every pair the player could remove now, first cell earlier in scan order.
std::vector<Move> RemovablePairs(const board::Board& board);

}  // namespace autoplay
