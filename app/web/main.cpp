// orchard for the web page: wires the content to the page front end and exposes the state dump.
#include <emscripten.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "autoplay/state_dump.h"
#include "board/level_names.h"
#include "screens/bonus/bonus_offer.h"
#include "screens/start/menu_screen.h"
#include "content/scenes/content.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/runtime/runtime.h"
#include "platform/web/browser_store.h"
#include "platform/web/page_frontend.h"

namespace {
rt::Runtime* g_rt = nullptr;
webfe::PageFrontend* g_page = nullptr;

// The page's query string takes a few of the game's switches by name:
// ?seed=N&board=easy&lang=NAME&noads=1&dt=S&frames=N.
EM_JS(char*, js_query, (const char* name), {
  const v = new URLSearchParams(location.search).get(UTF8ToString(name)) || "";
  const n = lengthBytesUTF8(v) + 1;
  const p = _malloc(n);
  stringToUTF8(v, p, n);
  return p;
});

EM_JS(char*, js_browser_locale, (), {
  const v = (navigator.language || "").replace("-", "_");
  const n = lengthBytesUTF8(v) + 1;
  const p = _malloc(n);
  stringToUTF8(v, p, n);
  return p;
});

EM_JS(void, js_set_title, (const char* title), { document.title = UTF8ToString(title); });

std::string Take(char* p) {
  std::string s = p ? p : "";
  std::free(p);
  return s;
}

// A count must be all digits; anything else gets a log line and `def`.
long CountFrom(const char* name, const std::string& text, long def) {
  if (!text.empty() && text.size() < 16 && text.find_first_not_of("0123456789") == std::string::npos)
    return std::strtol(text.c_str(), nullptr, 10);
  if (!text.empty()) core::Log(std::string("Page option ") + name + "=" + text + " is not a count; ignored");
  return def;
}

// A frame time between 1/1000 and 1 second, else none (real time).
float StepFrom(const std::string& text) {
  char* end = nullptr;
  const float v = text.empty() ? 0 : std::strtof(text.c_str(), &end);
  if (text.empty() || (end && !*end && v >= 0.001f && v <= 1)) return v;
  core::Log("Page option dt=" + text + " is not a frame time in seconds; ignored");
  return 0;
}
}  // namespace

extern "C" {
// The same JSON as --dump-state; the page turns its rectangles into CSS pixels.
EMSCRIPTEN_KEEPALIVE const char* orchard_dump_state() {
  static std::string last;
  last = g_rt ? autoplay::DumpStateJson(*g_rt) : "{}";
  return last.c_str();
}
EMSCRIPTEN_KEEPALIVE double orchard_pixel_ratio() { return g_page ? g_page->pixelRatio() : 1.0; }
EMSCRIPTEN_KEEPALIVE double orchard_frames_run() { return g_page ? static_cast<double>(g_page->framesRun()) : 0; }
EMSCRIPTEN_KEEPALIVE double orchard_frames_drawn() { return g_page ? static_cast<double>(g_page->framesDrawn()) : 0; }
EMSCRIPTEN_KEEPALIVE int orchard_sounds_playing() { return g_page ? g_page->soundsPlaying() : 0; }
}

int main() {
  const long seed = CountFrom("seed", Take(js_query("seed")), static_cast<long>(std::time(nullptr)));
  static rt::Runtime rt;
  rt.random().Seed(static_cast<uint64_t>(seed));
  g_rt = &rt;
  const std::string lang = Take(js_query("lang"));
  rt.device().systemLanguage = lang.empty() ? rt::LanguageFromLocale(Take(js_browser_locale())) : lang;
  // The page's own title is the English one until the game knows the language.
  js_set_title(content::WindowTitle(rt).c_str());
  rt.SetStore(std::make_shared<webfe::BrowserStore>());
  static webfe::PageFrontend page(rt);
  g_page = &page;
  std::string err;
  if (!page.Open("#canvas", &err)) {
    core::Log("orchard: " + err);
    return 1;
  }
  start::ReadStoredSwitches(rt);
  bonus::ReadStoredReward(rt);
  content::Options copt;
  copt.noAds = !Take(js_query("noads")).empty();
  const std::string board = Take(js_query("board"));
  if (const auto choice = board::ParseLevelName(board))
    copt.board = board::LevelName(*choice);
  else if (!board.empty())
    core::Log("Page option board=" + board + " is not easy, hard or random; ignored");
  content::RegisterAll(rt, copt);
  rt.LoadSceneNow(content::FirstScene(rt, copt));
  page.SetFixedStep(StepFrom(Take(js_query("dt"))));
  page.SetMaxFrames(CountFrom("frames", Take(js_query("frames")), -1));
  page.Start();
  // The runtime and page live on: the browser calls back every animation frame.
  emscripten_exit_with_live_runtime();
  return 0;
}
