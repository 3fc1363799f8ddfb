// Text form of stored ints and floats, strict on reading so damaged entries are told apart.
#include "engine/runtime/store_text.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rt {

std::string EncodeStoredValue(const StoredValue& v) {
  char buf[64];
  if (std::holds_alternative<int>(v))
    std::snprintf(buf, sizeof buf, "i:%d", std::get<int>(v));
  else
    std::snprintf(buf, sizeof buf, "f:%.9g", static_cast<double>(std::get<float>(v)));
  return buf;
}

std::optional<StoredValue> DecodeStoredValue(const std::string& text) {
  if (text.size() < 3 || text[1] != ':' || (text[0] != 'i' && text[0] != 'f')) return std::nullopt;
  const char* body = text.c_str() + 2;
  // strtol/strtod skip leading blanks and accept partial numbers; neither is ours.
  if (*body == ' ' || *body == '\t' || *body == '\n') return std::nullopt;
  char* end = nullptr;
  errno = 0;
  // The number must end where the text does, not at a NUL byte inside it.
  const char* const stop = text.c_str() + text.size();
  if (text[0] == 'i') {
    const long long v = std::strtoll(body, &end, 10);
    if (end == body || end != stop) return std::nullopt;
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
  }
  const double v = std::strtod(body, &end);
  if (end == body || end != stop) return std::nullopt;
  if (!std::isfinite(v)) return static_cast<float>(v);
  return static_cast<float>(std::clamp(v, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

void DecodeStoredEntries(const std::string& text, std::map<std::string, StoredValue>* values,
                         std::vector<std::string>* ignored) {
  for (size_t at = 0; at < text.size();) {
    const size_t k = text.find('\n', at);
    const size_t v = k == std::string::npos ? k : text.find('\n', k + 1);
    if (v == std::string::npos) break;
    const std::string key = text.substr(at, k - at), value = text.substr(k + 1, v - k - 1);
    at = v + 1;
    if (const auto decoded = DecodeStoredValue(value))
      (*values)[key] = *decoded;
    else
      ignored->push_back(key);
  }
}

}  // namespace rt
