// Winnable deals: the tiles of a dealt board moved among its cells so that a clearing order exists by construction.
#pragma once
#include <vector>

#include "board/board.h"
#include "engine/core/random.h"

namespace board {

// Rearranges the tiles already on `board` (same cells, same tiles, so the same
// kinds) by playing backwards: pairs of one kind go one at a time into two free
// cells that the path rule joins at that moment, so taking them out in the
// reverse order clears the board. Returns that order in play order, or an empty
// order with the board untouched when the tiles cannot pair up (an odd count of
// a kind) or no arrangement was found. Every choice draws from `rng`.
std::vector<Pair> MakeWinnable(Board& board, core::Random& rng);

}  // namespace board
