// Whole-field number parsing on std::from_chars (no locale, no trailing text).
#include "engine/core/parse.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace core {
namespace {
// from_chars takes no '+'; the old strtol/strtod readers did, so keep it.
std::string_view DropPlus(std::string_view s) {
  return s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+' ? s.substr(1) : s;
}
}  // namespace

bool ParseWhole(std::string_view text, long* out) {
  const std::string_view s = DropPlus(text);
  long v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 10);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return false;
  *out = v;
  return true;
}

bool ParseReal(std::string_view text, double* out) {
  const std::string_view s = DropPlus(text);
  double v = 0;
#ifdef __EMSCRIPTEN__
  // The web's C++ library has no floating-point from_chars. Its C library reads
  // the point the same in every locale; refuse what from_chars would (blanks, hex).
  if (s.empty() || std::isspace(static_cast<unsigned char>(s[0])) || s.find_first_of("xX") != s.npos) return false;
  const std::string copy(s);
  char* end = nullptr;
  v = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || !std::isfinite(v)) return false;
#else
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return false;
#endif
  *out = v;
  return true;
}

bool ParseReal(std::string_view text, float* out) {
  double v = 0;
  if (!ParseReal(text, &v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
  *out = static_cast<float>(v);
  return true;
}

}  // namespace core
