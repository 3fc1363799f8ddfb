// The rules as a value: the board's grids and the operations of a move, with no scene behind them.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace board {

inline constexpr int kGridSize = 50;
// Grids are indexed [x][y]; row 0 and column 0 are the free ring's, as are row
// maxY and column maxX.
using Grid = std::array<std::array<int, kGridSize>, kGridSize>;

struct Cell {
  int x = -1, y = -1;
  friend bool operator==(Cell a, Cell b) { return a.x == b.x && a.y == b.y; }
  friend bool operator!=(Cell a, Cell b) { return !(a == b); }
};

// The values match the game's result codes: 0, 1, 2.
enum class Join { None = 0, Joined = 1, Neighbours = 2 };

// A found connection. With turns, the path runs first cell -> p -> q -> second
// cell; p lies on the first cell's straight run, q on the second's.
struct Path {
  Join join = Join::None;
  bool turns = false;
  Cell p, q;
  explicit operator bool() const { return join != Join::None; }
};

struct Pair {
  Cell a, b;
};

struct PairCount {
  int count = 0;
  Pair first{};  // the first pair found, a earlier in scan order; cells -1 when none
  int kind = 0;  // the first pair's kind
  Path path;     // the first pair's connection
};

enum class Outcome { InPlay, Cleared, NoPairLeft };

// Where tiles fall after a pair is taken; None keeps every tile where it is.
enum class Gravity { None, Down, Up, Left, Right };

// "none", "down", "up", "left", "right": the command lines' and store keys' names.
const char* GravityName(Gravity g);
// The name back to the value; false (and *out unchanged) for any other text.
bool ParseGravity(const std::string& name, Gravity* out);

// One tile moved by a fall.
struct Move {
  Cell from, to;
};

struct Board {
  // -1 free, 1..1000 tile index, above 1000 an obstacle (1100 + 100x + y); 0 on
  // cells no level has reset.
  Grid tiles{};
  Grid kinds{};   // tile kind; the obstacle code on obstacles; 0 when free
  Grid layout{};  // layout character: '.' tile, 'x' open, 's' obstacle, 0 none
  int maxX = 0;   // columns + 1: the right ring column
  int maxY = 0;   // rows + 1: the top ring row
  int tileCount = 0;  // tiles still on the board
  int pairCount = 0;  // from the last CountRemovablePairs
  Gravity gravity = Gravity::None;

  static bool IsTile(int code) { return code >= 1 && code <= 1000; }
  static bool IsInGrid(int x, int y) { return x >= 0 && x < kGridSize && y >= 0 && y < kGridSize; }
  // The layout and its ring: the cells the path search may look at.
  bool IsInsideSearchArea(int x, int y) const { return IsInGrid(x, y) && x <= maxX && y <= maxY; }
  // (x, y) must lie in the grid.
  bool IsBlocked(int x, int y) const { return tiles[x][y] > 0; }
  bool HasTile(Cell c) const { return IsInGrid(c.x, c.y) && IsTile(tiles[c.x][c.y]); }
  int KindAt(Cell c) const { return kinds[c.x][c.y]; }

  // The connection rule, searched from `first`. Cells outside the search area
  // are refused with a log line.
  Path FindPath(Cell first, Cell second) const;
  // Two tiles of one kind.
  bool SameKind(Cell a, Cell b) const { return HasTile(a) && HasTile(b) && KindAt(a) == KindAt(b); }
  // Two different tiles of one kind that FindPath joins.
  bool CanRemove(Cell a, Cell b) const;
  // Frees both cells, counts the tiles down and lets the tiles fall; the caller
  // has checked CanRemove. The tiles that fell, in no particular order.
  std::vector<Move> RemovePair(Cell a, Cell b);
  // Closes up the line segment through `c` towards the gravity side (see gravity.cpp).
  void Fall(Cell c, std::vector<Move>& moved);
  // The game's greedy pair count (see pair_count.cpp); stores it in pairCount.
  PairCount CountRemovablePairs();
  // Every removable pair, a earlier in scan order than b.
  std::vector<Pair> RemovablePairs() const;
  bool HasRemovablePair() const;
  Outcome Status() const { return StatusFromCount(HasRemovablePair() ? 1 : 0); }
  // The outcome when `pairs` pairs are known to be removable.
  Outcome StatusFromCount(int pairs) const {
    return tileCount == 0 ? Outcome::Cleared : pairs == 0 ? Outcome::NoPairLeft : Outcome::InPlay;
  }

  // Opening and shift edits.
  void Place(Cell c, int tile, int kind) {
    tiles[c.x][c.y] = tile;
    kinds[c.x][c.y] = kind;
  }
  void Free(Cell c) { Place(c, -1, 0); }
  // dst takes over src's tile and kind codes; returns the tile code moved.
  int MoveCell(Cell dst, Cell src) {
    tiles[dst.x][dst.y] = tiles[src.x][src.y];
    kinds[dst.x][dst.y] = kinds[src.x][src.y];
    return tiles[dst.x][dst.y];
  }
  // Every tile cell, rows from the bottom, columns left to right.
  template <class Fn>
  void ForEachTile(Fn&& fn) const {
    for (int y = 0; y < maxY && y < kGridSize; ++y)
      for (int x = 0; x < maxX && x < kGridSize; ++x)
        if (IsTile(tiles[x][y])) fn(Cell{x, y});
  }

 private:
  bool SecondLeg(Cell second, Cell p, Path& out) const;
};

}  // namespace board
