// The board solver's answers turned into the bot's taps.
#include "autoplay/solver.h"

#include "board/solver.h"

namespace autoplay {
namespace {
Move ToMove(const board::Pair& p) { return {p.a.x, p.a.y, p.b.x, p.b.y}; }
}  // namespace

// Any verdict other than Clearable or GaveUp leaves both flags false, so callers must check
// `exhausted` before they take an unsolved board as lost.
SolveResult Solve(const board::Board& board, long positionBudget) {
  board::SolveLimits limits;
  limits.maxPositions = positionBudget;
  const board::Solution s = board::Solve(board, limits);
  SolveResult r;
  r.solved = s.verdict == board::Verdict::Clearable;
  r.exhausted = s.verdict == board::Verdict::GaveUp;
  r.nodes = s.positions;
  // Copied whatever the verdict was; the list is a full clearing order only when `solved` is set.
  for (const board::Pair& p : s.order) r.moves.push_back(ToMove(p));
  return r;
}

std::vector<Move> RemovablePairs(const board::Board& board) {
  std::vector<Move> out;
  for (const board::Pair& p : board.RemovablePairs()) out.push_back(ToMove(p));
  return out;
}

}  // namespace autoplay
