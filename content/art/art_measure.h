// Looking at pictures in bulk: contact sheets, greyscale copies and how far apart two pictures look.
#pragma once
#include <vector>

#include "engine/runtime/assets.h"

namespace art {

// Pictures in a grid of `columns`, each cell `cell` pixels square with a margin.
rt::Image ContactSheet(const std::vector<rt::Image>& pictures, int columns, int cell);
// Luminance (Rec. 709) in every colour channel, alpha kept.
rt::Image Greyscale(const rt::Image& img);
// Mean absolute difference (0..1) of the two pictures' luminance, composed
// over mid-grey and shrunk to 32 x 32, so only shapes and light tones count.
float GreyDistance(const rt::Image& a, const rt::Image& b);
// The picture as a deuteranope (no green cones) sees it: Machado, Oliveira and Fernandes' full-severity
// matrix applied in linear light.
rt::Image Deuteranope(const rt::Image& img);
// Mean absolute difference (0..1) of the two pictures' colour, averaged over the channels,
// composed over mid-grey and shrunk to 32 x 32.
float ColourDistance(const rt::Image& a, const rt::Image& b);
// ColourDistance as a deuteranope sees the two (for many pairs, simulate once and compare colours).
float DeuteranDistance(const rt::Image& a, const rt::Image& b);
// Two pictures (by index) and how far apart they look.
struct PicturePair {
  int a = 0, b = 0;
  float distance = 1;
};
// The `n` closest pairs by `distance`, closest first.
std::vector<PicturePair> ClosestPairs(const std::vector<rt::Image>& pictures,
                                      float (*distance)(const rt::Image&, const rt::Image&), size_t n);
// Share of pixels with alpha above one half.
float OpaqueShare(const rt::Image& img);
// Alpha at a pixel (0 outside the picture).
int AlphaAt(const rt::Image& img, int x, int y);

}  // namespace art
