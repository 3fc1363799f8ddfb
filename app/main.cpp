// orchard: the game's entry point; wires the content to a front end.
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/options.h"
#include "app/wiring.h"
#include "platform/core/cli.h"
#include "content/art.h"
#include "content/content.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/headless/headless.h"
#include "platform/runtime/script.h"
#include "platform/runtime/store.h"
#ifdef ORCHARD_HAVE_WINDOW
#include "platform/sdl/window.h"
#endif

int main(int argc, char** argv) {
  AppOptions opt;
  std::string err;
  if (!ParseOptions(argc, argv, &opt, &err)) {
    std::fprintf(stderr, "%s\n", err.c_str());
    return 2;
  }
  if (opt.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (opt.version) {
    std::printf("orchard %s\n", core::Version());
    return 0;
  }
  std::vector<rt::ScriptAction> script;
  if (!opt.scriptFile.empty()) {
    std::ifstream in(opt.scriptFile);
    if (!in) {
      std::fprintf(stderr, "orchard: cannot read script %s\n", opt.scriptFile.c_str());
      return 2;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    if (!rt::ParseScript(ss.str(), &script, &err)) {
      std::fprintf(stderr, "orchard: %s: %s\n", opt.scriptFile.c_str(), err.c_str());
      return 2;
    }
  }
  // A quiet terminal: the log goes to the data folder, stderr only gets what the player must see.
  core::SetLogToStderr(opt.verbose || opt.logFile == "-" ? core::StderrLines::All : core::StderrLines::Warnings);
  if (!opt.logFile.empty() && opt.logFile != "-" && !core::SetLogFile(opt.logFile)) {
    std::fprintf(stderr, "orchard: cannot write log file %s\n", opt.logFile.c_str());
    return 2;
  }
#ifndef ORCHARD_HAVE_WINDOW
  if (!opt.headless) {
    std::fprintf(stderr, "orchard: this build has no window; use --headless\n");
    return 2;
  }
#endif

  const long seed = opt.seed >= 0 ? opt.seed : static_cast<long>(std::time(nullptr));
  core::Rng().Seed(static_cast<uint64_t>(seed));

  rt::Runtime rt;
  if (!SetUpGame(rt, opt, seed, &err)) {
    std::fprintf(stderr, "%s\n", err.c_str());
    return 2;
  }

  int status = 0;
  if (opt.headless) {
    headless::Runner runner(rt, opt.dt);
    runner.SetScript(std::move(script));
    runner.Run(opt.frames);
  } else {
#ifdef ORCHARD_HAVE_WINDOW
    sdlfe::WindowOptions w;
    w.width = opt.width;
    w.height = opt.height;
    w.fitScreen = !opt.sizeGiven;
    w.maxFrames = opt.frames;
    w.screenshots = opt.screenshots;
    w.script = std::move(script);
    w.fixedDt = opt.dtGiven ? opt.dt : 0.0f;
    w.icon = art::AppIcon(64);
    status = RunWindowGame(rt, w);
#endif
  }
  return FinishGame(rt, status);
}
