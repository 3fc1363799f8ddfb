// Building a winnable deal: the clearing order first, the kinds after.
//
// Which reading the code keeps: pairs of one kind are placed so that each is
// joined, by FindPath, on the board as it stands when its turn comes, which is
// the player's board after the earlier pairs of the order are gone. The order is
// chosen first, on the dealt cells with no kinds yet: from the full board, two
// cells joined at that moment are picked and taken away, again and again, and
// the kinds of the deal, shuffled two by two, are then poured into those pairs.
// Played backwards this is placing each pair into free cells that are joined at
// that moment. Picking from the full board first keeps the hard part (a nearly
// full board) at the start, where it has the most choice, rather than the end.
// A cell's partner is a non-neighbour three times in four when it has one, so
// the deal does not read as tiles set side by side. Every draw comes from the
// caller's source, so a seed repeats the deal. With gravity the order is chosen
// on a board that falls as the player's will.
#include "board/winnable_deal.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace board {
namespace {

template <class T>
void Shuffle(std::vector<T>& v, core::Random& rng) {
  for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) std::swap(v[i], v[rng.Range(0, i + 1)]);
}

struct Tile {
  int index, kind;
};

bool Neighbours(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

// The clearing order over the tiles of `work`, each pair as its cells at its
// turn and as the cells its tiles start on (they differ when tiles fall); empty
// when it gets stuck with tiles left.
std::vector<Pair> ChooseOrder(Board& work, std::vector<Pair>& starts, core::Random& rng) {
  std::map<int, Cell> startOf;
  work.ForEachTile([&](Cell c) { startOf[work.tiles[c.x][c.y]] = c; });
  std::vector<Pair> order;
  starts.clear();
  for (;;) {
    std::vector<Cell> cells;
    work.ForEachTile([&](Cell c) { cells.push_back(c); });
    if (cells.empty()) break;
    Shuffle(cells, rng);
    bool found = false;
    for (size_t i = 0; i < cells.size() && !found; ++i) {
      std::vector<size_t> near, far;
      for (size_t j = 0; j < cells.size(); ++j)
        if (j != i && work.FindPath(cells[i], cells[j])) (Neighbours(cells[i], cells[j]) ? near : far).push_back(j);
      if (near.empty() && far.empty()) continue;
      const bool pickFar = !far.empty() && (near.empty() || rng.Range(0, 4) != 0);
      const std::vector<size_t>& from = pickFar ? far : near;
      const size_t j = from[rng.Range(0, static_cast<int>(from.size()))];
      order.push_back({cells[i], cells[j]});
      starts.push_back({startOf[work.tiles[cells[i].x][cells[i].y]], startOf[work.tiles[cells[j].x][cells[j].y]]});
      work.RemovePair(cells[i], cells[j]);
      found = true;
    }
    if (!found) return {};
  }
  return order;
}

}  // namespace

std::vector<Pair> MakeWinnable(Board& board, core::Random& rng) {
  std::map<int, std::vector<Tile>> byKind;
  board.ForEachTile([&](Cell c) {
    byKind[board.KindAt(c)].push_back({board.tiles[c.x][c.y], board.KindAt(c)});
  });
  std::vector<std::pair<Tile, Tile>> pairs;
  for (const auto& [kind, tiles] : byKind) {
    if (tiles.size() % 2 != 0) return {};
    for (size_t i = 0; i < tiles.size(); i += 2) pairs.push_back({tiles[i], tiles[i + 1]});
  }
  if (pairs.empty()) return {};

  // A few tries; a board where every one gets stuck keeps its classic deal.
  for (int attempt = 0; attempt < 8; ++attempt) {
    Board work = board;
    std::vector<Pair> starts;
    const std::vector<Pair> order = ChooseOrder(work, starts, rng);
    if (order.empty()) continue;
    Shuffle(pairs, rng);
    // Falls depend on which cells hold tiles, not on kinds, so the tiles put on
    // a pair's starting cells travel to the cells of its turn.
    for (size_t k = 0; k < order.size(); ++k) {
      board.Place(starts[k].a, pairs[k].first.index, pairs[k].first.kind);
      board.Place(starts[k].b, pairs[k].second.index, pairs[k].second.kind);
    }
    return order;
  }
  return {};
}

}  // namespace board
