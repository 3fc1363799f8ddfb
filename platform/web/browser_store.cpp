// localStorage access through small JavaScript pieces; every call survives a refused storage.
#include "platform/web/browser_store.h"

#include <emscripten.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace webfe {
namespace {

// 1 when storage can be written and read back, 0 when the page is refused it.
EM_JS(int, js_store_usable, (), {
  try {
    const k = "orchard-probe";
    localStorage.setItem(k, "1");
    const ok = localStorage.getItem(k) === "1";
    localStorage.removeItem(k);
    return ok ? 1 : 0;
  } catch (e) {
    return 0;
  }
});

// Every entry under the prefix as "key\nvalue\n" lines (keys and values hold no newline).
EM_JS(char*, js_store_entries, (const char* prefix), {
  let out = "";
  try {
    const p = UTF8ToString(prefix);
    for (let i = 0; i < localStorage.length; ++i) {
      const k = localStorage.key(i);
      if (!k || !k.startsWith(p)) continue;
      const v = localStorage.getItem(k);
      if (v === null || k.includes("\n") || v.includes("\n")) continue;
      out += k.substring(p.length) + "\n" + v + "\n";
    }
  } catch (e) {
  }
  const n = lengthBytesUTF8(out) + 1;
  const buf = _malloc(n);
  stringToUTF8(out, buf, n);
  return buf;
});

// 1 when written.
EM_JS(int, js_store_put, (const char* key, const char* value), {
  try {
    localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 1;
  } catch (e) {
    return 0;
  }
});

}  // namespace

BrowserStore::BrowserStore(const std::string& prefix) : prefix_(prefix) {
  persistent_ = js_store_usable() != 0;
  if (!persistent_) {
    core::Log("Browser storage is refused; records are kept in memory for this page");
    return;
  }
  char* all = js_store_entries(prefix_.c_str());
  const std::string text = all ? all : "";
  std::free(all);
  std::vector<std::string> ignored;
  rt::DecodeStoredEntries(text, &values_, &ignored);
  for (const std::string& key : ignored) core::Log("Store entry " + key + " is not a number this game wrote; ignored");
}

void BrowserStore::Write(const std::string& key, const rt::StoredValue& v) {
  if (!persistent_) return;
  if (!js_store_put((prefix_ + key).c_str(), rt::EncodeStoredValue(v).c_str()))
    core::Log("Store write of " + key + " failed: the browser refused it");
}

void BrowserStore::SetInt(const std::string& key, int v) {
  MemoryStore::SetInt(key, v);
  Write(key, v);
}

void BrowserStore::SetFloat(const std::string& key, float v) {
  MemoryStore::SetFloat(key, v);
  Write(key, v);
}

}  // namespace webfe
