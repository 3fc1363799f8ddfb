// Icons: light bulb, turning arrows, speaker, house, play arrow, sprout, tree, dice, question mark, back arrow.
#include "content/art/art_icons.h"

#include <cmath>

#include "content/art/art_palette.h"

namespace art {
namespace {

// Turns a button kind into flat shapes, and also draws the tick and cross marks. Both public
// functions map fractions of a square area to canvas points through a local P, and strokes scale
// with the area's width, so an icon keeps its look at any size. Curved strokes are lists of points
// from Arc, drawn as polylines, and Head puts an arrow tip where such a curve ends. Because y
// grows downwards, rising angles run clockwise on the screen.
std::vector<Vec2> Arc(Vec2 c, float r, float from, float to, int n) {
  std::vector<Vec2> pts;
  // Both ends are included, giving n + 1 points; n must be above zero because the step divides by
  // it.
  for (int i = 0; i <= n; ++i) {
    const float a = from + (to - from) * i / n;
    pts.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
  }
  return pts;
}

// An arrow head at `tip` pointing along `dir`.
void Head(Canvas& c, Vec2 tip, Vec2 dir, float s, const Paint& p) {
  // The direction may have any length but must not be zero, or normalizing fails. The head reaches
  // 0.3 s past `tip` and 0.7 s behind it, so it sits over the end of a stroke instead of starting
  // there.
  const Vec2 d = glm::normalize(dir), n{-d.y, d.x};
  c.FillPolygon({tip + d * (s * 0.3f), tip - d * (s * 0.7f) + n * s * 0.75f, tip - d * (s * 0.7f) - n * s * 0.75f}, p);
}

}  // namespace

void DrawIcon(Canvas& c, ButtonKind kind, Box a, Color color) {
  const float s = a.w();
  // Both axes scale by the width, so an area that is not square is not filled evenly.
  auto P = [&a, s](float x, float y) { return Vec2{a.x0 + x * s, a.y0 + y * s}; };
  const Paint ink = Solid(color);
  const float line = s * 0.12f;
  switch (kind) {
    case ButtonKind::Hint:
      c.FillCircle(P(0.5f, 0.4f), s * 0.28f, ink);
      // A box needs four single coordinates, so each P call gives one of them and the 0 in the
      // other place is a dummy.
      c.FillRoundRect({P(0.36f, 0.55f).x, P(0, 0.55f).y, P(0.64f, 0).x, P(0, 0.8f).y}, s * 0.05f, ink);
      c.Line(P(0.4f, 0.88f), P(0.6f, 0.88f), line * 0.8f, ink);
      c.FillCircle(P(0.42f, 0.33f), s * 0.07f, Solid(WithAlpha(pal::kGold, 0.9f)));
      break;
    case ButtonKind::Reshuffle:
    case ButtonKind::Again: {
      // One case serves two icons: two short arcs with two heads, or one long arc of 4.9 radians
      // that leaves a gap of about 1.4.
      const bool both = kind == ButtonKind::Reshuffle;
      const Vec2 m = P(0.5f, 0.5f);
      const float r = s * 0.32f;
      c.Polyline(Arc(m, r, both ? 3.5f : 0.9f, both ? 5.9f : 5.8f, 24), line, ink);
      // The angle here must equal the end angle of the arc above, or the head comes loose from the
      // stroke.
      Head(c, m + Vec2{std::cos(both ? 5.9f : 5.8f), std::sin(both ? 5.9f : 5.8f)} * r, {1, 0.9f}, s * 0.17f, ink);
      if (both) {
        // This is the first arc turned by half a circle: 3.5 and 5.9 less 3.14 are about 0.36 and
        // 2.75. Its head points the opposite way for the same reason.
        c.Polyline(Arc(m, r, 0.36f, 2.75f, 24), line, ink);
        Head(c, m + Vec2{std::cos(2.75f), std::sin(2.75f)} * r, {-1, -0.9f}, s * 0.17f, ink);
      }
      break;
    }
    case ButtonKind::SoundOn:
    case ButtonKind::SoundOff:
      c.FillPolygon({P(0.12f, 0.38f), P(0.3f, 0.38f), P(0.52f, 0.18f), P(0.52f, 0.82f), P(0.3f, 0.62f), P(0.12f, 0.62f)},
                    ink);
      if (kind == ButtonKind::SoundOn) {
        // The waves share one centre and span 0.8 radians to each side of straight right.
        c.Polyline(Arc(P(0.5f, 0.5f), s * 0.17f, -0.8f, 0.8f, 12), line * 0.7f, ink);
        c.Polyline(Arc(P(0.5f, 0.5f), s * 0.33f, -0.8f, 0.8f, 16), line * 0.7f, ink);
      } else {
        c.Line(P(0.64f, 0.36f), P(0.9f, 0.64f), line * 0.8f, ink);
        c.Line(P(0.9f, 0.36f), P(0.64f, 0.64f), line * 0.8f, ink);
      }
      break;
    case ButtonKind::Home:
      // Taking a constant off the signed distance moves the edge outwards, which thickens the roof
      // and rounds its corners.
      c.Fill([&](Vec2 p) { return sdf::Polygon(p, {P(0.5f, 0.12f), P(0.9f, 0.5f), P(0.1f, 0.5f)}) - s * 0.03f; }, a, ink);
      c.FillRoundRect({P(0.22f, 0).x, P(0, 0.45f).y, P(0.78f, 0).x, P(0, 0.88f).y}, s * 0.04f, ink);
      // The door lies on top of the wall, so it needs another tone; alpha is set to 1 so that
      // translucent ink doesn't let the wall show through.
      c.FillRoundRect({P(0.42f, 0).x, P(0, 0.6f).y, P(0.58f, 0).x, P(0, 0.88f).y}, s * 0.03f,
                      Solid(Tint(WithAlpha(color, 1), -0.45f)));
      break;
    case ButtonKind::Next:
      c.Fill([&](Vec2 p) { return sdf::Polygon(p, {P(0.3f, 0.18f), P(0.8f, 0.5f), P(0.3f, 0.82f)}) - s * 0.05f; }, a, ink);
      break;
    case ButtonKind::PlayEasy:  // a sprout: a small start
      c.Line(P(0.5f, 0.88f), P(0.5f, 0.45f), line, ink);
      c.FillEllipse(P(0.3f, 0.4f), {s * 0.2f, s * 0.11f}, ink);
      c.FillEllipse(P(0.7f, 0.32f), {s * 0.22f, s * 0.12f}, ink);
      break;
    case ButtonKind::PlayHard:  // a full fruit tree
      // A lobed crown on a trunk, so it never reads as the mushroom obstacle.
      c.FillPolygon({P(0.42f, 0.92f), P(0.45f, 0.55f), P(0.55f, 0.55f), P(0.58f, 0.92f)}, ink);
      c.FillCircle(P(0.3f, 0.48f), s * 0.19f, ink);
      c.FillCircle(P(0.7f, 0.48f), s * 0.19f, ink);
      c.FillCircle(P(0.5f, 0.3f), s * 0.23f, ink);
      c.FillCircle(P(0.5f, 0.5f), s * 0.18f, ink);
      for (const Vec2 f : {Vec2{0.3f, 0.46f}, Vec2{0.55f, 0.25f}, Vec2{0.68f, 0.52f}})
        c.FillCircle(P(f.x, f.y), s * 0.06f, Solid(pal::kRed));
      break;
    case ButtonKind::PlayRandom: {  // a die showing five
      const Box die{P(0.15f, 0.15f).x, P(0.15f, 0.15f).y, P(0.85f, 0.85f).x, P(0.85f, 0.85f).y};
      c.FillRoundRect(die, s * 0.14f, ink);
      const Paint pip = Solid(Tint(WithAlpha(color, 1), -0.6f));
      for (const Vec2 d : {Vec2{0.33f, 0.33f}, Vec2{0.67f, 0.33f}, Vec2{0.5f, 0.5f}, Vec2{0.33f, 0.67f}, Vec2{0.67f, 0.67f}})
        c.FillCircle(P(d.x, d.y), s * 0.065f, pip);
      break;
    }
    case ButtonKind::Undo: {  // a hook over the top, coming back down on the left
      const Vec2 m = P(0.5f, 0.55f);
      const float r = s * 0.26f;
      // Going from 0 down to minus pi passes over the top, from the right side to the left.
      auto hook = Arc(m, r, 0.0f, -3.1416f, 24);
      // Put in front of the arc as the start of the stroke. Its x of 0.76 is the arc's own start,
      // 0.5 + 0.26, so the leg is vertical.
      hook.insert(hook.begin(), P(0.76f, 0.8f));
      c.Polyline(hook, line, ink);
      // The head's base lands at 0.67 - 0.7 x 0.17, about 0.55, which is the height where the arc
      // ends.
      Head(c, m + Vec2{-r, s * 0.12f}, {0, 1}, s * 0.17f, ink);
      break;
    }
    case ButtonKind::Help: {
      // Runs from the left over the top to the lower right; the point added next draws the stroke
      // back to the middle, above the dot.
      auto arc = Arc(P(0.5f, 0.36f), s * 0.2f, 3.3f, 7.0f, 20);
      arc.push_back(P(0.5f, 0.62f));
      c.Polyline(arc, line * 1.1f, ink);
      c.FillCircle(P(0.5f, 0.84f), line * 0.7f, ink);
      break;
    }
  }
}

// The disc is centred in the area while the strokes are measured from its top left corner by its
// width, so the two line up for a square area.
void DrawCheck(Canvas& c, Box a, bool yes) {
  const float s = a.w();
  auto P = [&a, s](float x, float y) { return Vec2{a.x0 + x * s, a.y0 + y * s}; };
  const Color col = yes ? Rgb(0x3FA34D) : pal::kRed;
  c.FillCircle(a.center(), s * 0.5f, Solid(col));
  const Paint white = Solid(pal::kWhite);
  if (yes) {
    c.Polyline({P(0.26f, 0.52f), P(0.43f, 0.7f), P(0.75f, 0.33f)}, s * 0.13f, white);
  } else {
    c.Line(P(0.3f, 0.3f), P(0.7f, 0.7f), s * 0.13f, white);
    c.Line(P(0.7f, 0.3f), P(0.3f, 0.7f), s * 0.13f, white);
  }
}

}  // namespace art
