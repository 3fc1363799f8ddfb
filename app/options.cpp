/*
 * Turns the command line into an AppOptions and produces the help text, both from one table of
 * switches. Table binds each switch to a field of the AppOptions it is given, either directly or
 * through a lambda that checks the text before the run goes on. ParseOptions builds that table,
 * lets core::ParseCli run it over the words, maps the outcome to flags or an error, and finally
 * checks switches against each other. Values that later code must interpret, such as board, deal
 * and gravity, are checked here but kept as text.
 */
#include "app/options.h"

#include <memory>

#include "board/board.h"
#include "board/level_names.h"
#include "engine/core/cli.h"
#include "engine/core/parse.h"

namespace {
bool ToLong(const std::string& s, long* out) { return core::ParseWhole(s, out); }
bool ToFloat(const std::string& s, float* out) { return core::ParseReal(s, out); }

bool FileAtFrame(const std::string& s, std::pair<std::string, long>* out) {
  const size_t at = s.rfind('@');
  long f;
  if (at == std::string::npos || at == 0 || !ToLong(s.substr(at + 1), &f) || f < 0) return false;
  *out = {s.substr(0, at), f};
  return true;
}

// Leaves by exception, so in the lambdas below whatever follows a failed check is not run. Some of
// them parse straight into the option field, though, so after a refused value the AppOptions may
// already hold it and must not be used.
[[noreturn]] void Bad(const std::string& name, const std::string& v, const std::string& what) {
  throw core::BadValue("bad value '" + v + "' for " + name + ": " + what);
}

// Hand-written text, not derived from the table: a change to the data paths, the environment
// variables or main's exit codes has to be repeated here.
const char* const kFooter = R"(Files:
  Records and the sound setting are kept in $XDG_DATA_HOME/orchard/orchard.db
  (~/.local/share/orchard/orchard.db when XDG_DATA_HOME is unset), or in
  DIR/orchard.db with --data-dir DIR. The log of the last runs is kept beside
  it: orchard.log, then orchard.log.1 .. orchard.log.3. Promotion settings are
  read from $XDG_CONFIG_HOME/orchard/ads.conf (~/.config/orchard/ads.conf), else
  from ads.conf in the data folder.

Environment:
  LC_ALL, LC_MESSAGES, LANG  the language of the pictures, unless --lang
  XDG_DATA_HOME    where the data folder is
  XDG_CONFIG_HOME  where ads.conf is looked for first
  ORCHARD_ADS_APPID, ORCHARD_AD_BANNER_ID, ORCHARD_AD_INTER_ID,
  ORCHARD_AD_MIDBANNER_ID, ORCHARD_AD_REWARD_ID, ORCHARD_ADS_LOAD_DELAY
                   promotion settings; they win over ads.conf
  SDL_VIDEODRIVER, SDL_AUDIODRIVER  SDL's choice of display and sound device

Exit status:
  0  the game ended (or --help, --version)
  1  no window could be opened
  2  a bad command line, script or data folder
)";

