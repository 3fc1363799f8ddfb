// Decides whether a board can be cleared: a clearing order, or a proof that none exists.
#pragma once
#include <cstddef>
#include <vector>

#include "board/board.h"

namespace board {

enum class Verdict { Clearable, NotClearable, GaveUp };

struct SolveLimits {
  long maxPositions = 50'000'000;  // positions searched before giving up
  size_t tableEntries = 1 << 20;   // failed positions remembered (16 bytes each)
};

struct Solution {
  Verdict verdict = Verdict::GaveUp;
  std::vector<Pair> order;  // with Clearable: every pair in play order
  long positions = 0;       // positions searched
};

// Searches from `board` (a copy is searched; the argument is left alone).
Solution Solve(const Board& board, const SolveLimits& limits = {});

// Plays `order` on a copy of `board` with the rule; true when every pair is
// removable in turn and the board ends cleared.
bool ReplayClears(const Board& board, const std::vector<Pair>& order);

}  // namespace board
