#include "engine/core/random.h"

namespace core {

int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  // Own reduction instead of std::uniform_int_distribution so a seed gives the
  // same deal with every standard library.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do r = eng_(); while (r >= limit);
  return static_cast<int>(lo + static_cast<int64_t>(r % span));
}

float Random::Range(float lo, float hi) {
  // 24 bits over [0, 2^24] inclusive so both ends can come up.
  const uint64_t r = eng_() % ((1u << 24) + 1);
  return lo + (hi - lo) * (static_cast<float>(r) / static_cast<float>(1u << 24));
}

}  // namespace core
