// Seedable uniform random source; the game keeps one per runtime.
#pragma once
#include <cstdint>
#include <random>

namespace core {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : eng_(seed) {}
  void Seed(uint64_t seed) { eng_.seed(seed); }
  // Uniform int in [lo, hi); returns lo when hi <= lo.
  int Range(int lo, int hi);
  // Uniform float in [lo, hi], both bounds included.
  float Range(float lo, float hi);

 private:
  std::mt19937_64 eng_;
};

}  // namespace core
