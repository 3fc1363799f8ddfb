// The winnable deal builder and the solver on the hardest boards (Hard, R-5, R-7), per deal.
//
// Each run goes over the first 50 seeds of the board; the counters give the
// median and the worst single deal in milliseconds (the solver's worst is a
// proof that a deal cannot be cleared).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "board/board_model.h"
#include "board/solver.h"
#include "board/winnable_deal.h"
#include "engine/core/log.h"

namespace {

constexpr int kSeeds = 50;

struct BoardChoice {
  int diff, level;
};
constexpr BoardChoice kBoards[] = {{0, 1}, {1, 4}, {1, 6}};  // Hard, R-5, R-7

board::Board ClassicDeal(BoardChoice b, uint64_t seed) {
  core::SetLogToStderr(false);
  auto g = std::make_unique<board::BoardState>();
  core::Random rng(seed);
  board::BoardModel m(*g, rng);
  m.SelDiff = b.diff;
  m.SelLevel = b.level;
  m.DealSelectedLevel();
  return g->Board;
}

void Report(benchmark::State& state, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["worst_ms"] = ms.back();
}

template <class Fn>
double Millis(Fn&& fn) {
  const auto t0 = std::chrono::steady_clock::now();
  fn();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_WinnableDeal(benchmark::State& state) {
  const BoardChoice b = kBoards[state.range(0)];
  std::vector<board::Board> deals;
  for (int s = 1; s <= kSeeds; ++s) deals.push_back(ClassicDeal(b, s));
  std::vector<double> ms;
  for (auto _ : state) {
    for (int s = 0; s < kSeeds; ++s) {
      board::Board deal = deals[s];
      core::Random rng(s + 1);
      ms.push_back(Millis([&] { benchmark::DoNotOptimize(board::MakeWinnable(deal, rng)); }));
    }
  }
  Report(state, ms);
}
BENCHMARK(BM_WinnableDeal)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_SolveClassicDeals(benchmark::State& state) {
  const BoardChoice b = kBoards[state.range(0)];
  std::vector<board::Board> deals;
  for (int s = 1; s <= kSeeds; ++s) deals.push_back(ClassicDeal(b, s));
  std::vector<double> ms;
  for (auto _ : state)
    for (const board::Board& deal : deals) ms.push_back(Millis([&] { benchmark::DoNotOptimize(board::Solve(deal)); }));
  Report(state, ms);
}
BENCHMARK(BM_SolveClassicDeals)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
