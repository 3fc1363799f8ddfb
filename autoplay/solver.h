// Looks ahead for an order of pairs that clears a board, with the game's own rule.
#pragma once
#include <vector>

#include "board/board.h"

namespace autoplay {

struct Move {
  int x1, y1;  // tapped first
  int x2, y2;  // tapped second
};

struct SolveResult {
  bool solved = false;        // `moves` empties the board
  bool exhausted = false;     // gave up at the node budget
  long nodes = 0;
  std::vector<Move> moves;    // the clearing order, or the longest line tried
};

// Searches from `board` (not changed). nodeBudget bounds the positions visited.
SolveResult Solve(const board::Board& board, long nodeBudget = 20000);

// Every pair the player could remove now, first cell earlier in scan order.
std::vector<Move> RemovablePairs(const board::Board& board);

}  // namespace autoplay
