// The garden scenery: play background, theme previews, and the small drawn fruits and tiles they use.
#include "content/art/art_scenery.h"

#include <algorithm>
#include <cmath>

#include "content/art/art.h"
#include "content/art/art_palette.h"

namespace art {
namespace {

// The foot is the point on the ground, and everything else is a multiple of s above it, y growing
// downward. The crown's middle lies 0.95 s up and its highest lobe adds 0.22 s and a radius of
// 0.36 s, so a tree with s = 100 reaches 153 pixels above its foot.
void Tree(Canvas& c, Vec2 foot, float s, Color fruit) {
  c.FillEllipse(foot + Vec2{0, s * 0.05f}, {s * 0.5f, s * 0.1f}, Solid(WithAlpha(pal::kGrassDark, 0.5f)));
  // The trunk runs from 0.725 s above the foot to 0.025 s below it. Its top end lies inside the
  // middle lobe, which is painted later and hides it.
  c.FillRoundRect(BoxAt(foot - Vec2{0, s * 0.35f}, {s * 0.16f, s * 0.75f}), s * 0.06f, Solid(pal::kWoodDark));
  const Vec2 crown = foot - Vec2{0, s * 0.95f};
  const Vec2 lobes[5] = {{0, 0}, {-0.35f, 0.12f}, {0.35f, 0.12f}, {-0.18f, -0.22f}, {0.2f, -0.2f}};
  for (const Vec2& l : lobes) {
    const Vec2 p = crown + l * s;
    // The gradient starts up and to the left of the lobe's middle, so the lobes look lit from one
    // side. That start is about 0.19 s off centre, so the far rim is 0.55 s away, just past the
    // gradient's 0.5 s, and gets the dark end.
    c.FillCircle(p, s * 0.36f, Radial(p - Vec2{s * 0.12f, s * 0.15f}, s * 0.5f, Tint(pal::kLeaf, 0.2f), Tint(pal::kLeaf, -0.15f)));
  }
  const Vec2 fruits[6] = {{-0.3f, 0.2f}, {0.1f, 0.05f}, {0.38f, 0.25f}, {-0.12f, -0.25f}, {0.25f, -0.15f}, {-0.45f, -0.02f}};
  for (const Vec2& f : fruits) {
    const Vec2 p = crown + f * s;
    c.FillCircle(p, s * 0.07f, Solid(fruit));
    c.FillCircle(p - Vec2{s * 0.02f, s * 0.025f}, s * 0.025f, Solid(WithAlpha(pal::kWhite, 0.6f)));
  }
}

// The puffs span 0.85 s to either side of `at`. They are slightly see-through and overlap, so the
// cloud looks denser in the middle than at its rim.
void Cloud(Canvas& c, Vec2 at, float s) {
  const Vec2 puffs[4] = {{-0.5f, 0.1f}, {0, -0.15f}, {0.5f, 0.05f}, {0.1f, 0.15f}};
  const float rs[4] = {0.35f, 0.45f, 0.35f, 0.38f};
  for (int i = 0; i < 4; ++i) c.FillCircle(at + puffs[i] * s, rs[i] * s, Solid(WithAlpha(pal::kWhite, 0.85f)));
}

// The petals' centres sit on a circle of radius r and are 0.8 r wide themselves, so the flower
// reaches 1.8 r from its middle. The gold disc comes last because it covers the place where the
// petals meet.
void Flower(Canvas& c, Vec2 at, float r, Color petal) {
  for (int k = 0; k < 5; ++k) {
    const float a = 6.2831853f * k / 5;
    c.FillCircle(at + Vec2{std::cos(a), std::sin(a)} * r, r * 0.8f, Solid(petal));
  }
  c.FillCircle(at, r * 0.6f, Solid(pal::kGold));
}

}  // namespace

// Paints from back to front, so the order of the calls is what hides hill bottoms and tree feet.
// Positions are shares of the box's width and height, offset by its corner; sizes of sun, clouds,
// trees and flowers use the shorter side, which keeps them in proportion in a very wide or tall
// box.
void DrawGarden(Canvas& c, Box a, bool evening) {
  const float w = a.w(), h = a.h(), u = std::min(w, h);
  const float horizon = a.y0 + h * 0.3f;
  const Color skyTop = evening ? Rgb(0xF29A6B) : pal::kSkyTop, skyLow = evening ? Rgb(0xFFE0A3) : pal::kSkyLow;
  c.FillRoundRect(a, 0, Linear({0, a.y0}, skyTop, {0, horizon}, skyLow));
  const Vec2 sun{a.x0 + w * 0.2f, a.y0 + h * 0.1f};
  // The glow fades to alpha 0 exactly at its own radius, so it shows no edge against the sky.
  c.FillCircle(sun, u * 0.2f, Radial(sun, u * 0.2f, WithAlpha(pal::kSun, 0.5f), WithAlpha(pal::kSun, 0)));
  c.FillCircle(sun, u * 0.075f, Solid(evening ? Rgb(0xFFB347) : pal::kSun));
  if (!evening) {
    Cloud(c, {a.x0 + w * 0.68f, a.y0 + h * 0.08f}, u * 0.12f);
    Cloud(c, {a.x0 + w * 0.42f, a.y0 + h * 0.17f}, u * 0.08f);
  }
  const Color far = evening ? Rgb(0xB9A85A) : Rgb(0x9FCF8A), near = evening ? Rgb(0xA9B04E) : Rgb(0x8CC665);
  c.FillEllipse({a.x0 + w * 0.2f, horizon + h * 0.03f}, {w * 0.5f, h * 0.08f}, Solid(far));
  c.FillEllipse({a.x0 + w * 0.85f, horizon + h * 0.02f}, {w * 0.45f, h * 0.09f}, Solid(far));
  Tree(c, {a.x0 + w * 0.1f, horizon + h * 0.035f}, u * 0.16f, evening ? pal::kOrange : pal::kRed);
  Tree(c, {a.x0 + w * 0.9f, horizon + h * 0.03f}, u * 0.19f, evening ? pal::kGold : pal::kOrange);
  Tree(c, {a.x0 + w * 0.74f, horizon + h * 0.045f}, u * 0.12f, evening ? pal::kRed : pal::kGold);
  // This nearer hill must follow the trees, since its rim hides their feet. At 10% of the width
  // the rim lies about 0.029 h below the horizon, while the tree there stands at 0.035 h.
  c.FillEllipse({a.x0 + w * 0.5f, horizon + h * 0.09f}, {w * 0.8f, h * 0.07f}, Solid(near));
  const Color lawnTop = evening ? Rgb(0x9DB452) : pal::kGrass, lawnLow = evening ? Rgb(0x6F9440) : pal::kGrassDark;
  // The lawn's straight upper edge, 0.08 h below the horizon, falls within the near hill across
  // the full width, so no sky shows between the two.
  c.FillRoundRect({a.x0, horizon + h * 0.08f, a.x1, a.y1}, 0, Linear({0, horizon + h * 0.08f}, lawnTop, {0, a.y1}, lawnLow));
  // Mowing stripes keep the middle calm but not flat.
  for (int i = 0; i < 8; i += 2) {
    // Eight equal columns, of which the even ones are tinted: with w = 800 the stripes cover 0 to
    // 100, 200 to 300, 400 to 500 and 600 to 700.
    const float x0 = a.x0 + w * i / 8, x1 = a.x0 + w * (i + 1) / 8;
    c.FillRoundRect({x0, horizon + h * 0.1f, x1, a.y1}, 0, Solid(WithAlpha(pal::kWhite, 0.05f)));
  }
  // The seed depends on the look alone, not on the size. An extra draw from rnd anywhere in the
  // loop shifts the flowers that come after it.
  pal::Scatter rnd(evening ? 77 : 33);
  const Color petals[3] = {pal::kWhite, Rgb(0xF7A8C4), Rgb(0xB9A3F0)};
  for (int i = 0; i < 26; ++i) {
    // Flowers along the edges only, where the board does not lie.
    const bool side = rnd.Next() < 0.5f;
    // About half the flowers go into two side bands, 1 to 7% and 93 to 99% of the width. The
    // others may take nearly any x, but then y keeps them in the bottom strip.
    const float x = side ? (rnd.Next() < 0.5f ? rnd.Range(0.01f, 0.07f) : rnd.Range(0.93f, 0.99f)) : rnd.Range(0.03f, 0.97f);
    const float y = side ? rnd.Range(0.45f, 0.98f) : rnd.Range(0.93f, 0.99f);
    Flower(c, {a.x0 + w * x, a.y0 + h * y}, u * rnd.Range(0.008f, 0.013f), petals[i % 3]);
  }
}

// Works like DrawGarden but on a canvas of its own, with the horizon chosen by the caller. With h
// = 1000 and horizon = 0.4 the sky ends at 400 and the lawn starts at 450.
rt::Image Backdrop(int w, int h, bool evening, float horizon) {
  Canvas c(w, h);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h), u = std::min(fw, fh);
  const float hy = fh * horizon;
  const Color skyTop = evening ? Rgb(0xF08A5D) : pal::kSkyTop, skyLow = evening ? Rgb(0xFFE3A8) : pal::kSkyLow;
  // The sky runs 4 pixels past the horizon and stops. The far hills rise above the horizon over
  // the whole width and cover that edge, so moving or narrowing them can uncover it.
  c.FillRoundRect({0, 0, fw, hy + 4}, 0, Linear({0, 0}, skyTop, {0, hy}, skyLow));
  const Vec2 sun{fw * 0.36f, hy * 0.45f};
  c.FillCircle(sun, u * 0.16f, Radial(sun, u * 0.16f, WithAlpha(pal::kSun, 0.55f), WithAlpha(pal::kSun, 0)));
  c.FillCircle(sun, u * 0.055f, Solid(evening ? Rgb(0xFFB347) : pal::kSun));
  Cloud(c, {fw * 0.62f, hy * 0.3f}, u * 0.07f);
  Cloud(c, {fw * 0.2f, hy * 0.5f}, u * 0.06f);
  Cloud(c, {fw * 0.85f, hy * 0.6f}, u * 0.05f);
  const Color far = evening ? Rgb(0xB9A85A) : Rgb(0x9FCF8A), near = evening ? Rgb(0xA9B04E) : Rgb(0x8CC665);
  c.FillEllipse({fw * 0.3f, hy + fh * 0.02f}, {fw * 0.4f, fh * 0.05f}, Solid(far));
  c.FillEllipse({fw * 0.78f, hy + fh * 0.015f}, {fw * 0.38f, fh * 0.055f}, Solid(far));
  const Color fruits[4] = {pal::kRed, pal::kOrange, pal::kGold, pal::kRed};
  // Small trees in the middle, where a tall screen shows only that much; big ones at the sides.
  const float treeX[9] = {0.42f, 0.58f, 0.5f, 0.33f, 0.67f, 0.17f, 0.83f, 0.04f, 0.96f};
  const float treeS[9] = {0.075f, 0.07f, 0.085f, 0.09f, 0.09f, 0.12f, 0.12f, 0.16f, 0.16f};
  // The trees stand on one line and are listed from the middle outward, so the bigger outer ones
  // are painted over their inner neighbours. The near hill drawn next covers their feet.
  for (int i = 0; i < 9; ++i) Tree(c, {fw * treeX[i], hy + fh * 0.02f}, u * treeS[i], fruits[i % 4]);
  c.FillEllipse({fw * 0.5f, hy + fh * 0.045f}, {fw * 0.75f, fh * 0.04f}, Solid(near));
  const Color lawnTop = evening ? Rgb(0x9DB452) : pal::kGrass, lawnLow = evening ? Rgb(0x6F9440) : pal::kGrassDark;
  const float lawn = hy + fh * 0.05f;
  c.FillRoundRect({0, lawn, fw, fh}, 0, Linear({0, lawn}, lawnTop, {0, fh}, lawnLow));
  for (int i = 0; i < 12; i += 2)
    c.FillRoundRect({fw * i / 12, lawn, fw * (i + 1) / 12, fh}, 0, Solid(WithAlpha(pal::kWhite, 0.05f)));
  pal::Scatter rnd(evening ? 91 : 57);
  const Color petals[3] = {pal::kWhite, Rgb(0xF7A8C4), Rgb(0xB9A3F0)};
  for (int i = 0; i < 60; ++i) {
    // Flowers low on the lawn and along the sides, clear of the middle.
    const float y = rnd.Range(0.0f, 1.0f);
    // Here y is a coin toss and not a position: below 0.5 the flower goes to the outer 30% on
    // either side, otherwise x is free.
    const float x = y < 0.5f ? (rnd.Next() < 0.5f ? rnd.Range(0.0f, 0.3f) : rnd.Range(0.7f, 1.0f)) : rnd.Range(0.0f, 1.0f);
    // With fh = 1000 and the lawn at 450, side flowers lie between 505 and 945 and the free ones
    // between 840 and 990.
    const float py = y < 0.5f ? lawn + (fh - lawn) * rnd.Range(0.1f, 0.9f) : fh * rnd.Range(0.84f, 0.99f);
    Flower(c, {fw * x, py}, u * rnd.Range(0.008f, 0.012f), petals[i % 3]);
  }
  return c.ToImage();
}

