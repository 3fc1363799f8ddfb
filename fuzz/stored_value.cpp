// Fuzz target: the text form of stored values, as the browser store reads its
// entries back ("key\nvalue\n" lines) after a reload or someone's editing.
#include <cmath>
#include <cstring>

#include "fuzz/fuzz_input.h"
#include "engine/runtime/store_text.h"

namespace {

bool SameBits(const rt::StoredValue& a, const rt::StoredValue& b) {
  if (a.index() != b.index()) return false;
  if (std::holds_alternative<int>(a)) return std::get<int>(a) == std::get<int>(b);
  const float fa = std::get<float>(a), fb = std::get<float>(b);
  return std::isnan(fa) ? std::isnan(fb) : std::memcmp(&fa, &fb, sizeof fa) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::Text(data, size));
  std::map<std::string, rt::StoredValue> values;
  std::vector<std::string> ignored;
  rt::DecodeStoredEntries(text, &values, &ignored);
  FUZZ_CHECK(values.size() + ignored.size() <= text.size() / 2);  // two line feeds an entry
  for (const auto& [key, v] : values) {
    FUZZ_CHECK(key.find('\n') == std::string::npos);
    // What a store writes reads back as itself, so a reload never drifts a record.
    const auto again = rt::DecodeStoredValue(rt::EncodeStoredValue(v));
    FUZZ_CHECK(again && SameBits(*again, v));
  }
  // The whole input as one value, too: the entry split never hands over a line feed.
  if (const auto one = rt::DecodeStoredValue(text)) {
    const auto again = rt::DecodeStoredValue(rt::EncodeStoredValue(*one));
    FUZZ_CHECK(again && SameBits(*again, *one));
  }
  return 0;
}
