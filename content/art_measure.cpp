// Contact sheets and greyscale measures used by the art tool and tests.
#include "content/art_measure.h"

#include <algorithm>
#include <cmath>

#include "content/art_canvas.h"

namespace art {
namespace {

// The weights add up to 1, so the result stays in 0..1. Alpha is ignored here; Thumb mixes it in
// itself.
float Luma(const uint8_t* p) { return (0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2]) / 255.0f; }

// Luminance over mid-grey, averaged into an n x n grid.
std::vector<float> Thumb(const rt::Image& img, int n) {
  std::vector<float> sum(n * n, 0.0f), count(n * n, 0.0f);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
      const float a = p[3] / 255.0f;
      // Integer maths spreads the picture over the grid and keeps the last pixel inside it: with
      // width 100 and n 32, x = 99 gives 3168 / 100 = 31.
      const int cell = (y * n / img.height) * n + x * n / img.width;
      sum[cell] += Luma(p) * a + 0.5f * (1 - a);
      count[cell] += 1;
    }
  // A picture narrower or lower than n leaves some cells without pixels; dividing by at least 1
  // keeps those at 0 instead of NaN.
  for (int i = 0; i < n * n; ++i) sum[i] /= std::max(count[i], 1.0f);
  return sum;
}

}  // namespace

rt::Image ContactSheet(const std::vector<rt::Image>& pictures, int columns, int cell) {
  columns = std::max(columns, 1);
  // Rounds up so that a part-filled last row gets its space: 7 pictures in 3 columns give 9 / 3 =
  // 3 rows.
  const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
  const int margin = cell / 16;
  Canvas c(columns * (cell + margin) + margin, std::max(rows, 1) * (cell + margin) + margin, Rgb(0x7A9A5A));
  for (size_t i = 0; i < pictures.size(); ++i) {
    const float x = margin + (i % columns) * (cell + margin), y = margin + (i / columns) * (cell + margin);
    const rt::Image& p = pictures[i];
    // An empty picture keeps its slot blank, and skipping it here avoids a division by zero in the
    // scale below.
    if (p.empty()) continue;
    // The longer side fills the cell: 200 x 100 in a cell of 160 gives k = 0.8, so 160 x 80,
    // centred with 40 above and below.
    const float k = static_cast<float>(cell) / std::max(p.width, p.height);
    const float w = p.width * k, h = p.height * k;
    c.Blit(p, {x + (cell - w) / 2, y + (cell - h) / 2, x + (cell + w) / 2, y + (cell + h) / 2});
  }
  return c.ToImage();
}

rt::Image Greyscale(const rt::Image& img) {
  rt::Image out = img;
  for (size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
    const uint8_t v = static_cast<uint8_t>(std::lround(Luma(&img.rgba[i]) * 255));
    out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = v;
  }
  return out;
}

float GreyDistance(const rt::Image& a, const rt::Image& b) {
  if (a.empty() || b.empty()) return a.empty() && b.empty() ? 0.0f : 1.0f;
  const std::vector<float> ta = Thumb(a, 32), tb = Thumb(b, 32);
  float d = 0;
  for (size_t i = 0; i < ta.size(); ++i) d += std::fabs(ta[i] - tb[i]);
  return d / ta.size();
}

float OpaqueShare(const rt::Image& img) {
  if (img.empty()) return 0;
  size_t n = 0;
  for (size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] > 127;
  return static_cast<float>(n) / (static_cast<size_t>(img.width) * img.height);
}

int AlphaAt(const rt::Image& img, int x, int y) {
  if (x < 0 || y < 0 || x >= img.width || y >= img.height) return 0;
  return img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + 3];
}

}  // namespace art
