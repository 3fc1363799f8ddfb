// Depth-first search over removals that decides every board it is given: a
// clearing order, or a proof that none exists.
//
// What makes it decide rather than guess: removing a pair only frees cells, and a
// freed cell never breaks a path, so a position with fewer tiles is never worse.
// Consequences the search leans on:
// - Dominance: if every remaining tile of a kind can be taken now, taking them
//   all at once loses nothing (any clearing order still works without them), so
//   such kinds go without branching. A kind's last pair is the common case.
// - Dead kinds: if a kind's tiles cannot be taken even on a board holding only
//   them and the obstacles (walled in, or an odd count left), no later position
//   can take them and the branch is dead. The answer depends only on the tiles
//   asked about, so it is remembered.
// - Transpositions: a position is its set of tiles, whatever order led there;
//   positions shown to fail are kept in a fixed-size table under two
//   independent hashes, so memory stays bounded; a full table overwrites, which
//   only costs time.
// Branching is over the joinable pairs of kinds that cannot go whole yet.
// Boards with falling tiles have a plain search of their own, at the end.
#include "board/solver.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <unordered_map>

namespace board {
namespace {

// Kinds with more tiles than this are searched without the whole-kind checks.
constexpr int kWholeKindLimit = 8;

struct Key {
  uint64_t a = 0, b = 0;
  bool operator==(const Key& o) const { return a == o.a && b == o.b; }
};

class FailTable {
 public:
  explicit FailTable(size_t entries) {
    size_t n = 1;
    while (n < std::max<size_t>(entries, 1)) n <<= 1;
    slots_.assign(n, Key{});
    mask_ = n - 1;
  }
  bool Has(const Key& k) const { return (k.a | k.b) != 0 && slots_[k.a & mask_] == k; }
  void Put(const Key& k) { slots_[k.a & mask_] = k; }

 private:
  std::vector<Key> slots_;
  size_t mask_ = 0;
};

struct KeyHash {
  size_t operator()(const Key& k) const { return static_cast<size_t>(k.a); }
};

class Search {
 public:
  Search(const Board& b, const SolveLimits& limits) : board_(b), limits_(limits), fails_(limits.tableEntries) {
    std::mt19937_64 z(0x6f7263686172ULL);
    for (auto* table : {&zobristA_, &zobristB_})
      for (auto& col : *table)
        for (auto& v : col) v = z();
    std::map<int, int> groupOf;
    board_.ForEachTile([&](Cell c) {
      auto [it, fresh] = groupOf.try_emplace(board_.KindAt(c), static_cast<int>(groups_.size()));
      if (fresh) {
        groups_.emplace_back();
        groupKeys_.emplace_back();
      }
      groups_[it->second].push_back(c);
      FlipCell(c, it->second);
    });
    groupOfCell_ = std::move(groupOf);
    obstaclesOnly_ = board_;
    board_.ForEachTile([&](Cell c) { obstaclesOnly_.Free(c); });
  }

  Solution Run() {
    Solution s;
    const int result = Visit();
    s.positions = positions_;
    s.verdict = result > 0 ? Verdict::Clearable : result == 0 ? Verdict::NotClearable : Verdict::GaveUp;
    if (result > 0) s.order = line_;
    return s;
  }

 private:
  struct Saved {
    int tileA, tileB, kind;
  };

  // 1 cleared, 0 fails, -1 out of positions.
  int Visit() {
    if (++positions_ > limits_.maxPositions) return -1;
    const size_t taken = line_.size();
    TakeWholeKinds();
    int result = 0;
    if (Empty()) return 1;
    if (!fails_.Has(key_) && !HasDeadKinds()) {
      for (const Pair& p : BranchPairs()) {
        Take(p);
        result = Visit();
        if (result > 0) return 1;
        Untake(p);
        if (result < 0) break;
      }
      if (result == 0) fails_.Put(key_);
    }
    while (line_.size() > taken) Untake(line_.back());
    return result;
  }

