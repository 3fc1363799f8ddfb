// The store kept in memory: tests, the fallback of every persistent store, and their shared cache.
#include "engine/runtime/store.h"

#include <cstdio>

namespace rt {

// No conversion between types: a float stored under the key gives def, just as a missing key does.
int MemoryStore::GetInt(const std::string& key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<int>(it->second)) return def;
  return std::get<int>(it->second);
}

float MemoryStore::GetFloat(const std::string& key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<float>(it->second)) return def;
  return std::get<float>(it->second);
}

std::vector<std::pair<std::string, std::string>> MemoryStore::Entries() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [k, v] : values_) {
    char buf[64];
    // Nine significant digits are enough to read the same float back: 0.1f becomes "0.100000001".
    // A whole float such as 1.0f prints as "1", so the text does not tell which type was stored.
    if (std::holds_alternative<int>(v))
      std::snprintf(buf, sizeof buf, "%d", std::get<int>(v));
    else
      std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(std::get<float>(v)));
    out.emplace_back(k, buf);
  }
  return out;
}

}  // namespace rt
