// The garden board: earth beds under tiles, grass, the mushroom obstacle, markers, path mounds, particles.
#include <algorithm>
#include <cmath>

#include "content/art/art.h"
#include "content/art/art_palette.h"

namespace art {
namespace {

void Crumbs(Canvas& c, pal::Scatter& rnd, Box area, int n, float rmin, float rmax, Color dark, Color light) {
  for (int i = 0; i < n; ++i) {
    const Vec2 p{rnd.Range(area.x0, area.x1), rnd.Range(area.y0, area.y1)};
    const float r = rnd.Range(rmin, rmax);
    c.FillEllipse(p + Vec2{0, r * 0.35f}, {r, r * 0.8f}, Solid(WithAlpha(dark, 0.6f)));
    c.FillEllipse(p, {r, r * 0.8f}, Radial(p - Vec2{r * 0.3f, r * 0.4f}, r * 1.2f, light, Mix(light, dark, 0.5f)));
  }
}

}  // namespace

rt::Image GroundFrame(float scale) {
  // Raked, sunlit earth, flat and pale: once its tile is gone the cell reads as open ground a path
  // may cross, not as a pit or an obstacle.
  Canvas c(128, 128, {}, scale);
  const Box bed{1, 1, 127, 127};
  c.FillRoundRect(bed, 16, Radial({58, 52}, 92, Tint(pal::kSoilLight, 0.42f), Tint(pal::kSoilLight, 0.18f)));
  // Faint rake lines across the bed, and a few pebbles.
  for (int i = 0; i < 5; ++i) {
    const float y = 26 + i * 19.0f;
    c.Line({20, y}, {108, y - 4}, 2.2f, Solid(WithAlpha(pal::kSoil, 0.16f)));
  }
  pal::Scatter rnd(7);
  for (int i = 0; i < 9; ++i) {
    const Vec2 p{rnd.Range(18, 110), rnd.Range(18, 110)};
    c.FillCircle(p, rnd.Range(1.5f, 2.8f), Solid(WithAlpha(Tint(pal::kSoilLight, 0.55f), 0.9f)));
  }
  c.RoundRectOutline(bed.Inset(1), 15, 2, Solid(WithAlpha(pal::kSoil, 0.35f)));
  return c.ToImage();
}

rt::Image GrassPatch() {
  Canvas c(128, 128);
  const Box lawn{1, 1, 127, 127};
  c.FillRoundRect(lawn, 18, Linear({0, 0}, pal::kGrassLight, {0, 128}, pal::kGrass));
  pal::Scatter rnd(11);
  // Blades, kept inside the patch so neighbouring patches meet in a tidy seam.
  for (int i = 0; i < 70; ++i) {
    const Vec2 base{rnd.Range(10, 118), rnd.Range(16, 120)};
    const float h = rnd.Range(6, 12), lean = rnd.Range(-3, 3);
    const Color col = rnd.Next() < 0.6f ? pal::kGrassDark : Tint(pal::kGrassLight, 0.2f);
    c.Line(base, base + Vec2{lean, -h}, 2.2f, Solid(WithAlpha(col, 0.8f)));
  }
  const Vec2 flowers[2] = {{28, 96}, {100, 30}};
  for (const Vec2& f : flowers) {
    for (int k = 0; k < 5; ++k) {
      const float a = 6.2831853f * k / 5;
      c.FillCircle(f + Vec2{std::cos(a), std::sin(a)} * 3.6f, 3, Solid(pal::kWhite));
    }
    c.FillCircle(f, 2.4f, Solid(pal::kGold));
  }
  c.RoundRectOutline(lawn.Inset(1), 17, 2, Solid(WithAlpha(pal::kGrassDark, 0.45f)));
  return c.ToImage();
}

rt::Image Mushroom() {
  Canvas c(128, 128);
  c.FillEllipse({64, 112}, {34, 8}, Solid(WithAlpha(pal::kSoilDeep, 0.3f)));
  // Stem.
  const std::vector<Vec2> stem = {{48, 112}, {52, 68}, {76, 68}, {80, 112}};
  c.Fill([&](Vec2 p) { return sdf::Polygon(p, stem) - 6; }, {42, 62, 86, 118},
         Linear({44, 0}, Rgb(0xFFF4DC), {84, 0}, Rgb(0xE3CFA6)));
  // Cap: a dome cut flat underneath.
  const Vec2 cc{64, 70};
  auto cap = [cc](Vec2 p) { return std::max(sdf::Ellipse(p, cc, {52, 48}), p.y - (cc.y + 2)); };
  const Box capBox{10, 20, 118, 74};
  c.Shadow(cap, capBox, WithAlpha(pal::kSoilDeep, 0.3f), 5, {0, 5});
  c.Fill([&](Vec2 p) { return cap(p) - 1; }, capBox, Solid(Rgb(0xA8322C)));
  c.Fill(cap, capBox, Radial({50, 36}, 62, Rgb(0xF26A5E), Rgb(0xC63A33)));
  c.FillEllipse({64, 72}, {50, 6}, Solid(Rgb(0xF2DDB4)));
  const Vec2 spots[6] = {{64, 36}, {40, 52}, {88, 50}, {30, 68}, {98, 66}, {64, 58}};
  const float sizes[6] = {8, 7, 7, 4.5f, 4.5f, 5};
  for (int i = 0; i < 6; ++i) c.FillEllipse(spots[i], {sizes[i], sizes[i] * 0.85f}, Solid(Rgb(0xFFF8EC)));
  c.FillEllipse({44, 38}, {10, 5}, Solid(WithAlpha(pal::kWhite, 0.35f)));
  // Grass tufts at its foot.
  for (int k = 0; k < 7; ++k) {
    const float x = 40 + k * 8;
    c.Line({x, 114}, {x + (k % 2 ? 4 : -4), 100 + (k % 3) * 3.0f}, 3, Solid(pal::kGrassDark));
  }
  return c.ToImage();
}

rt::Image SelArrow(float scale) {
  Canvas c(128, 128, {}, scale);
  const Box frame{10, 10, 118, 118};
  // A wide soft glow and a thick band: at tile size on a phone the frame is only a few pixels.
  c.Fill([&](Vec2 p) { return std::fabs(sdf::RoundRect(p, frame, 18)) - 5; }, frame.Inset(-10),
         Solid(WithAlpha(Rgb(0xFFE46B), 0.75f)), 7);
  c.RoundRectOutline(frame, 18, 11, Linear({0, 8}, Rgb(0xFFEE8A), {0, 120}, pal::kOrange));
  c.RoundRectOutline(frame.Inset(-4.5f), 22, 2, Solid(WithAlpha(Rgb(0xC8661A), 0.8f)));
  c.RoundRectOutline(frame.Inset(2), 16, 2.5f, Solid(WithAlpha(pal::kWhite, 0.95f)));
  // Sparkles at two corners draw the eye without hiding the fruit.
  for (const Vec2 s : {Vec2{14, 14}, Vec2{114, 114}}) {
    c.FillCircle(s, 12, Radial(s, 12, WithAlpha(pal::kWhite, 0.9f), WithAlpha(pal::kWhite, 0)));
    c.FillPolygon(StarPoints(s, 13, 3, 4), Solid(pal::kWhite));
  }
  return c.ToImage();
}

// Cool colours and open corners, so it never reads as the warm selection frame.
rt::Image KeyCursor() {
  Canvas c(128, 128);
  const Paint dark = Solid(WithAlpha(pal::kSoilDeep, 0.7f)), light = Solid(Rgb(0x7FE3FF));
  for (const Vec2 k : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
    const Vec2 corner{64 - 52 * k.x, 64 - 52 * k.y};
    for (const auto& [paint, width] : {std::pair{dark, 15.0f}, std::pair{light, 9.0f}})
      c.Polyline({corner + Vec2{36 * k.x, 0}, corner, corner + Vec2{0, 36 * k.y}}, width, paint);
  }
  return c.ToImage();
}

rt::Image HintArrow() {
  Canvas c(128, 128);
  const std::vector<Vec2> arrow = {{46, 10}, {82, 10}, {82, 58}, {106, 58}, {64, 114}, {22, 58}, {46, 58}};
  auto d = [&arrow](Vec2 p) { return sdf::Polygon(p, arrow) - 4; };
  const Box b{18, 6, 110, 118};
  c.Shadow(d, b, WithAlpha(pal::kSoilDeep, 0.35f), 5, {3, 5});
  c.Fill([&](Vec2 p) { return d(p) - 5; }, b.Inset(-5), Solid(pal::kWhite));
  c.Fill(d, b, Linear({0, 10}, Rgb(0xFFE36B), {0, 114}, Rgb(0xF07A22)));
  c.Fill([&](Vec2 p) { return std::max(d(p) + 6, p.x - 60); }, b, Solid(WithAlpha(pal::kWhite, 0.3f)));
  return c.ToImage();
}

rt::Image HintGlow() {
  Canvas c(128, 128);
  // The tile's face fills the middle 100 x 100 (the sprite is drawn wider than the tile): a soft
  // golden halo spills out around it and a bright rim runs along its edge.
  const Box tile{14, 14, 114, 114};
  c.Fill([&](Vec2 p) { return std::fabs(sdf::RoundRect(p, tile, 14)) - 7; }, tile.Inset(-14),
         Solid(WithAlpha(Rgb(0xFFC93A), 0.85f)), 9);
  c.RoundRectOutline(tile.Inset(-1), 15, 5, Solid(WithAlpha(Rgb(0xFFF3B0), 1.0f)));
  return c.ToImage();
}

rt::Image Mound(int variant, float scale) {
  Canvas c(64, 64, {}, scale);
  pal::Scatter rnd(100 + variant);
  c.FillEllipse({32, 46}, {27, 12}, Solid(WithAlpha(pal::kSoilDeep, 0.3f)));
  // A heap of a few lumps, the top one lightest where the sun falls.
  c.FillEllipse({32, 40}, {25, 15}, Radial({26, 30}, 30, pal::kSoil, pal::kSoilDark));
  for (int i = 0; i < 4; ++i) {
    const Vec2 p{rnd.Range(20, 44), rnd.Range(26, 38)};
    const float r = rnd.Range(8, 12);
    c.FillCircle(p, r, Radial(p - Vec2{r * 0.4f, r * 0.5f}, r * 1.5f, pal::kSoilLight, pal::kSoil));
  }
  c.FillEllipse({26, 27}, {6, 3.5f}, Solid(WithAlpha(pal::kWhite, 0.18f)));
  Crumbs(c, rnd, {8, 44, 56, 52}, 5, 1.5f, 3, pal::kSoilDark, pal::kSoilLight);
  return c.ToImage();
}

rt::Image SelectBurst() {
  Canvas c(64, 64);
  const Vec2 m{32, 32};
  c.FillCircle(m, 30, Radial(m, 30, WithAlpha(Rgb(0xFFF2A8), 0.9f), WithAlpha(pal::kGold, 0)));
  c.FillPolygon(StarPoints(m, 30, 6, 4), Solid(WithAlpha(pal::kWhite, 0.95f)));
  c.FillPolygon(StarPoints(m, 16, 4, 4, 0.785398f), Solid(WithAlpha(pal::kWhite, 0.8f)));
  c.FillCircle(m, 6, Solid(pal::kWhite));
  return c.ToImage();
}

rt::Image Dust() {
  Canvas c(64, 64);
  pal::Scatter rnd(5);
  const Color tan = Mix(pal::kSoilLight, pal::kCream, 0.45f);
  for (int i = 0; i < 7; ++i) {
    const float a = 6.2831853f * i / 7 + rnd.Range(-0.3f, 0.3f);
    const Vec2 p = Vec2{32, 32} + Vec2{std::cos(a), std::sin(a)} * rnd.Range(6, 13);
    const float r = rnd.Range(11, 16);
    c.FillCircle(p, r, Radial(p, r, WithAlpha(tan, 0.7f), WithAlpha(tan, 0)));
  }
  c.FillCircle({32, 32}, 16, Radial({32, 32}, 16, WithAlpha(Tint(tan, 0.3f), 0.8f), WithAlpha(tan, 0)));
  return c.ToImage();
}

}  // namespace art