  bool Empty() const { return static_cast<int>(line_.size()) * 2 == TileTotal(); }
  int TileTotal() const {
    int n = 0;
    for (const auto& g : groups_) n += static_cast<int>(g.size());
    return n;
  }

  std::vector<Cell> Left(const std::vector<Cell>& group) const {
    std::vector<Cell> left;
    for (Cell c : group)
      if (board_.HasTile(c)) left.push_back(c);
    return left;
  }

  void FlipCell(Cell c, int group) {
    key_.a ^= zobristA_[c.x][c.y];
    key_.b ^= zobristB_[c.x][c.y];
    groupKeys_[group].a ^= zobristA_[c.x][c.y];
    groupKeys_[group].b ^= zobristB_[c.x][c.y];
  }

  void Take(const Pair& p) {
    const int kind = board_.KindAt(p.a);
    saved_.push_back({board_.tiles[p.a.x][p.a.y], board_.tiles[p.b.x][p.b.y], kind});
    board_.RemovePair(p.a, p.b);
    const int g = groupOfCell_[kind];
    FlipCell(p.a, g);
    FlipCell(p.b, g);
    line_.push_back(p);
  }
  void Untake(const Pair& p) {
    const Saved s = saved_.back();
    saved_.pop_back();
    board_.Place(p.a, s.tileA, s.kind);
    board_.Place(p.b, s.tileB, s.kind);
    board_.tileCount += 2;
    const int g = groupOfCell_[s.kind];
    FlipCell(p.a, g);
    FlipCell(p.b, g);
    line_.pop_back();
  }

  // Whether tiles `left` can all be taken, pairs of one kind at a time, on `b`;
  // the pairs in order go to `out`. `b` is left as it was either way.
  static bool TakeAll(Board& b, const std::vector<Cell>& left, std::vector<Pair>& out) {
    if (left.empty()) return true;
    for (size_t i = 0; i < left.size(); ++i)
      for (size_t j = i + 1; j < left.size(); ++j) {
        const Cell ca = left[i], cb = left[j];
        if (b.KindAt(ca) != b.KindAt(cb) || !b.FindPath(ca, cb)) continue;
        const int ta = b.tiles[ca.x][ca.y], tb = b.tiles[cb.x][cb.y], kind = b.KindAt(ca);
        b.Free(ca);
        b.Free(cb);
        std::vector<Cell> rest;
        for (size_t k = 0; k < left.size(); ++k)
          if (k != i && k != j) rest.push_back(left[k]);
        out.push_back({ca, cb});
        const bool all = TakeAll(b, rest, out);
        b.Place(ca, ta, kind);
        b.Place(cb, tb, kind);
        if (all) return true;
        out.pop_back();
      }
    return false;
  }

  void TakeWholeKinds() {
    for (bool progress = true; progress;) {
      progress = false;
      for (const auto& g : groups_) {
        const std::vector<Cell> left = Left(g);
        if (left.empty() || left.size() > kWholeKindLimit || left.size() % 2 != 0) continue;
        std::vector<Pair> pairs;
        if (!TakeAll(board_, left, pairs)) continue;
        for (const Pair& p : pairs) Take(p);
        progress = true;
      }
    }
  }

  // Whether `tiles` could all be taken with every other tile gone; remembered under `key`.
  bool TakeableAlone(const Key& key, const std::vector<Cell>& tiles) {
    auto it = alone_.find(key);
    if (it != alone_.end()) return it->second;
    Board alone = obstaclesOnly_;
    for (Cell c : tiles) alone.Place(c, 1, board_.KindAt(c));
    std::vector<Pair> ignored;
    const bool ok = TakeAll(alone, tiles, ignored);
    alone_.emplace(key, ok);
    return ok;
  }

  bool HasDeadKinds() {
    std::vector<std::vector<Cell>> left(groups_.size());
    for (size_t g = 0; g < groups_.size(); ++g) {
      left[g] = Left(groups_[g]);
      if (left[g].size() % 2 != 0) return true;
      if (!left[g].empty() && left[g].size() <= kWholeKindLimit && !TakeableAlone(groupKeys_[g], left[g]))
        return true;
    }
    return false;
  }

