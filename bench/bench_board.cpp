// Path search and pair count on the Hard board: the costs a tap and a recount pay.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/board_model.h"
#include "board/board_picture.h"
#include "engine/core/log.h"

namespace {

struct Board {
  std::unique_ptr<board::BoardState> g = std::make_unique<board::BoardState>();
  core::Random rng{1};
  board::BoardModel m{*g, rng};

  // Hard, dealt with a seed, as at board start.
  void Deal() {
    core::SetLogToStderr(false);
    m.SelDiff = 0;
    m.SelLevel = 1;
    m.ComputeScreenOffset(1080, 1920);
    m.AllocateGrids();
    m.CleanMem();
    m.ResetTileGrid();
    m.CopyLevelBuffer0(1);
    m.InitData();
    m.CreateCubeGrid();
    m.RandomStartup();
  }
  void Remove(int x, int y) {
    g->Board.tiles[x][y] = -1;
    g->Board.kinds[x][y] = 0;
  }
  // Plays the remembered pair until `pairs` pairs are gone or none is left.
  void Clear(int pairs) {
    for (int i = 0; i < pairs && m.CountRemovablePairs() > 0; ++i) {
      Remove(m.enPairHitX1, m.enPairHitY1);
      Remove(m.enPairHitX2, m.enPairHitY2);
    }
  }
};

// Far corners of the Hard board with every other tile gone except a sparse
// scatter: long free runs from both ends.
void BM_FindPathFarCornersSparse(benchmark::State& state) {
  Board b;
  b.Deal();
  core::Random keep(3);
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 10; ++y)
      if (!((x == 1 && y == 1) || (x == 9 && y == 10)) && keep.Range(0, 100) >= state.range(0)) b.Remove(x, y);
  for (auto _ : state) benchmark::DoNotOptimize(b.m.TracePath({1, 1}, {9, 10}));
}
BENCHMARK(BM_FindPathFarCornersSparse)->Arg(0)->Arg(10)->Arg(25);

// Far corners of a Hard board cleared in the middle only: each corner reaches
// just the ring, and joining them there needs three turns, so every run is tried.
void BM_FindPathFarCornersRefused(benchmark::State& state) {
  Board b;
  b.Deal();
  for (int x = 3; x <= 7; ++x)
    for (int y = 3; y <= 8; ++y) b.Remove(x, y);
  for (auto _ : state) benchmark::DoNotOptimize(b.m.TracePath({1, 1}, {9, 10}));
}
BENCHMARK(BM_FindPathFarCornersRefused);

// Far corners with their whole rows open: A's run crosses the board, and for
// every P on it B's run is scanned before the ring column joins them.
void BM_FindPathFarCornersLongRuns(benchmark::State& state) {
  Board b;
  b.Deal();
  for (int x = 2; x <= 9; ++x) b.Remove(x, 1);
  for (int x = 1; x <= 8; ++x) b.Remove(x, 10);
  for (auto _ : state) benchmark::DoNotOptimize(b.m.TracePath({1, 1}, {9, 10}));
}
BENCHMARK(BM_FindPathFarCornersLongRuns);

void BM_CheckEnPairAmountFull(benchmark::State& state) {
  Board b;
  b.Deal();
  for (auto _ : state) benchmark::DoNotOptimize(b.m.CountRemovablePairs());
}
BENCHMARK(BM_CheckEnPairAmountFull);

void BM_CheckEnPairAmountHalfCleared(benchmark::State& state) {
  Board b;
  b.Deal();
  b.Clear(22);
  int left = 0;
  for (int x = 1; x <= 9; ++x)
    for (int y = 1; y <= 10; ++y) left += board::BoardModel::IsTile(b.g->Board.tiles[x][y]);
  state.counters["tiles"] = left;
  for (auto _ : state) benchmark::DoNotOptimize(b.m.CountRemovablePairs());
}
BENCHMARK(BM_CheckEnPairAmountHalfCleared);

}  // namespace
