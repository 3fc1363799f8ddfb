// Headless frames of a full board and whole games played by the bot.
#include <benchmark/benchmark.h>

#include "autoplay/bot.h"
#include "board/board_state.h"
#include "content/scenes/content.h"
#include "game/state.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/runtime/runtime.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The Hard board after its opening and drop: 90 tiles standing.
void BM_FrameFullHardBoard(benchmark::State& state) {
  core::SetLogToStderr(false);
  rt::Runtime rt;
  auto& sel = rt.State<game::Choice>();
  sel.SelDiff = 0;
  sel.SelLevel = 1;
  content::RegisterAll(rt);
  rt.LoadSceneNow("MainGame");
  for (int i = 0; i < 60 * 8 && !rt.State<game::Round>().ReadyRunFlag; ++i) rt.Step(kDt);
  if (rt.State<game::Round>().CardAmount != 90) state.SkipWithError("the Hard board did not deal 90 tiles");
  for (auto _ : state) {
    rt.Step(kDt);
    rt.TakeSounds();
  }
}
BENCHMARK(BM_FrameFullHardBoard)->Unit(benchmark::kMicrosecond);

// From the start screen through the menu to a finished game, as fast as the bot taps.
void BM_WholeGame(benchmark::State& state) {
  core::SetLogToStderr(false);
  const bool hard = state.range(0) == 1;
  long seed = 1;
  long frames = 0;
  for (auto _ : state) {
    rt::Runtime rt;
    rt.random().Seed(static_cast<uint64_t>(seed));
    rt.device().systemLanguage = "English";
    content::Options opt;
    opt.noAds = true;
    content::RegisterAll(rt, opt);
    rt.LoadSceneNow(content::FirstScene(rt, opt));
    autoplay::BotOptions b;
    b.board = hard ? "hard" : "easy";
    b.delay = 0;
    b.seed = seed++;
    b.print = false;
    autoplay::Bot bot(rt, b);
    rt.frameEndHooks.push_back([&](rt::Runtime&) { bot.OnFrameEnd(); });
    while (!rt.quitDone() && rt.frameCount() < 60 * 60 * 20) {
      rt.Step(kDt);
      rt.TakeSounds();
    }
    frames += rt.frameCount();
  }
  state.counters["frames/game"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  // Game seconds played per second of the machine's time.
  state.counters["x_realtime"] = benchmark::Counter(static_cast<double>(frames) * kDt, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeGame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
