// orchard: the game's entry point; wires the content to a front end.
#include <cstdio>
#include <ctime>

#include "app/options.h"
#include "app/wiring.h"
#include "engine/core/cli.h"
#include "content/art/art.h"
#include "content/scenes/content.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/headless/headless.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/script.h"
#include "engine/runtime/store.h"
#ifdef ORCHARD_HAVE_WINDOW
#include "platform/sdl/window.h"
#endif

#ifdef ORCHARD_MODULE
// Called by the `orchard` program (app/launch.cpp), which opens this module.
extern "C" __attribute__((visibility("default"))) int OrchardMain(int argc, char** argv) {
#else
int main(int argc, char** argv) {
#endif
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
  if (!opt.scriptFile.empty() && !rt::ReadScriptFile(opt.scriptFile, &script, &err)) {
    std::fprintf(stderr, "orchard: %s\n", err.c_str());
    return 2;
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
  rt::Runtime rt;
  rt.random().Seed(static_cast<uint64_t>(seed));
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
    w.exitAfter = true;
    // Drawing the icon took longer than the first frame's own pictures; it is kept like them.
    rt::Sprite icon;
    icon.path = "App icon 64";
    icon.cache = rt.pictureCache();
    icon.make = [](rt::TextRasterizer*) { return art::AppIcon(64); };
    w.icon = icon.Pixels(nullptr);
    w.title = content::WindowTitle(rt);
    status = RunWindowGame(rt, w);
#endif
  }
  return FinishGame(rt, status);
}
