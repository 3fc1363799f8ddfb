// Contact sheets and greyscale measures used by the art tool and tests.
#include "content/art/art_measure.h"

#include <algorithm>
#include <cmath>

#include "content/art/art_canvas.h"

namespace art {
namespace {

// Measures how alike pictures look and lays them out for viewing. The distance functions share one
// path: Thumb shrinks each picture to a small grid of averages over mid-grey, and
// MeanAbsDifference compares the grids, so pictures of different sizes can be compared.
// Deuteranope changes the colours before that comparison, and ClosestPairs ranks pictures with
// whichever distance function it is given.
float Luma(const uint8_t* p) { return (0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2]) / 255.0f; }

// `channels` values of each pixel (0..1) over mid-grey, averaged into an n x n grid, channel after channel.
template <typename Value>
std::vector<float> Thumb(const rt::Image& img, int n, int channels, Value value) {
  // Sums are kept per channel and cell, but counts per cell alone, since a pixel adds to every
  // channel at once.
  std::vector<float> sum(static_cast<size_t>(n * n * channels), 0.0f), count(static_cast<size_t>(n * n), 0.0f);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
      const float a = p[3] / 255.0f;
      // Integer scaling keeps the cell in range: with width 64 and n 32, x = 63 gives 31. A
      // picture narrower or lower than n leaves some cells without a pixel.
      const int cell = (y * n / img.height) * n + x * n / img.width;
      // Alpha mixes the value with 0.5, so white at half alpha counts as 0.75 and the colour of a
      // fully clear pixel has no effect.
      for (int ch = 0; ch < channels; ++ch) sum[static_cast<size_t>(ch * n * n + cell)] += value(p, ch) * a + 0.5f * (1 - a);
      count[static_cast<size_t>(cell)] += 1;
    }
  // The remainder maps each channel's block back to its cell: with n = 32, entry 1029 is cell 5 of
  // the second channel. Cells without a pixel stay 0, and the max avoids dividing by zero.
  for (size_t i = 0; i < sum.size(); ++i) sum[i] /= std::max(count[i % count.size()], 1.0f);
  return sum;
}

// Both lists must have the same length, as the loop runs over the first and indexes the second.
// Two empty lists give 0.
float MeanAbsDifference(const std::vector<float>& a, const std::vector<float>& b) {
  float d = 0;
  for (size_t i = 0; i < a.size(); ++i) d += std::fabs(a[i] - b[i]);
  return d / static_cast<float>(std::max<size_t>(a.size(), 1));
}

float ToLinear(float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); }
float ToSrgb(float v) {
  // The colour matrix can leave the range: full red and green give 1.228 in its first row, and
  // blue alone gives -0.228. Without the clamp the later cast to a byte would go wrong.
  v = std::clamp(v, 0.0f, 1.0f);
  return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f;
}

}  // namespace

rt::Image ContactSheet(const std::vector<rt::Image>& pictures, int columns, int cell) {
  columns = std::max(columns, 1);
  // Rounds up, so 7 pictures in 3 columns take 3 rows.
  const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
  const int margin = cell / 16;
  // At least one row is kept, so an empty list still gives a sheet.
  Canvas c(columns * (cell + margin) + margin, std::max(rows, 1) * (cell + margin) + margin, Rgb(0x7A9A5A));
  for (size_t i = 0; i < pictures.size(); ++i) {
    const float x = margin + (i % columns) * (cell + margin), y = margin + (i / columns) * (cell + margin);
    const rt::Image& p = pictures[i];
    // An empty picture keeps its place as a blank cell, so positions still match indexes.
    if (p.empty()) continue;
    // Fits the longer side: a 200 x 100 picture in a 128 cell becomes 128 x 64, then is centred.
    // Small pictures are enlarged.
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
  // Two empty pictures count as equal, and one empty picture as fully different, before Thumb
  // could divide by a zero size.
  if (a.empty() || b.empty()) return a.empty() && b.empty() ? 0.0f : 1.0f;
  auto luma = [](const uint8_t* p, int) { return Luma(p); };
  return MeanAbsDifference(Thumb(a, 32, 1, luma), Thumb(b, 32, 1, luma));
}

rt::Image Deuteranope(const rt::Image& img) {
  static const float m[3][3] = {{0.367322f, 0.860646f, -0.227968f},
                                {0.280085f, 0.672501f, 0.047413f},
                                {-0.011820f, 0.042940f, 0.968881f}};
  rt::Image out = img;
  for (size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
    float lin[3];
    // All three channels are read before any is written, because each output row mixes all of
    // them.
    for (int c = 0; c < 3; ++c) lin[c] = ToLinear(img.rgba[i + c] / 255.0f);
    for (int r = 0; r < 3; ++r)
      out.rgba[i + r] =
          static_cast<uint8_t>(std::lround(ToSrgb(m[r][0] * lin[0] + m[r][1] * lin[1] + m[r][2] * lin[2]) * 255));
  }
  return out;
}

float ColourDistance(const rt::Image& a, const rt::Image& b) {
  if (a.empty() || b.empty()) return a.empty() && b.empty() ? 0.0f : 1.0f;
  auto channel = [](const uint8_t* p, int ch) { return p[ch] / 255.0f; };
  return MeanAbsDifference(Thumb(a, 32, 3, channel), Thumb(b, 32, 3, channel));
}

float DeuteranDistance(const rt::Image& a, const rt::Image& b) { return ColourDistance(Deuteranope(a), Deuteranope(b)); }

std::vector<PicturePair> ClosestPairs(const std::vector<rt::Image>& pictures,
                                      float (*distance)(const rt::Image&, const rt::Image&), size_t n) {
  std::vector<PicturePair> all;
  // Starting j after i skips self-pairs and mirrored pairs, so 4 pictures give 6 calls of
  // `distance` and a is below b in each result.
  for (size_t i = 0; i < pictures.size(); ++i)
    for (size_t j = i + 1; j < pictures.size(); ++j)
      all.push_back({static_cast<int>(i), static_cast<int>(j), distance(pictures[i], pictures[j])});
  // Asking for more pairs than exist returns them all; the partial sort orders just the part that
  // is kept.
  const size_t keep = std::min(n, all.size());
  std::partial_sort(all.begin(), all.begin() + static_cast<long>(keep), all.end(),
                    [](const PicturePair& x, const PicturePair& y) { return x.distance < y.distance; });
  all.resize(keep);
  return all;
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
