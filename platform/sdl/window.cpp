// RunWindow: the frame loop with its frame cap, pause while hidden, and screenshots.
#include "platform/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"
#include "platform/sdl/frontend.h"
#include "platform/sdl/screenshot.h"

namespace sdlfe {
namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr float kLongestStep = 0.1f;  // a stall must not fast-forward the game
// A game that has shown nothing new for a few frames, and cannot say how long it rests,
// runs 20 frames a second until input or a change wakes it: its timers are no later than that.
constexpr double kIdleFrameSeconds = 1.0 / 20.0;
// Paused, the game's timers stand still and only input (which ends the wait) changes
// what is shown, so an unchanged paused game looks far less often; once its sound
// device rests too, it waits for input alone.
constexpr double kPausedIdleFrameSeconds = 1.0 / 4.0;
constexpr int kIdleAfter = 3;
// A game at rest (every running script says how long: Runtime::QuietFor) sleeps until its
// next wanted time, waking a little after it rather than just before; at most a second,
// so that a script mistaken about its rest costs no more than that.
constexpr double kLate = 0.001;
constexpr double kLongestQuiet = 1.0;
// A game at rest that has been silent this long lets its sound device go (its thread wakes
// every buffer to mix silence); the next clip takes it back in its own frame.
constexpr float kSilenceBeforeRest = 5.0f;
// Hidden with a clip still ringing: how often to look whether the device may rest.
constexpr int kRingingLookMs = 100;
}  // namespace

int RunWindow(rt::Runtime& rt, const WindowOptions& opt) {
  Frontend fe(rt);
  std::string err;
  if (!fe.Open(opt, &err)) {
    std::fprintf(stderr, "orchard: %s\n", err.c_str());
    return 1;
  }
  fe.SetSkipUnchanged(true);
  fe.SetExitAfter(opt.exitAfter);
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  int unchanged = 0;
  double slept = 0;  // the last wait's length when it was a game at rest's
  // One frame of `dt` game seconds, drawn and shown if it changed anything; true if it did.
  auto runFrame = [&](float dt) {
    const long next = fe.framesRun() + 1;
    for (const auto& shot : opt.screenshots)
      if (std::max(shot.second, 1L) == next) fe.RedrawNext();
    const bool drawn = fe.StepAndDraw(dt);
    for (const auto& [file, at] : opt.screenshots) {
      if (std::max(at, 1L) != fe.framesRun()) continue;
      std::string why;
      if (!SavePng(fe.ReadPixels(), file, &why)) core::Warn("Screenshot " + file + " not written: " + why);
    }
    fe.Present();
    return drawn;
  };
  // Scripted input and counted runs go by frames, which a long sleep would stretch.
  const bool byFrames = !opt.script.empty() || opt.maxFrames >= 0;
  while (!rt.quitDone() && (opt.maxFrames < 0 || fe.framesRun() < opt.maxFrames)) {
    if (!fe.PumpEvents()) {
      // Minimised: no frames, and the time away does not count as game time, so nothing
      // is due before the window shows again (an event, which ends the wait).
      fe.WaitForEvent(fe.RestSound() ? -1 : kRingingLookMs);
      last = SDL_GetPerformanceCounter();
      slept = 0;
      continue;
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    const float real = static_cast<float>((start - last) / freq);
    last = start;
    // A sleep of the game at rest is game time too; a stall beyond it is not.
    const float longest = static_cast<float>(std::max<double>(kLongestStep, slept + kLongestStep));
    const float dt = opt.fixedDt > 0 ? opt.fixedDt : std::clamp(real, 0.0f, longest);
    const bool drawn = runFrame(fe.framesRun() == 0 && opt.fixedDt <= 0 ? static_cast<float>(kFrameSeconds) : dt);
    // Vsync may be refused (Xvfb) or not wait at all (offscreen): cap here. A frame
    // that showed nothing new waits for input instead, so a tap is taken at once.
    unchanged = drawn ? 0 : unchanged + 1;
    const bool paused = rt.soundsHeld();
    const float quiet = !drawn && !paused && !byFrames && opt.fixedDt <= 0 ? rt.QuietFor() : 0;
    const double idle = paused ? kPausedIdleFrameSeconds : kIdleFrameSeconds;
    const double wait = quiet > 0                ? std::min(quiet + kLate, kLongestQuiet)
                        : unchanged >= kIdleAfter ? std::min(idle, rt.secondsToWantedFrame() + kLate)
                                                  : kFrameSeconds;
    if (quiet > 0) fe.RestSoundAfterSilence(kSilenceBeforeRest);
    const double spent = (SDL_GetPerformanceCounter() - start) / freq;
    const auto rest = static_cast<int>((wait - spent) * 1000.0);
    // A promotion over the pause counts its own time (a reward after so many seconds);
    // pictures made ahead and a scripted or counted run want frames no event would bring.
    const bool still = paused && unchanged >= kIdleAfter && !rt.covered() && !rt.quitDone() &&
                       rt.waitingToPrepare() == 0 && !byFrames && fe.RestSound();
    slept = 0;
    if (rest > 0 && drawn) {
      SDL_Delay(static_cast<Uint32>(rest));
    } else if (still) {
      fe.WaitForEvent(-1);
    } else if (rest > 0 && fe.WaitForEvent(rest) && quiet > 0) {
      // Input ended the sleep: its time passes in a frame of its own first, so that what the
      // input starts runs from a frame's step, not from one as long as the sleep.
      const Uint64 now = SDL_GetPerformanceCounter();
      const double frameTicks = kFrameSeconds * freq;
      if (static_cast<double>(now - last) > 2 * frameTicks) {
        if (runFrame(static_cast<float>((now - last) / freq - kFrameSeconds))) unchanged = 0;
        last = now - static_cast<Uint64>(frameTicks);
      }
    } else if (quiet > 0) {
      slept = wait;
    }
  }
  for (const auto& [file, frame] : opt.screenshots)
    if (std::max(frame, 1L) > fe.framesRun())
      core::Warn("Screenshot " + file + " not written: the run ended at frame " + std::to_string(fe.framesRun()));
  return 0;
}

}  // namespace sdlfe
