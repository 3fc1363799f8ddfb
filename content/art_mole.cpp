// The mole of the opening: body poses, the hole it digs out of, and whole frames of it rising.
#include <algorithm>
#include <cmath>

#include "content/art.h"
#include "content/art_palette.h"

namespace art {
namespace {

constexpr Vec2 kHoleCenter{128, 64};  // in the 256 x 128 hole parts
constexpr Vec2 kHoleMouth{104, 26};   // radii of the dark opening

// Only the glint follows `look`, by 2 pixels either way; a closed eye is a shallow curve and
// ignores it.
void Eye(Canvas& c, Vec2 at, bool closed, float look) {
  if (closed) {
    c.Polyline({at + Vec2{-9, -1}, at + Vec2{0, 4}, at + Vec2{9, -1}}, 4.5f, Solid(pal::kSoilDeep));
    return;
  }
  c.FillEllipse(at, {8, 10}, Solid(Rgb(0x2A1D18)));
  c.FillCircle(at + Vec2{look * 2 - 2.5f, -3.5f}, 3.2f, Solid(pal::kWhite));
}

// `turn` is -1 or 1 for the left and right paw: it shifts the claws sideways by 4 and leans their
// tips 2 further, so the two paws mirror each other.
void Paw(Canvas& c, Vec2 at, float turn) {
  c.FillEllipse(at, {22, 15}, Radial(at - Vec2{4, 5}, 26, Rgb(0xFFC2C8), Rgb(0xE68C98)));
  for (int k = -1; k <= 1; ++k) {
    const Vec2 base = at + Vec2{k * 11.0f + turn * 4, -10};
    c.Line(base, base + Vec2{k * 3.0f + turn * 2, -9}, 5, Solid(Rgb(0xFFF3E6)));
  }
}

}  // namespace

rt::Image MoleBody(MolePose pose) {
  Canvas c(256, 256);
  const float look = pose == MolePose::LookLeft ? -1.0f : pose == MolePose::LookRight ? 1.0f : 0.0f;
  const Vec2 body{128, 168};
  c.FillEllipse(body, {84, 118}, Radial({104, 96}, 170, pal::kMole, pal::kMoleDark));
  c.FillEllipse(body + Vec2{0, 44}, {56, 76}, Radial(body + Vec2{-8, 20}, 90, Tint(pal::kMoleBelly, 0.2f), pal::kMoleBelly));
  // A sprout on its head: it has just come up through the garden.
  const Vec2 top{128 + look * 6, 52};
  c.Line(top, top + Vec2{0, -26}, 5, Solid(pal::kLeaf));
  c.FillEllipse(top + Vec2{-13, -28}, {14, 7}, Solid(pal::kGrass));
  c.FillEllipse(top + Vec2{13, -32}, {14, 7}, Solid(Tint(pal::kGrass, -0.1f)));
  for (int k = -1; k <= 1; ++k)
    c.Line(top + Vec2{k * 12.0f - 8, 10}, top + Vec2{k * 14.0f - 8, 0}, 4, Solid(pal::kMoleDark));
  // Face features move together to show where it looks.
  const Vec2 face{128 + look * 22, 118};
  const bool closed = pose == MolePose::Blink;
  Eye(c, face + Vec2{-30, -8}, closed, look);
  Eye(c, face + Vec2{30, -8}, closed, look);
  c.FillEllipse(face + Vec2{-48, 22}, {12, 7}, Solid(WithAlpha(pal::kPink, 0.55f)));
  c.FillEllipse(face + Vec2{48, 22}, {12, 7}, Solid(WithAlpha(pal::kPink, 0.55f)));
  // The nose moves 8 on top of the face's 22, so at a full look it travels 30 while the eyes
  // travel 22, which makes the head seem to turn.
  const Vec2 nose = face + Vec2{look * 8, 22};
  c.FillRoundRect(BoxAt(nose + Vec2{0, 22}, {16, 14}), 4, Solid(pal::kWhite));
  c.Line(nose + Vec2{0, 16}, nose + Vec2{0, 28}, 1.5f, Solid(WithAlpha(pal::kMoleDark, 0.6f)));
  c.FillEllipse(nose, {24, 17}, Radial(nose - Vec2{7, 7}, 28, Rgb(0xFFB3BE), Rgb(0xE0707F)));
  c.FillEllipse(nose - Vec2{8, 6}, {7, 4}, Solid(WithAlpha(pal::kWhite, 0.7f)));
  for (int side = -1; side <= 1; side += 2)
    for (int k = 0; k < 3; ++k) {
      // `side` mirrors the whiskers, and k fans them out: their outer ends lie 6 above, 1 below
      // and 8 below their roots.
      const Vec2 a = nose + Vec2{side * 24.0f, 2.0f + k * 6};
      c.Line(a, a + Vec2{side * 30.0f, -6.0f + k * 7}, 2, Solid(WithAlpha(pal::kMoleDark, 0.7f)));
    }
  Paw(c, {70 + look * 6, 196}, -1);
  Paw(c, {186 + look * 6, 196}, 1);
  return c.ToImage();
}

rt::Image MoleHoleBack() {
  Canvas c(256, 128);
  c.FillEllipse(kHoleCenter, kHoleMouth + Vec2{16, 14}, Radial(kHoleCenter - Vec2{0, 10}, 130, pal::kSoilLight, pal::kSoil));
  c.FillEllipse(kHoleCenter, kHoleMouth, Radial(kHoleCenter + Vec2{0, 8}, 110, pal::kSoilDeep, pal::kSoilDark));
  return c.ToImage();
}

rt::Image MoleHoleFront() {
  Canvas c(256, 128);
  const Vec2 outer = kHoleMouth + Vec2{18, 22};
  // Taking the maximum of signed distances intersects the shapes: a point must be within the outer
  // ellipse, outside the mouth and below the centre line. At x = 128, y = 95 is filled, while y =
  // 80 is still in the mouth (its lower edge is at 64 + 26 = 90) and stays clear.
  auto rim = [outer](Vec2 p) {
    return std::max({sdf::Ellipse(p, kHoleCenter + Vec2{0, 6}, outer), -sdf::Ellipse(p, kHoleCenter, kHoleMouth),
                     kHoleCenter.y - p.y});
  };
  c.Fill(rim, {0, 40, 256, 128}, Linear({0, 64}, pal::kSoilLight, {0, 120}, pal::kSoil));
  pal::Scatter rnd(21);
  for (int i = 0; i < 16; ++i) {
    // The angle stays a little inside 0..pi, where the sine is positive, so the clods lie along
    // the near, lower rim and never across the far edge.
    const float a = rnd.Range(0.2f, 2.94f);
    const Vec2 p = kHoleCenter + Vec2{std::cos(a) * (kHoleMouth.x + 12), std::sin(a) * (kHoleMouth.y + 12) + 6};
    const float r = rnd.Range(5, 10);
    c.FillCircle(p, r, Radial(p - Vec2{r * 0.4f, r * 0.5f}, r * 1.5f, Tint(pal::kSoilLight, 0.15f), pal::kSoil));
  }
  return c.ToImage();
}

// Layers go from back to front: shadow, far side of the hole, clipped body, near rim. The rim has
// to come after the body to cover the place where the clip cuts it.
rt::Image MoleScene(MolePose pose, float rise) {
  Canvas c(256, 256);
  // The hole parts are half as high as the frame and fill its lower half, which is why the mouth's
  // centre moves down by 128 for the clip.
  const Box holeBox{0, 128, 256, 256};
  c.FillEllipse({128, 214}, {128, 36}, Solid(WithAlpha(pal::kSoilDeep, 0.25f)));
  c.Blit(MoleHoleBack(), holeBox);
  // The body shows above the mouth's far edge and inside the mouth, never below it.
  const Vec2 mouth = kHoleCenter + Vec2{0, 128};
  // The minimum joins two regions, everything above y = 192 and the mouth's ellipse. At x = 128, y
  // = 210 is 18 below the centre line but within the ellipse, which ends at 218, so the body shows
  // there.
  const Sdf clip = [mouth](Vec2 p) { return std::min(p.y - mouth.y, sdf::Ellipse(p, mouth, kHoleMouth)); };
  // Rise 1 gives -14, 0.5 gives 106 and 0 gives 226. The highest leaf starts at y = 13, so at 0 it
  // lies at 239, under the mouth's lower edge at 218.
  const float drop = (1 - std::clamp(rise, 0.0f, 1.0f)) * 240 - 14;  // at 0 even the sprout is below the mouth
  c.Blit(MoleBody(pose), Box{0, 0, 256, 256}.Moved({0, drop}), 1, &clip);
  c.Blit(MoleHoleFront(), holeBox);
  return c.ToImage();
}

}  // namespace art
