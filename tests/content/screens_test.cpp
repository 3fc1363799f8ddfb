// Screen pictures: the top bar's slots under the HUD cells, the backdrop's sky and lawn, the help sheet's close mark.
#include <gtest/gtest.h>

#include "content/art/art.h"
#include "content/art/art_canvas.h"
#include "content/art/art_measure.h"
#include "content/art/art_scenery.h"
#include "content/scenes/screen_art.h"
#include "fake_text.h"

namespace content {
namespace {

art::Color Pixel(const rt::Image& img, int x, int y) {
  const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

float Luma(art::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

TEST(HudTopBar, EachValueCellSitsInItsOwnSlot) {
  for (const bool evening : {false, true}) {
    const int w = 1080, h = 250;
    const rt::Image img = HudTopBar(w, h, evening, kHudCellEdges, 5);
    ASSERT_EQ(img.width, w);
    const int y = h / 2;
    for (int i = 0; i < 5; ++i) {
      const int mid = static_cast<int>((kHudCellEdges[i] + kHudCellEdges[i + 1]) / 2 * w);
      // Between two slots the bar's own face shows; inside a slot it is recessed (darker).
      const int gap = static_cast<int>(kHudCellEdges[i + 1] * w);
      EXPECT_LT(Luma(Pixel(img, mid, y)) + 0.02f, Luma(Pixel(img, gap, y))) << i << (evening ? " evening" : "");
    }
  }
}

TEST(Backdrop, SkyAboveTheHorizonAndLawnBelowInBothThemes) {
  for (const bool evening : {false, true}) {
    const rt::Image img = art::Backdrop(180, 190, evening, 0.45f);
    ASSERT_EQ(img.width, 180);
    ASSERT_EQ(img.height, 190);
    EXPECT_FLOAT_EQ(art::OpaqueShare(img), 1.0f);
    const art::Color sky = Pixel(img, 90, 2), lawn = Pixel(img, 90, 150);
    if (evening) EXPECT_GT(sky.r, sky.b);
    else EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(lawn.g, lawn.r);
    EXPECT_GT(lawn.g, lawn.b);
  }
}

TEST(HelpSheet, KeepsThePictureSizeAndMarksItsCornerForClosing) {
  testing_art::BlockText fonts;
  for (rt::TextRasterizer* text : {static_cast<rt::TextRasterizer*>(nullptr), static_cast<rt::TextRasterizer*>(&fonts)})
    for (const bool zh : {false, true}) {
      const rt::Image img = HelpSheet(zh, text);
      const auto px = [](float n) { return static_cast<int>(n * art::kSharp); };
      EXPECT_EQ(img.width, px(768));
      EXPECT_EQ(img.height, px(1024));
      // The close mark: a red disc with a white cross through its centre.
      const art::Color ring = Pixel(img, px(768 - 62 + 20), px(62)), cross = Pixel(img, px(768 - 62), px(62));
      EXPECT_GT(ring.r, ring.g + 0.3f);
      EXPECT_GT(Luma(cross), 0.9f);
    }
}

TEST(CounterBadge, IsARoundDiscInItsSquare) {
  const rt::Image img = CounterBadge(80);
  EXPECT_EQ(art::AlphaAt(img, 40, 40), 255);
  EXPECT_EQ(art::AlphaAt(img, 2, 2), 0);
  EXPECT_EQ(art::AlphaAt(img, 77, 77), 0);
}

}  // namespace
}  // namespace content
