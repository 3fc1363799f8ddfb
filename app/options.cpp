#include "app/options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {
bool ToLong(const std::string& s, long* out) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (errno || !end || *end) return false;
  *out = v;
  return true;
}

bool ToFloat(const std::string& s, float* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  const float v = std::strtof(s.c_str(), &end);
  if (!end || *end || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

bool FileAtFrame(const std::string& s, std::pair<std::string, long>* out) {
  const size_t at = s.rfind('@');
  long f;
  if (at == std::string::npos || at == 0 || !ToLong(s.substr(at + 1), &f) || f < 0) return false;
  *out = {s.substr(0, at), f};
  return true;
}

bool ValidBoard(const std::string& b) {
  if (b == "easy" || b == "hard" || b == "random") return true;
  long n;
  return b.size() > 2 && b.compare(0, 2, "R-") == 0 && ToLong(b.substr(2), &n) && n >= 1 && n <= 16 &&
         b.substr(2) == std::to_string(n);
}
}  // namespace

std::string UsageText() {
  return "usage: orchard [options]\n"
         "  --headless            run without a window or sound device\n"
         "  --seed N              repeatable deals\n"
         "  --size WxH            screen pixels (default 540x960)\n"
         "  --data-dir DIR        where records are stored\n"
         "  --lang NAME           system language (English, ChineseSimplified, ...)\n"
         "  --frames N            stop after N frames\n"
         "  --dt SECONDS          fixed frame time of headless runs (default 1/60)\n"
         "  --script FILE         scripted input: FRAME tap X Y | FRAME escape | FRAME quit\n"
         "  --screenshot FILE@N   write a PNG of frame N (window only; repeatable)\n"
         "  --dump-state FILE@N   write the game state as JSON at frame N (repeatable)\n"
         "  --board NAME          start on a board: easy, hard, random, R-1 .. R-16\n"
         "  --autoplay[=solver]   let the bot play (plain follows the hint pair)\n"
         "  --autoplay-delay S    bot's pause between taps (default 0.4)\n"
         "  --games N             games the bot plays (default 1)\n"
         "  --after again|next|home  what the bot presses after a game\n"
         "  --no-ads              no house promotions\n"
         "  --log FILE            also write the log to FILE\n"
         "  --help, --version\n";
}

bool ParseOptions(int argc, char** argv, AppOptions* o, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    std::string val;
    bool hasInline = false;
    if (a.rfind("--", 0) == 0) {
      if (auto eq = a.find('='); eq != std::string::npos) {
        val = a.substr(eq + 1);
        a = a.substr(0, eq);
        hasInline = true;
      }
    }
    auto need = [&](std::string* v) {
      if (hasInline) {
        *v = val;
        return true;
      }
      // A switch in the value's place means the value was left out; a value that
      // really starts with "--" can still be given as --name=value.
      if (i + 1 >= argc || std::string(argv[i + 1]).rfind("--", 0) == 0) {
        *error = "orchard: " + a + " needs a value (see --help)";
        return false;
      }
      *v = argv[++i];
      return true;
    };
    auto bad = [&](const std::string& v, const std::string& what) {
      *error = "orchard: bad value '" + v + "' for " + a + ": " + what;
      return false;
    };
    std::string v;
    if (a == "--headless" && !hasInline) {
      o->headless = true;
    } else if ((a == "--help" || a == "-h") && !hasInline) {
      o->help = true;
    } else if (a == "--version" && !hasInline) {
      o->version = true;
    } else if (a == "--no-ads" && !hasInline) {
      o->noAds = true;
    } else if (a == "--seed") {
      if (!need(&v)) return false;
      if (!ToLong(v, &o->seed) || o->seed < 0) return bad(v, "expected a whole number from 0");
    } else if (a == "--size") {
      if (!need(&v)) return false;
      const size_t x = v.find('x');
      long w, h;
      if (x == std::string::npos || !ToLong(v.substr(0, x), &w) || !ToLong(v.substr(x + 1), &h) || w < 64 ||
          h < 64 || w > 8192 || h > 8192)
        return bad(v, "expected WxH, each 64..8192");
      o->width = static_cast<int>(w);
      o->height = static_cast<int>(h);
      o->sizeGiven = true;
    } else if (a == "--data-dir") {
      if (!need(&o->dataDir)) return false;
      if (o->dataDir.empty()) return bad(v, "expected a directory");
    } else if (a == "--lang") {
      if (!need(&o->lang)) return false;
      if (o->lang.empty()) return bad(v, "expected a language name");
    } else if (a == "--frames") {
      if (!need(&v)) return false;
      if (!ToLong(v, &o->frames) || o->frames < 0) return bad(v, "expected a whole number from 0");
    } else if (a == "--dt") {
      if (!need(&v)) return false;
      if (!ToFloat(v, &o->dt) || o->dt <= 0 || o->dt > 1) return bad(v, "expected seconds in (0, 1]");
      o->dtGiven = true;
    } else if (a == "--script") {
      if (!need(&o->scriptFile)) return false;
    } else if (a == "--log") {
      if (!need(&o->logFile)) return false;
    } else if (a == "--screenshot" || a == "--dump-state") {
      if (!need(&v)) return false;
      std::pair<std::string, long> fa;
      if (!FileAtFrame(v, &fa)) return bad(v, "expected FILE@FRAME");
      (a == "--screenshot" ? o->screenshots : o->dumps).push_back(fa);
    } else if (a == "--board") {
      if (!need(&o->board)) return false;
      if (!ValidBoard(o->board)) return bad(o->board, "expected easy, hard, random or R-1 .. R-16");
    } else if (a == "--autoplay") {
      o->autoplay = hasInline ? val : "plain";
      if (o->autoplay != "plain" && o->autoplay != "solver") return bad(val, "expected plain or solver");
    } else if (a == "--autoplay-delay") {
      if (!need(&v)) return false;
      if (!ToFloat(v, &o->autoplayDelay) || o->autoplayDelay < 0 || o->autoplayDelay > 10)
        return bad(v, "expected seconds from 0 to 10");
    } else if (a == "--games") {
      if (!need(&v)) return false;
      long g;
      if (!ToLong(v, &g) || g < 1 || g > 1000000) return bad(v, "expected a whole number from 1");
      o->games = static_cast<int>(g);
    } else if (a == "--after") {
      if (!need(&o->after)) return false;
      if (o->after != "again" && o->after != "next" && o->after != "home")
        return bad(o->after, "expected again, next or home");
    } else {
      *error = "orchard: unknown option '" + std::string(argv[i]) + "' (see --help)";
      return false;
    }
  }
  return true;
}