// The kind wraps around, so 4 is an apple again. A negative kind that is no multiple of 4 leaves a
// negative remainder and ends in the default case.
void DrawFruit(Canvas& c, int kind, Vec2 at, float r) {
  const Color leaf = pal::kLeaf;
  switch (kind % 4) {
    case 0:  // apple
      c.FillCircle(at + Vec2{-r * 0.28f, r * 0.05f}, r * 0.62f, Solid(pal::kRed));
      c.FillCircle(at + Vec2{r * 0.28f, r * 0.05f}, r * 0.62f, Solid(pal::kRed));
      c.FillCircle(at + Vec2{-r * 0.3f, -r * 0.15f}, r * 0.2f, Solid(WithAlpha(pal::kWhite, 0.45f)));
      // Subtracting a negative x moves the upper end to the right, so the stem leans toward the
      // leaf.
      c.Line(at - Vec2{0, r * 0.45f}, at - Vec2{-r * 0.1f, r * 0.85f}, r * 0.12f, Solid(pal::kWoodDark));
      c.FillEllipse(at + Vec2{r * 0.3f, -r * 0.75f}, {r * 0.28f, r * 0.14f}, Solid(leaf));
      break;
    case 1:  // pear
      c.FillCircle(at + Vec2{0, r * 0.3f}, r * 0.6f, Solid(Rgb(0xC9D84A)));
      c.FillCircle(at - Vec2{0, r * 0.25f}, r * 0.38f, Solid(Rgb(0xC9D84A)));
      c.Line(at - Vec2{0, r * 0.6f}, at - Vec2{0, r * 0.9f}, r * 0.12f, Solid(pal::kWoodDark));
      break;
    case 2:  // lemon
      c.FillEllipse(at, {r * 0.85f, r * 0.6f}, Solid(Rgb(0xF7D23E)));
      c.FillEllipse(at - Vec2{r * 0.25f, r * 0.2f}, {r * 0.25f, r * 0.12f}, Solid(WithAlpha(pal::kWhite, 0.5f)));
      break;
    default:  // cherries
      // Both stalks are one bent line, drawn before the cherries so that these cover its lower
      // ends.
      c.Polyline({at + Vec2{-r * 0.4f, r * 0.3f}, at + Vec2{0, -r * 0.8f}, at + Vec2{r * 0.4f, r * 0.3f}}, r * 0.1f,
                 Solid(pal::kLeaf));
      c.FillCircle(at + Vec2{-r * 0.42f, r * 0.42f}, r * 0.38f, Solid(Rgb(0xC8283A)));
      c.FillCircle(at + Vec2{r * 0.42f, r * 0.42f}, r * 0.38f, Solid(Rgb(0xC8283A)));
      break;
  }
}

