// Frames of the real game drawn by the window front end offscreen and waited for (glFinish):
// the Hard board's opening (a launch's first, whose pictures are made as it plays, and a
// later game's), the standing board, and pairs being removed, at phone sizes.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <memory>

#ifdef ORCHARD_HAVE_WINDOW
#include "autoplay/bot.h"
#include "board/board_state.h"
#include "content/scenes/content.h"
#include "game/state.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/sdl/frontend.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// CPU seconds of the whole process, the renderer's own threads included; unlike
// the wall clock it hardly moves when other work shares the cores.
double ProcessCpu() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}
enum Phase { kOpening = 0, kIdle = 1, kRemoval = 2, kOpeningAgain = 3 };

// One window and one game on the Hard board, started again when a phase runs out.
struct Game {
  rt::Runtime rt;
  sdlfe::Frontend fe{rt};
  std::unique_ptr<autoplay::Bot> bot;

  bool Open(int w, int h, std::string* err) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    core::SetLogToStderr(false);
    rt.device().systemLanguage = "English";
    content::Options opt;
    opt.noAds = true;
    content::RegisterAll(rt, opt);
    sdlfe::WindowOptions wo;
    wo.width = w;
    wo.height = h;
    return fe.Open(wo, err);
  }
  void Frame() {
    fe.PumpEvents();
    fe.StepAndDraw(kDt);
    fe.Present();
  }
  // A fresh deal, run up to its first frame (pictures are made and uploaded there).
  void Deal() {
    bot.reset();
    // A new game on the same window: its state starts over in place, since the
    // standing scene still holds it until the load.
    rt.State<game::Choice>() = {};
    rt.State<game::Round>() = {};
    rt.State<game::AdRequests>() = {};
    rt.State<board::BoardState>() = {};
    rt.random().Seed(1);
    auto& sel = rt.State<game::Choice>();
    sel.SelDiff = 0;
    sel.SelLevel = 1;
    rt.LoadScene("MainGame");
    Frame();
    Frame();
  }
  // Through the opening without drawing it (the setup of a phase is not timed),
  // then one drawn frame for the pictures that only show on the standing board.
  void UntilReady() {
    for (int i = 0; i < 60 * 8 && !rt.State<game::Round>().ReadyRunFlag; ++i) {
      rt.Step(kDt);
      rt.TakeSounds();
    }
    Frame();
  }
  void StartBot() {
    autoplay::BotOptions b;
    b.board = "hard";
    b.delay = 0;
    b.print = false;
    bot = std::make_unique<autoplay::Bot>(rt, b);
    rt.frameEndHooks.clear();
    rt.frameEndHooks.push_back([this](rt::Runtime&) {
      if (bot) bot->OnFrameEnd();
    });
  }
};

void BM_GameFrame(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const auto phase = static_cast<Phase>(state.range(2));
  Game g;
  std::string err;
  if (!g.Open(w, h, &err)) {
    state.SkipWithError(err.c_str());
    return;
  }
  const bool opening = phase == kOpening || phase == kOpeningAgain;
  auto setUp = [&] {
    g.Deal();
    if (!opening) g.UntilReady();
    if (phase == kRemoval) g.StartBot();
  };
  g.Deal();
  g.UntilReady();
  if (g.rt.State<game::Round>().CardAmount != 90) {
    state.SkipWithError("the Hard board did not deal 90 tiles");
    return;
  }
  if (phase == kOpeningAgain) {
    // A first game's opening drawn far enough to make all of its pictures.
    g.Deal();
    for (int i = 0; i < 60; ++i) g.Frame();
  }
  setUp();
  double cpu = 0;
  double from = ProcessCpu();
  long made = 0;  // pictures made and uploaded in timed frames
  double redrawn = 0;  // pixels drawn again, which unlike the time no other load can change
  for (auto _ : state) {
    const long uploads = g.fe.renderer().textureUploads();
    g.Frame();
    made += g.fe.renderer().textureUploads() - uploads;
    redrawn += static_cast<double>(g.fe.renderer().stats().redrawnPixels);
    const auto& round = g.rt.State<game::Round>();
    const bool over = opening ? round.ReadyRunFlag : phase == kRemoval && round.CardAmount < 40;
    if (over) {
      state.PauseTiming();
      cpu += ProcessCpu() - from;
      setUp();
      from = ProcessCpu();
      state.ResumeTiming();
    }
  }
  cpu += ProcessCpu() - from;
  state.counters["cpu_ms/frame"] = 1000 * cpu / static_cast<double>(state.iterations());
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draw_calls"] = g.fe.renderer().stats().drawCalls;
  state.counters["pictures_made"] = static_cast<double>(made);
  state.counters["kpx/frame"] = redrawn / 1000 / static_cast<double>(state.iterations());
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"w", "h", "phase"});
  for (int phase : {kOpening, kIdle, kRemoval, kOpeningAgain}) {
    b->Args({540, 960, phase});
    b->Args({1080, 1920, phase});
  }
}
BENCHMARK(BM_GameFrame)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
#endif
