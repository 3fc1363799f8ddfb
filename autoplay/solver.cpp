// Depth-first search over removals, in the game's rule.
//
// Removing a pair only frees cells, and a freed cell never breaks a path, so a
// removal can only hurt through the pairing of its own kind. The search
// therefore takes, without branching, every pair that is the last two tiles of
// its kind, and branches only where a kind still has more tiles than one pair.
// Positions already shown to fail are remembered by a hash of the occupied cells.
#include "autoplay/solver.h"

#include <algorithm>
#include <memory>
#include <random>
#include <unordered_set>

#include "board/board_model.h"

namespace autoplay {
namespace {

struct Cell {
  int x, y;
};

class Search {
 public:
  Search(const shared::GameState& g, long budget)
      : state_(std::make_unique<shared::GameState>(g)), model_(*state_, rng_), budget_(budget) {
    const auto& mc = state_->MakeCube;
    std::mt19937_64 z(12345);
    for (auto& col : zobrist_)
      for (auto& v : col) v = z();
    for (int y = 0; y <= mc.DefMaxY && y < board::kGridSize; ++y)
      for (int x = 0; x <= mc.DefMaxX && x < board::kGridSize; ++x)
        if (board::BoardModel::IsTile(mc.childCubeObjIdx[x][y])) {
          hash_ ^= zobrist_[x][y];
          ++tiles_;
        }
  }

  std::vector<Move> Pairs() {
    std::vector<Cell> cells;
    const auto& mc = state_->MakeCube;
    for (int y = 0; y < mc.DefMaxY; ++y)
      for (int x = 0; x < mc.DefMaxX; ++x)
        if (board::BoardModel::IsTile(mc.childCubeObjIdx[x][y])) cells.push_back({x, y});
    std::vector<Move> out;
    for (size_t i = 0; i < cells.size(); ++i)
      for (size_t j = i + 1; j < cells.size(); ++j) {
        const Cell a = cells[i], b = cells[j];
        if (mc.childCubeObjType[a.x][a.y] != mc.childCubeObjType[b.x][b.y]) continue;
        if (model_.CaleMatch(b.y, b.x, a.y, a.x) > 0) out.push_back({a.x, a.y, b.x, b.y});
      }
    return out;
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
    const auto& mc = state_->MakeCube;
    for (int y = 0; y < mc.DefMaxY; ++y)
      for (int x = 0; x < mc.DefMaxX; ++x)
        if (board::BoardModel::IsTile(mc.childCubeObjIdx[x][y]) && mc.childCubeObjType[x][y] == kind) ++n;
    return n;
  }

  struct Saved {
    int idx1, type1, idx2, type2;
  };
  Saved Remove(const Move& m) {
    auto& mc = state_->MakeCube;
    Saved s{mc.childCubeObjIdx[m.x1][m.y1], mc.childCubeObjType[m.x1][m.y1], mc.childCubeObjIdx[m.x2][m.y2],
            mc.childCubeObjType[m.x2][m.y2]};
    mc.childCubeObjIdx[m.x1][m.y1] = mc.childCubeObjIdx[m.x2][m.y2] = -1;
    mc.childCubeObjType[m.x1][m.y1] = mc.childCubeObjType[m.x2][m.y2] = 0;
    hash_ ^= zobrist_[m.x1][m.y1] ^ zobrist_[m.x2][m.y2];
    tiles_ -= 2;
    line_.push_back(m);
    if (line_.size() > best_.size()) best_ = line_;
    return s;
  }
  void Restore(const Move& m, const Saved& s) {
    auto& mc = state_->MakeCube;
    mc.childCubeObjIdx[m.x1][m.y1] = s.idx1;
    mc.childCubeObjType[m.x1][m.y1] = s.type1;
    mc.childCubeObjIdx[m.x2][m.y2] = s.idx2;
    mc.childCubeObjType[m.x2][m.y2] = s.type2;
    hash_ ^= zobrist_[m.x1][m.y1] ^ zobrist_[m.x2][m.y2];
    tiles_ += 2;
    line_.pop_back();
  }

  bool Dfs() {
    if (tiles_ == 0) return true;
    if (nodes_++ >= budget_ || failed_.count(hash_)) return false;
    std::vector<Move> pairs = Pairs();
    if (pairs.empty()) {
      failed_.insert(hash_);
      return false;
    }
    // A kind's last pair is safe to take now; take one and go on.
    for (const Move& m : pairs) {
      if (KindCount(state_->MakeCube.childCubeObjType[m.x1][m.y1]) != 2) continue;
      const Saved s = Remove(m);
      if (Dfs()) return true;
      Restore(m, s);
      failed_.insert(hash_);
      return false;
    }
    for (const Move& m : pairs) {
      const Saved s = Remove(m);
      if (Dfs()) return true;
      Restore(m, s);
      if (nodes_ >= budget_) return false;
    }
    failed_.insert(hash_);
    return false;
  }

  core::Random rng_{1};
  std::unique_ptr<shared::GameState> state_;
  board::BoardModel model_;
  long budget_;
  long nodes_ = 0;
  uint64_t hash_ = 0;
  int tiles_ = 0;
  uint64_t zobrist_[board::kGridSize][board::kGridSize];
  std::unordered_set<uint64_t> failed_;
  std::vector<Move> line_, best_;
};

}  // namespace

SolveResult Solve(const shared::GameState& g, long nodeBudget) { return Search(g, nodeBudget).Run(); }

std::vector<Move> RemovablePairs(const shared::GameState& g) { return Search(g, 0).Pairs(); }

}  // namespace autoplay