// The honey block is the same shape moved down by 8% of the height, so it sticks out below b: a
// tile 52 high needs about 4 more pixels there. A negative fruit leaves the face blank.
void DrawMiniTile(Canvas& c, Box b, int fruit) {
  const float r = b.w() * 0.18f;
  c.FillRoundRect(b.Moved({0, b.h() * 0.08f}), r, Solid(pal::kHoneyDark));
  c.FillRoundRect(b, r, Linear({0, b.y0}, Tint(pal::kCream, 0.3f), {0, b.y1}, pal::kCreamShade));
  c.RoundRectOutline(b.Inset(1), r, std::max(1.0f, b.w() * 0.03f), Solid(pal::kFaceBorder));
  if (fruit >= 0) DrawFruit(c, fruit, b.center(), b.w() * 0.33f);
}

void DrawStar(Canvas& c, Vec2 at, float r) {
  const auto pts = StarPoints(at, r, r * 0.48f, 5);
  // Subtracting 2 from the distance grows the dark star by 2 pixels on its sides. The lighter star
  // after it is smaller and a little higher, which leaves more of the dark one showing at the
  // bottom.
  c.Fill([&pts](Vec2 p) { return sdf::Polygon(p, pts) - 2; }, BoxAt(at, {2 * r, 2 * r}), Solid(pal::kGoldDark));
  c.FillPolygon(StarPoints(at - Vec2{0, r * 0.04f}, r * 0.9f, r * 0.43f, 5), Linear(at - Vec2{0, r}, Rgb(0xFFE680), at + Vec2{0, r}, pal::kGold));
}

