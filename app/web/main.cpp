// orchard for the web page: wires the content to the page front end and exposes the state dump.
#include <emscripten.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "autoplay/state_dump.h"
#include "content/content.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/runtime/runtime.h"
#include "platform/web/browser_store.h"
#include "platform/web/page_frontend.h"

namespace {
rt::Runtime* g_rt = nullptr;
webfe::PageFrontend* g_page = nullptr;

// The page's query string: ?seed=N for a repeatable deal, ?lang=NAME as the game's --lang.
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

std::string Take(char* p) {
  std::string s = p ? p : "";
  std::free(p);
  return s;
}

// A seed must be all digits; anything else gets a log line and the clock.
long SeedFrom(const std::string& text) {
  if (!text.empty() && text.size() < 16 && text.find_first_not_of("0123456789") == std::string::npos)
    return std::strtol(text.c_str(), nullptr, 10);
  if (!text.empty()) core::Log("Seed " + text + " is not a number; dealing from the clock");
  return static_cast<long>(std::time(nullptr));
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
}

int main() {
  const long seed = SeedFrom(Take(js_query("seed")));
  core::Rng().Seed(static_cast<uint64_t>(seed));
  static rt::Runtime rt;
  g_rt = &rt;
  const std::string lang = Take(js_query("lang"));
  rt.device().systemLanguage = lang.empty() ? rt::LanguageFromLocale(Take(js_browser_locale())) : lang;
  rt.SetStore(std::make_shared<webfe::BrowserStore>());
  static webfe::PageFrontend page(rt);
  g_page = &page;
  std::string err;
  if (!page.Open("#canvas", &err)) {
    core::Log("orchard: " + err);
    return 1;
  }
  content::Options copt;
  copt.noAds = !Take(js_query("noads")).empty();
  content::RegisterAll(rt, copt);
  rt.LoadSceneNow(content::FirstScene(copt));
  page.Start();
  // The runtime and page live on: the browser calls back every animation frame.
  emscripten_exit_with_live_runtime();
  return 0;
}
