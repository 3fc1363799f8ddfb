// Box-filtered mip levels and their upload into a texture or a part of an atlas page.
#include "platform/gl/mips.h"

#include <algorithm>

#include "platform/gl/gl.h"

namespace sdlfe {
namespace {
// Halves rounded up, a row's pair first: the texels Mesa's own mipmaps have.
uint8_t Mean4(const uint8_t* a, const uint8_t* b, const uint8_t* c, const uint8_t* d, int ch) {
  const int top = (a[ch] + b[ch] + 1) >> 1, bottom = (c[ch] + d[ch] + 1) >> 1;
  return static_cast<uint8_t>((top + bottom + 1) >> 1);
}
}  // namespace

PixelLevel HalfLevel(const PixelLevel& src) {
  PixelLevel out;
  out.width = std::max(1, src.width / 2);
  out.height = std::max(1, src.height / 2);
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  // Source columns and rows of each output texel: two, three for the last of an odd side.
  auto span = [](int i, int outSide, int srcSide, int* lo, int* hi) {
    *lo = std::min(2 * i, srcSide - 1);
    *hi = i == outSide - 1 ? srcSide : std::min(2 * i + 2, srcSide);
  };
  const size_t row = static_cast<size_t>(src.width) * 4;
  // Columns whose block is two wide: all but an odd side's last, none of a side of one.
  const int pairs = src.width < 2 ? 0 : out.width - (src.width % 2);
  for (int y = 0; y < out.height; ++y) {
    int y0, y1;
    span(y, out.height, src.height, &y0, &y1);
    uint8_t* q = &out.rgba[static_cast<size_t>(y) * out.width * 4];
    int x = 0;
    if (y1 - y0 == 2) {
      // The common block in one straight pass (most of a large picture's time on the CPU).
      const uint8_t* p = &src.rgba[y0 * row];
      for (; x < pairs; ++x, p += 8, q += 4)
        for (int c = 0; c < 4; ++c) q[c] = Mean4(p, p + 4, p + row, p + row + 4, c);
    }
    for (; x < out.width; ++x, q += 4) {
      int x0, x1;
      span(x, out.width, src.width, &x0, &x1);
      unsigned sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx)
          for (int c = 0; c < 4; ++c) sum[c] += src.rgba[sy * row + static_cast<size_t>(sx) * 4 + c];
      const unsigned n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
      for (int c = 0; c < 4; ++c) q[c] = static_cast<uint8_t>((sum[c] + n / 2) / n);
    }
  }
  return out;
}

void UploadLowerLevels(PixelLevel level, int x, int y, int levels) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  for (int l = 1; l < levels && (level.width > 1 || level.height > 1); ++l) {
    level = HalfLevel(level);
    glTexSubImage2D(GL_TEXTURE_2D, l, x >> l, y >> l, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    level.rgba.data());
  }
}

}  // namespace sdlfe
