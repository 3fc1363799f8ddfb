// The UI scale: portrait screens as before, landscape ones bounded by their height.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/ui.h"

namespace {

TEST(UiScale, PortraitKeepsTheBlendLandscapeIsBoundByTheHeight) {
  rt::Canvas c;  // 1080 x 1920, half width half height
  const struct {
    float w, h, scale;
  } cases[] = {
      {540, 960, 0.5f},                                  // the reference shape
      {1080, 2340, std::sqrt(1.0f * 2340 / 1920)},       // tall phone: the blend, unchanged
      {768, 1024, std::sqrt(768.0f / 1080 * 1024 / 1920)},  // tablet: the blend, unchanged
      {1000, 1000, 1000 / std::sqrt(1080.0f * 1920)},    // square: where blend and bound meet
      {1366, 768, 768 / std::sqrt(1080.0f * 1920)},      // landscape: the height bounds it
      {2560, 1080, 1080 / std::sqrt(1080.0f * 1920)},
  };
  for (const auto& k : cases) EXPECT_NEAR(c.ScaleFor(k.w, k.h), k.scale, 1e-4) << k.w << "x" << k.h;
  // Widening a landscape window leaves the bars as they are.
  EXPECT_FLOAT_EQ(c.ScaleFor(1366, 768), c.ScaleFor(3000, 768));
  // Growing the window never shrinks the UI.
  for (float w = 300; w < 3000; w += 50) EXPECT_LE(c.ScaleFor(w, 900), c.ScaleFor(w + 50, 900) + 1e-6f);
}

}  // namespace