  std::vector<Pair> BranchPairs() const {
    std::vector<Pair> out;
    for (const auto& g : groups_) {
      const std::vector<Cell> left = Left(g);
      for (size_t i = 0; i < left.size(); ++i)
        for (size_t j = i + 1; j < left.size(); ++j)
          if (board_.FindPath(left[i], left[j])) out.push_back({left[i], left[j]});
    }
    return out;
  }

  Board board_;
  Board obstaclesOnly_;
  SolveLimits limits_;
  FailTable fails_;
  std::vector<std::vector<Cell>> groups_;  // tile cells by kind
  std::vector<Key> groupKeys_;             // hash of each kind's tiles left
  std::map<int, int> groupOfCell_;         // kind to group
  std::unordered_map<Key, bool, KeyHash> alone_;
  uint64_t zobristA_[kGridSize][kGridSize];
  uint64_t zobristB_[kGridSize][kGridSize];
  Key key_;
  long positions_ = 0;
  std::vector<Pair> line_;
  std::vector<Saved> saved_;
};

// With falling tiles a removal moves tiles and can block paths, so none of the
// facts above hold: this search tries every joinable pair on a copy of the
// board, remembering failed positions (tiles and their kinds) in the same table.
class FallingSearch {
 public:
  FallingSearch(const SolveLimits& limits) : limits_(limits), fails_(limits.tableEntries) {
    std::mt19937_64 z(0x66616c6cULL);
    for (auto& col : zobrist_)
      for (auto& v : col) v = z();
  }

  Solution Run(const Board& b) {
    Solution s;
    const int result = Visit(b);
    s.positions = positions_;
    s.verdict = result > 0 ? Verdict::Clearable : result == 0 ? Verdict::NotClearable : Verdict::GaveUp;
    if (result > 0) s.order = line_;
    return s;
  }

 private:
  Key KeyOf(const Board& b) const {
    Key k;
    b.ForEachTile([&](Cell c) {
      const uint64_t h = zobrist_[c.x][c.y] ^ (static_cast<uint64_t>(b.KindAt(c) + 1) * 0x9E3779B97F4A7C15ULL);
      k.a ^= h * 0xBF58476D1CE4E5B9ULL + 1;
      k.b ^= (h ^ (h >> 29)) * 0x94D049BB133111EBULL + 3;
    });
    return k;
  }

  int Visit(const Board& b) {
    if (++positions_ > limits_.maxPositions) return -1;
    bool empty = true;
    b.ForEachTile([&](Cell) { empty = false; });
    if (empty) return 1;
    const Key key = KeyOf(b);
    if (fails_.Has(key)) return 0;
    for (const Pair& p : b.RemovablePairs()) {
      // One board per level of the search: off the stack, which is not that deep.
      auto next = std::make_unique<Board>(b);
      next->RemovePair(p.a, p.b);
      line_.push_back(p);
      const int result = Visit(*next);
      if (result != 0) return result;
      line_.pop_back();
    }
    fails_.Put(key);
    return 0;
  }

  SolveLimits limits_;
  FailTable fails_;
  uint64_t zobrist_[kGridSize][kGridSize];
  long positions_ = 0;
  std::vector<Pair> line_;
};

}  // namespace

Solution Solve(const Board& board, const SolveLimits& limits) {
  // The search keeps two boards and two hash tables of the grid's size: too big for the stack.
  if (board.gravity != Gravity::None) return std::make_unique<FallingSearch>(limits)->Run(board);
  auto search = std::make_unique<Search>(board, limits);
  return search->Run();
}

bool ReplayClears(const Board& board, const std::vector<Pair>& order) {
  Board b = board;
  for (const Pair& p : order) {
    if (!b.CanRemove(p.a, p.b)) return false;
    b.RemovePair(p.a, p.b);
  }
  bool left = false;
  b.ForEachTile([&](Cell) { left = true; });
  return !left;
}

}  // namespace board
