#include "app/wiring.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include <fstream>

#include "autoplay/bot.h"
#include "board/board.h"
#include "autoplay/state_dump.h"
#include "board/level_names.h"
#include "content/scenes/content.h"
#include "game/state.h"
#include "screens/bonus/bonus_offer.h"
#include "screens/start/menu_screen.h"
#include "engine/core/log.h"
#include "engine/core/cli.h"
#include "engine/runtime/picture_cache.h"

namespace {
// The game's bot, kept by the runtime it plays.
struct BotSeat {
  std::unique_ptr<autoplay::Bot> bot;
};

std::string SystemLocale() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return v;
  }
  return "";
}
}  // namespace

bool SetUpGame(rt::Runtime& rt, const AppOptions& opt, long seed, std::string* error) {
  rt.device().screenWidth = opt.width;
  rt.device().screenHeight = opt.height;
  rt.device().systemLanguage = opt.lang.empty() ? rt::LanguageFromLocale(SystemLocale()) : opt.lang;

  const std::string dir = opt.dataDir.empty() ? rt::DefaultDataDir() : opt.dataDir;
  if (!rt::MakeDirs(dir)) {
    if (!opt.dataDir.empty()) {
      *error = "orchard: cannot create data directory " + dir;
      return false;
    }
    core::Warn("Data directory " + dir + " cannot be created; records are kept in memory for this run");
  } else {
    if (opt.logFile.empty() && !core::StartRunLog(dir)) core::Warn("Log " + dir + "/orchard.log cannot be written");
    rt.SetStore(std::make_shared<rt::SqliteStore>(dir + "/orchard.db"));
  }

  // The command line decides for this run; otherwise the menu's stored switch.
  start::ReadStoredSwitches(rt);
  bonus::ReadStoredReward(rt);
  auto& settings = rt.State<game::Choice>();
  if (!opt.deal.empty()) settings.WinnableDeals = opt.deal == "winnable";
  board::Gravity gravity;
  if (board::ParseGravity(opt.gravity, &gravity)) settings.GravityOverride = static_cast<int>(gravity);
  settings.BonusRound = !opt.noBonus;  // the bot leaves the cards face down

  // Only a window draws pictures; a given data folder keeps them beside its records.
  if (!opt.headless) {
    const std::string cacheDir = opt.dataDir.empty() ? rt::DefaultCacheDir() : opt.dataDir + "/pictures";
    if (cacheDir.empty()) core::Log("No cache folder ($XDG_CACHE_HOME, $HOME unset); pictures are drawn this run");
    else rt.SetPictureCache(rt::PictureCache::Open(cacheDir, rt::PictureCacheVersion(core::Version()), rt.device().systemLanguage));
  }

  content::Options copt;
  // The bot comes in through the menu unless the board has no menu button.
  const auto choice = board::ParseLevelName(opt.board);
  const bool viaMenu = !choice || choice->random || choice->selDiff == 0;
  copt.board = opt.autoplay.empty() || !viaMenu ? opt.board : "";
  copt.noAds = opt.noAds;
  copt.dataDir = dir;
  content::RegisterAll(rt, copt);
  rt.LoadSceneNow(content::FirstScene(rt, copt));

  if (!opt.autoplay.empty()) {
    autoplay::BotOptions b;
    b.board = choice ? board::LevelName(*choice) : "easy";
    b.solver = opt.autoplay == "solver";
    b.delay = opt.autoplayDelay;
    b.games = opt.games;
    b.after = opt.after;
    b.seed = seed;
    auto& seat = rt.State<BotSeat>();
    seat.bot = std::make_unique<autoplay::Bot>(rt, b);
    rt.frameEndHooks.push_back([&seat](rt::Runtime&) { seat.bot->OnFrameEnd(); });
  }

  // Frames count from 0; a dump shows the state once that frame has run.
  for (const auto& [file, frame] : opt.dumps) {
    rt.frameEndHooks.push_back([file = file, frame = frame](rt::Runtime& r) {
      if (r.frameCount() != frame + 1) return;
      std::ofstream out(file);
      out << autoplay::DumpStateJson(r);
      out.flush();  // a full disk only shows when the buffer goes out
      if (!out) core::Warn("Cannot write state dump " + file);
    });
  }
  return true;
}

#ifdef ORCHARD_HAVE_WINDOW
int RunWindowGame(rt::Runtime& rt, const sdlfe::WindowOptions& w) { return sdlfe::RunWindow(rt, w); }
#endif

int FinishGame(rt::Runtime& rt, int status) {
  auto& seat = rt.State<BotSeat>();
  if (seat.bot && !seat.bot->done()) std::fprintf(stderr, "orchard: the bot stopped before its games were over\n");
  seat.bot.reset();
  return status;
}