// The one table of switches: parsing, --help and the manual page all come from it.
std::unique_ptr<core::CliTable> Table(AppOptions* o) {
  // The table keeps the raw pointer o in its bindings and lambdas, so the AppOptions must outlive
  // it.
  auto app = std::make_unique<core::CliTable>("Orchard: a fruit pair-matching tile puzzle.", "orchard");
  app->VersionFlag("--version", std::string("orchard ") + core::Version(), "print the version and exit");
  app->HelpFlag("-h,--help", "print this help and exit");
  app->Footer(kFooter);
  app->LastValueWins();
  app->Flag("--headless", &o->headless, "run without a window or sound device");
  app->OnValue(
      "--seed",
      [o](const std::string& v) {
        // Negative seeds are refused because -1 is the field's default and makes main take the
        // seed from the clock.
        if (!ToLong(v, &o->seed) || o->seed < 0) Bad("--seed", v, "expected a whole number from 0");
      },
      "repeatable deals")
      .TypeName("N");
  app->OnValue(
      "--size",
      [o](const std::string& v) {
        const size_t x = v.find('x');
        long w, h;
        // The npos test has to come first: x + 1 would wrap to 0 and parse the whole text as the
        // height. w and h have no value until both ToLong calls succeed, so the range tests come
        // last. "540x960" splits at index 3 into 540 and 960; the 8192 limit also keeps the casts
        // to int lossless.
        if (x == std::string::npos || !ToLong(v.substr(0, x), &w) || !ToLong(v.substr(x + 1), &h) || w < 64 ||
            h < 64 || w > 8192 || h > 8192)
          Bad("--size", v, "expected WxH, each 64..8192");
        o->width = static_cast<int>(w);
        o->height = static_cast<int>(h);
        // Tells a chosen size from the default 540x960: without it main asks the window to fit the
        // screen.
        o->sizeGiven = true;
      },
      "window or screen pixels (default: 9:16 at 90% of the screen's height in a window, 540x960 headless)")
      .TypeName("WxH");
  app->OnValue(
      "--data-dir",
      [o](const std::string& v) {
        // An empty dataDir means "not given" to SetUpGame, so an empty argument would silently
        // select the default folder instead.
        if (v.empty()) Bad("--data-dir", v, "expected a directory");
        o->dataDir = v;
      },
      "where records are stored")
      .TypeName("DIR");
  app->OnValue(
      "--lang",
      [o](const std::string& v) {
        // Empty is likewise the mark for taking the language from the locale variables.
        if (v.empty()) Bad("--lang", v, "expected a language name");
        o->lang = v;
      },
      "system language (English, ChineseSimplified, ...)")
      .TypeName("NAME");
  app->OnValue(
      "--frames",
      [o](const std::string& v) {
        if (!ToLong(v, &o->frames) || o->frames < 0) Bad("--frames", v, "expected a whole number from 0");
      },
      "stop after N frames")
      .TypeName("N");
  app->OnValue(
      "--dt",
      [o](const std::string& v) {
        if (!ToFloat(v, &o->dt) || o->dt <= 0 || o->dt > 1) Bad("--dt", v, "expected seconds in (0, 1]");
        // main hands the window a fixed step only when this is set, and 0 otherwise; a headless
        // run uses dt either way.
        o->dtGiven = true;
      },
      "fixed frame time of headless runs (default 1/60)")
      .TypeName("SECONDS");
  // Only the path is stored here. main reads the file after parsing, and a script it cannot read
  // also ends with status 2.
  app->Option("--script", &o->scriptFile, "scripted input: FRAME tap X Y | FRAME escape | FRAME quit | FRAME key [Ctrl+]NAME | FRAME focus lost|gained")
      .TypeName("FILE");
  // Both switches take FILE@FRAME and differ only in the list they append to. The lambda copies
  // name and shot because it runs after the loop has ended; name points to a string literal, so
  // the copied pointer stays valid.
  for (const char* name : {"--screenshot", "--dump-state"}) {
    const bool shot = std::string(name) == "--screenshot";
    app->OnValues(
           name,
           [o, name, shot](const std::vector<std::string>& vs) {
             for (const auto& v : vs) {
               std::pair<std::string, long> fa;
               if (!FileAtFrame(v, &fa)) Bad(name, v, "expected FILE@FRAME");
               (shot ? o->screenshots : o->dumps).push_back(fa);
             }
           },
           shot ? "write a PNG of frame N (window only; repeatable)"
                : "write the game state as JSON at frame N (repeatable)")
        .TypeName("FILE@N")
        .TakeAll();
  }
  app->OnValue(
      "--board",
      [o](const std::string& v) {
        const auto choice = board::ParseLevelName(v);
        if (!choice) Bad("--board", v, std::string("expected ") + board::kLevelNamesHelp);
        // Keeps the name LevelName gives for the parsed choice rather than the text as typed;
        // SetUpGame parses it again.
        o->board = board::LevelName(*choice);
      },
      "start on a board: easy, hard, random, R-1 .. R-16")
      .TypeName("NAME");
  app->OnValue(
      "--autoplay",
      [o](const std::string& v) {
        // The value may be left out, and an empty one becomes "plain", since an empty autoplay
        // field means that no bot plays.
        o->autoplay = v.empty() ? "plain" : v;
        if (o->autoplay != "plain" && o->autoplay != "solver") Bad("--autoplay", v, "expected plain or solver");
      },
      "let the bot play: plain follows the hint pair, solver looks ahead")
      .TypeName("[plain|solver]")
      .Expected(0, 1);
  app->OnValue(
      "--autoplay-delay",
      [o](const std::string& v) {
        if (!ToFloat(v, &o->autoplayDelay) || o->autoplayDelay < 0 || o->autoplayDelay > 10)
          Bad("--autoplay-delay", v, "expected seconds from 0 to 10");
      },
      "bot's pause between taps (default 0.4)")
      .TypeName("S");
  app->OnValue(
      "--games",
      [o](const std::string& v) {
        long g;
        if (!ToLong(v, &g) || g < 1 || g > 1000000) Bad("--games", v, "expected a whole number from 1");
        o->games = static_cast<int>(g);
      },
      "games the bot plays (default 1)")
      .TypeName("N");
  app->OnValue(
      "--after",
      [o](const std::string& v) {
        if (v != "again" && v != "next" && v != "home") Bad("--after", v, "expected again, next or home");
        o->after = v;
      },
      "what the bot presses after a game")
      .TypeName("again|next|home");
  app->OnValue(
      "--deal",
      [o](const std::string& v) {
        if (v != "classic" && v != "winnable") Bad("--deal", v, "expected classic or winnable");
        o->deal = v;
      },
      "classic deals (the default, a seed repeats its deal) or winnable ones, for this run; without it the "
      "menu's Winnable deals switch decides")
      .TypeName("classic|winnable");
  app->OnValue(
      "--gravity",
      [o](const std::string& v) {
        // g only serves the check. The word itself is stored, because an empty string must remain
        // distinct from "none": it leaves the choice to the menu's switch.
        board::Gravity g;
        if (!board::ParseGravity(v, &g)) Bad("--gravity", v, "expected none, down, up, left or right");
        o->gravity = v;
      },
      "where tiles fall after a pair is taken, on every board of this run; without it the menu's Falling tiles "
      "switch decides (off: none; on: down on Easy and Hard, the random boards each their own way)")
      .TypeName("none|down|up|left|right");
  app->Flag("--no-bonus", &o->noBonus, "no bonus cards after a cleared board");
  app->Flag("--no-ads", &o->noAds, "no house promotions");
  app->Option("--log", &o->logFile, "write the log to FILE instead of the data folder's orchard.log; - for stderr")
      .TypeName("FILE");
  app->Flag("--verbose", &o->verbose, "also write the log to stderr");
  return app;
}
}  // namespace

