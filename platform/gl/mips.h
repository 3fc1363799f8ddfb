// Mip levels made on the CPU: a software renderer makes them through a shader it must compile first.
#pragma once
#include <cstdint>
#include <vector>

namespace sdlfe {

struct PixelLevel {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // premultiplied, rows top to bottom
};

// The next level down: each texel the rounded mean of its 2x2 block, an odd
// last row or column folded into the block beside it. Sides halve, at least 1.
PixelLevel HalfLevel(const PixelLevel& src);

// Uploads levels 1.. of the bound GL_TEXTURE_2D from `base` (level 0, already
// uploaded) at texel (x, y) >> level, until a side reaches 1 or `levels` are made.
void UploadLowerLevels(PixelLevel base, int x, int y, int levels);

}  // namespace sdlfe
