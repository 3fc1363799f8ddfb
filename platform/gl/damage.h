// Which screen rectangles a frame changed, found by comparing what it draws with the last frame.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace sdlfe {

// Pixels x0 <= x < x1, y0 <= y < y1, origin bottom-left as glScissor takes them.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
  bool operator==(const PixelRect&) const = default;
};

inline bool Overlaps(const PixelRect& a, const PixelRect& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// A 64-bit hash fed in whole words; primitives are hashed every frame, so it has to be quick.
class WordHash {
 public:
  void Bytes(const void* p, size_t n);
  template <class T>
  void Add(const T& v) {
    Bytes(&v, sizeof v);
  }
  uint64_t value() const;

 private:
  uint64_t h_ = 0x9e3779b97f4a7c15ull;
};

// The pixels `corners` can touch once projected by `mvp` into a W x H target, with a
// pixel to spare; the whole target when a corner lies behind the eye.
PixelRect ProjectedBounds(const core::Mat4& mvp, const core::Vec3* corners, int count, int W, int H);

// Every primitive of a frame is handed over in drawing order with a hash of all it
// draws with (geometry, colour, texture, pass). Those with no twin in the last frame,
// the last frame's with no twin now, and those whose order against the others changed
// mark their rectangles; every other pixel would come out as it already is.
class DamageTracker {
 public:
  // `look` covers what touches every pixel (size, camera, clear colour); a change
  // of it, or Invalidate, makes the whole target damaged.
  void Begin(int W, int H, uint64_t look);
  void Add(uint64_t hash, const PixelRect& bounds) { now_.push_back({hash, bounds}); }
  void Invalidate() { valid_ = false; }
  // The rectangles to draw again (none: the frame looks like the last one), at most a
  // few; a single whole-target rectangle when most of it changed.
  std::vector<PixelRect> End();

 private:
  struct Prim {
    uint64_t hash;
    PixelRect bounds;
  };
  std::vector<PixelRect> Changed() const;
  std::vector<Prim> last_, now_;
  uint64_t look_ = 0, lastLook_ = 0;
  int w_ = 0, h_ = 0;
  bool valid_ = false;
};

}  // namespace sdlfe