// The table needs an AppOptions to bind to even when nothing is parsed, so a throwaway one serves.
std::string UsageText() {
  AppOptions o;
  return Table(&o)->Help();
}

bool ParseOptions(int argc, char** argv, AppOptions* o, std::string* error) {
  return ParseOptions(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + std::max(argc, 1)), o, error);
}

// The table is a temporary that lives until ParseCli returns, by which time the values are in *o.
// *error is set only when the result is false.
bool ParseOptions(const std::vector<std::string>& args, AppOptions* o, std::string* error) {
  std::string text;
  switch (core::ParseCli(*Table(o), args, &text)) {
    case core::CliOutcome::Misuse: *error = "orchard: " + text; return false;
    case core::CliOutcome::Help: o->help = true; break;
    case core::CliOutcome::Version: o->version = true; break;
    case core::CliOutcome::Run: break;
  }
  // Help and version skip the pair check, so "--help --headless --screenshot a.png@1" still prints
  // the help.
  return o->help || o->version || CheckOptionPairs(*o, error);
}

// Runs once all switches are read, so their order on the command line does not matter.
// --dump-state is not refused with --headless, because SetUpGame hooks the dumps into the runtime
// for both front ends.
bool CheckOptionPairs(const AppOptions& o, std::string* error) {
  if (o.headless && !o.screenshots.empty()) {
    *error = "orchard: --screenshot needs the window; --headless makes no pictures";
    return false;
  }
  return true;
}
