// Canvas: shapes cover what they should with soft edges, blits keep colours, alpha survives the round trip.
#include <gtest/gtest.h>

#include <functional>

#include "content/art/art_canvas.h"
#include "content/art/art_measure.h"
#include "content/art/art_text.h"

namespace art {
namespace {

// A shape with three probe pixels: one fully covered, one untouched and one that the outline
// passes through.
struct ShapeCase {
  const char* name;
  std::function<void(Canvas&)> draw;
  Vec2 inside, outside, edge;
};

class CanvasShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(CanvasShapes, CoverInsideNotOutsideAndBlendTheEdge) {
  Canvas c(64, 64);
  GetParam().draw(c);
  const rt::Image img = c.ToImage();
  auto alpha = [&img](Vec2 p) { return AlphaAt(img, static_cast<int>(p.x), static_cast<int>(p.y)); };
  EXPECT_EQ(alpha(GetParam().inside), 255);
  EXPECT_EQ(alpha(GetParam().outside), 0);
  // Strictly between the two ends: a hard-edged shape would give 0 or 255 here and fail.
  EXPECT_GT(alpha(GetParam().edge), 0);
  EXPECT_LT(alpha(GetParam().edge), 255);
}

const Paint kRed = Solid(Rgb(0xFF0000));

// The half-pixel sizes put the outline through the middle of the edge pixel. The circle ends at 32
// + 20.5 = 52.5, halfway across pixel 52; the line of width 9 reaches 32 + 4.5 = 36.5, halfway
// across pixel 36.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CanvasShapes,
    ::testing::Values(
        ShapeCase{"circle", [](Canvas& c) { c.FillCircle({32, 32}, 20.5f, kRed); }, {32, 32}, {5, 5}, {52, 32}},
        ShapeCase{"ellipse", [](Canvas& c) { c.FillEllipse({32, 32}, {25.5f, 10}, kRed); }, {50, 32}, {32, 50}, {57, 32}},
        ShapeCase{"round_rect", [](Canvas& c) { c.FillRoundRect({10.5f, 10, 54, 54}, 8, kRed); }, {12, 32}, {9, 32}, {10, 32}},
        ShapeCase{"polygon", [](Canvas& c) { c.FillPolygon({{10, 10}, {54.5f, 10}, {10, 54.5f}}, kRed); }, {15, 15}, {50, 50},
                  {54, 10}},
        ShapeCase{"line", [](Canvas& c) { c.Line({10, 32}, {54, 32}, 9, kRed); }, {32, 32}, {32, 40}, {32, 36}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each channel is scaled by 255 and rounded, so 0.5 becomes 127.5 and then 128. Red stays at 51;
// multiplied by alpha it would come out near 26.
TEST(Canvas, StraightAlphaSurvivesTheRoundTrip) {
  Canvas c(4, 4, Color{0.2f, 0.4f, 0.6f, 0.5f});
  const rt::Image img = c.ToImage();
  EXPECT_EQ(img.rgba[0], 51);
  EXPECT_EQ(img.rgba[1], 102);
  EXPECT_EQ(img.rgba[2], 153);
  EXPECT_EQ(img.rgba[3], 128);
}

TEST(Canvas, ScaledBlitKeepsColourAtSoftEdges) {
  // A white square with transparent black around it: a straight-alpha filter would darken the rim.
  rt::Image src;
  src.width = src.height = 16;
  src.rgba.assign(16 * 16 * 4, 0);
  for (int y = 4; y < 12; ++y)
    for (int x = 4; x < 12; ++x)
      for (int k = 0; k < 4; ++k) src.rgba[(y * 16 + x) * 4 + k] = 255;
  // Each target pixel takes in 3.2 source pixels, so the square's rim falls inside target pixels
  // and has to be blended.
  Canvas c(5, 5);
  c.Blit(src, {0, 0, 5, 5});
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) {
      const Color p = c.At(x, y);
      // Nearly transparent pixels are skipped, as their colour hardly shows.
      if (p.a > 0.05f) {
        EXPECT_GT(p.r, 0.98f) << x << "," << y;
      }
    }
  EXPECT_GT(c.At(2, 2).a, 0.99f);
}

TEST(Canvas, ClippedBlitStaysInsideTheClip) {
  rt::Image src;
  src.width = src.height = 8;
  src.rgba.assign(8 * 8 * 4, 255);
  Canvas c(32, 32);
  // A distance is negative inside the clip: y = 4 gives -12 and is kept, y = 28 gives 12 and is
  // cut.
  const Sdf upperHalf = [](Vec2 p) { return p.y - 16; };
  c.Blit(src, {0, 0, 32, 32}, 1, &upperHalf);
  EXPECT_GT(c.At(16, 4).a, 0.99f);
  EXPECT_EQ(c.At(16, 28).a, 0.0f);
}

TEST(Canvas, ScaledCanvasKeepsTheLayoutWithMorePixels) {
  Canvas plain(32, 32), sharp(32, 32, {}, 2);
  for (Canvas* c : {&plain, &sharp}) c->FillCircle({16, 16}, 8, Solid(Rgb(0xFFFFFF)));
  const rt::Image a = plain.ToImage(), b = sharp.ToImage();
  ASSERT_EQ(b.width, 64);
  ASSERT_EQ(b.height, 64);
  // The same share of the picture is covered, and the edge ramp is still one pixel wide.
  EXPECT_NEAR(OpaqueShare(a), OpaqueShare(b), 0.01f);
  EXPECT_EQ(AlphaAt(b, 32, 32), 255);
  // At scale 2 the circle has a radius of 16 pixels around 32, so its top is at 16: row 15 is just
  // outside and row 17 fully inside.
  EXPECT_EQ(AlphaAt(b, 32, 32 - 17), 0);
  EXPECT_EQ(AlphaAt(b, 32, 32 - 15), 255);
  // A blit in layout units lands on the same part of the picture.
  Canvas blit(32, 32, {}, 2);
  blit.Blit(a, {0, 0, 32, 32});
  EXPECT_NEAR(OpaqueShare(blit.ToImage()), OpaqueShare(a), 0.01f);
}

TEST(CanvasText, StrokeFontDrawsEveryLetterItKnows) {
  for (const char* s : {"ORCHARD", "0123456789", "GAME OVER!", "NEW RECORD?"}) {
    Canvas c(400, 80);
    TextLook look;
    const Box b = DrawStrokeText(c, s, {200, 40}, 40, 380, look);
    EXPECT_GT(OpaqueShare(c.ToImage()), 0.03f) << s;
    // The text is limited to a width of 380, and one more unit is allowed for rounding.
    EXPECT_LE(b.w(), 381) << s;
  }
}

TEST(CanvasText, NoRasterizerFallsBackToTheStrokeFont) {
  Canvas withNull(300, 80), stroke(300, 80);
  TextLook look;
  DrawText(withNull, nullptr, "Orchard", {150, 40}, 50, 280, look);
  // The fallback draws at 0.72 of the requested size, here 36 for 50; this factor must match the
  // one DrawText uses.
  DrawStrokeText(stroke, "Orchard", {150, 40}, 50 * 0.72f, 280, look);
  EXPECT_EQ(withNull.ToImage().rgba, stroke.ToImage().rgba);
  // Two blank pictures would also be equal, so something must have been drawn.
  EXPECT_GT(OpaqueShare(withNull.ToImage()), 0.02f);
}

}  // namespace
}  // namespace art
