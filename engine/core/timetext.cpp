#include "engine/core/timetext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace core {

namespace {
int64_t Millis(double t) {
  if (!std::isfinite(t)) t = 0;
  // Converting a float beyond int64 milliseconds is undefined; no clock gets near this.
  constexpr double kLimit = 1e12;
  t = std::clamp(t, -kLimit, kLimit);
  const double ms = t >= 0 ? std::trunc(t * 1000.0 + 0.5) : std::trunc(t * 1000.0 - 0.5);
  return static_cast<int64_t>(ms);
}
}  // namespace

const std::string& ClockText::Of(double t) {
  const int64_t total = Millis(t);
  const int64_t shown = total / 1000 * 2 + (total < 0 ? 1 : 0);
  if (shown != shown_) shown_ = shown, text_ = TimeText(t);
  return text_;
}

std::string TimeText(double t) {
  const int64_t total = Millis(t);
  const int64_t totalSeconds = total / 1000;
  const int64_t minutes = totalSeconds / 60;
  const int64_t seconds = totalSeconds % 60;
  char buf[48];
  if (total < 0) {
    // Negative spans keep the sign on each field, as a duration prints them.
    std::snprintf(buf, sizeof buf, "-%02lld:%02lld", static_cast<long long>(-minutes),
                  static_cast<long long>(-seconds));
  } else {
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(minutes),
                  static_cast<long long>(seconds));
  }
  return buf;
}

}  // namespace core
