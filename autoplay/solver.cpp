// Depth-first search over removals on a copy of the board value.
//
// Removing a pair only frees cells, and a freed cell never breaks a path, so a
// removal can only hurt through the pairing of its own kind. The search
// therefore takes, without branching, every pair that is the last two tiles of
// its kind, and branches only where a kind still has more tiles than one pair.
// Positions already shown to fail are remembered by a hash of the occupied cells.
#include "autoplay/solver.h"

#include <random>
#include <unordered_set>

namespace autoplay {
namespace {

using board::Cell;

Move ToMove(const board::Pair& p) { return {p.a.x, p.a.y, p.b.x, p.b.y}; }

class Search {
 public:
  Search(const board::Board& b, long budget) : board_(b), budget_(budget) {
    std::mt19937_64 z(12345);
    for (auto& col : zobrist_)
      for (auto& v : col) v = z();
    board_.ForEachTile([&](Cell c) { hash_ ^= zobrist_[c.x][c.y]; });
  }

  SolveResult Run() {
    SolveResult r;
    r.solved = Dfs();
    r.exhausted = !r.solved && nodes_ >= budget_;
    r.nodes = nodes_;
    r.moves = r.solved ? line_ : best_;
    return r;
  }

 private:
  int KindCount(int kind) const {
    int n = 0;
    board_.ForEachTile([&](Cell c) { n += board_.KindAt(c) == kind; });
    return n;
  }

  struct Saved {
    int tileA, kindA, tileB, kindB;
  };
  Saved Remove(const board::Pair& p) {
    const Saved s{board_.tiles[p.a.x][p.a.y], board_.KindAt(p.a), board_.tiles[p.b.x][p.b.y], board_.KindAt(p.b)};
    board_.RemovePair(p.a, p.b);
    hash_ ^= zobrist_[p.a.x][p.a.y] ^ zobrist_[p.b.x][p.b.y];
    line_.push_back(ToMove(p));
    if (line_.size() > best_.size()) best_ = line_;
    return s;
  }
  void Restore(const board::Pair& p, const Saved& s) {
    board_.Place(p.a, s.tileA, s.kindA);
    board_.Place(p.b, s.tileB, s.kindB);
    board_.tileCount += 2;
    hash_ ^= zobrist_[p.a.x][p.a.y] ^ zobrist_[p.b.x][p.b.y];
    line_.pop_back();
  }

  bool Empty() const {
    bool any = false;
    board_.ForEachTile([&](Cell) { any = true; });
    return !any;
  }

  bool Dfs() {
    if (Empty()) return true;
    if (nodes_++ >= budget_ || failed_.count(hash_)) return false;
    const std::vector<board::Pair> pairs = board_.RemovablePairs();
    if (pairs.empty()) {
      failed_.insert(hash_);
      return false;
    }
    // A kind's last pair is safe to take now; take one and go on.
    for (const board::Pair& p : pairs) {
      if (KindCount(board_.KindAt(p.a)) != 2) continue;
      const Saved s = Remove(p);
      if (Dfs()) return true;
      Restore(p, s);
      failed_.insert(hash_);
      return false;
    }
    for (const board::Pair& p : pairs) {
      const Saved s = Remove(p);
      if (Dfs()) return true;
      Restore(p, s);
      if (nodes_ >= budget_) return false;
    }
    failed_.insert(hash_);
    return false;
  }

  board::Board board_;
  long budget_;
  long nodes_ = 0;
  uint64_t hash_ = 0;
  uint64_t zobrist_[board::kGridSize][board::kGridSize];
  std::unordered_set<uint64_t> failed_;
  std::vector<Move> line_, best_;
};

}  // namespace

SolveResult Solve(const board::Board& board, long nodeBudget) { return Search(board, nodeBudget).Run(); }

std::vector<Move> RemovablePairs(const board::Board& board) {
  std::vector<Move> out;
  for (const board::Pair& p : board.RemovablePairs()) out.push_back(ToMove(p));
  return out;
}

}  // namespace autoplay