rt::Image PlayBackground(int w, int h) {
  Canvas c(w, h);
  DrawGarden(c, {0, 0, static_cast<float>(w), static_cast<float>(h)}, false);
  return c.ToImage();
}

// Style 0 is the day garden and any other value the evening one. The scene is painted on a square
// layer first, because its corners have to be cut round when it goes onto the card.
rt::Image StylePreview(int style) {
  Canvas c(256, 256);
  const Box card{6, 6, 250, 250};
  const bool evening = style != 0;
  // 244 is the card's side, 250 - 6, so the later blit copies the scene without scaling it.
  Canvas inner(244, 244);
  DrawGarden(inner, {0, 0, 244, 244}, evening);
  // The tiles are centred at x = 62, 122 and 182, which leaves gaps of 8 and puts the middle one
  // at the centre of 244. Day shows fruits 0, 1, 2 and evening 3, 2, 1.
  for (int i = 0; i < 3; ++i) DrawMiniTile(inner, BoxAt({62.0f + i * 60, 170}, {52, 52}), evening ? 3 - i : i);
  const rt::Image scene = inner.ToImage();
  c.FillRoundRect(card.Moved({0, 4}), 28, Solid(WithAlpha(pal::kSoilDeep, 0.3f)));
  const Sdf clip = [card](Vec2 p) { return sdf::RoundRect(p, card, 28); };
  c.Blit(scene, card, 1, &clip);
  // Drawn after the blit so the frame lies over the cut edge of the scene; its radius is the
  // card's 28 less the inset of 2.
  c.RoundRectOutline(card.Inset(2), 26, 6, Solid(evening ? pal::kWood : pal::kWhite));
  return c.ToImage();
}

}  // namespace art
