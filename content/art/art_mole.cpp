// The mole of the opening: body poses, the hole it digs out of, and whole frames of it rising.
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "content/art/art.h"
#include "content/art/art_palette.h"

namespace art {
namespace {

constexpr Vec2 kHoleCenter{128, 64};  // in the 256 x 128 hole parts
constexpr Vec2 kHoleMouth{104, 26};   // radii of the dark opening
constexpr float kDeg = 0.017453293f;

// A turn about a point: the body leans from where it leaves the hole, the head tilts on its neck.
struct Turn {
  float c = 1, s = 0;  // rotation
  Vec2 t{0, 0};        // then this shift
  static Turn About(Vec2 pivot, float degrees) {
    Turn r{std::cos(degrees * kDeg), std::sin(degrees * kDeg), {}};
    r.t = pivot - r.Rot(pivot);
    return r;
  }
  Vec2 Rot(Vec2 p) const { return {c * p.x - s * p.y, s * p.x + c * p.y}; }
  Vec2 To(Vec2 p) const { return Rot(p) + t; }
  Vec2 Back(Vec2 q) const {
    const Vec2 d = q - t;
    return {c * d.x + s * d.y, -s * d.x + c * d.y};
  }
  // This turn applied after `first`.
  Turn After(const Turn& first) const {
    return {c * first.c - s * first.s, s * first.c + c * first.s, Rot(first.t) + t};
  }
};

Paint Moved(const Turn& xf, Paint p) {
  p.p0 = xf.To(p.p0);
  p.p1 = xf.To(p.p1);
  return p;
}

// Shapes drawn in the upright mole's coordinates and shown turned by `xf`.
void Ellipse(Canvas& c, const Turn& xf, Vec2 at, Vec2 radii, const Paint& p) {
  const float r = std::max(radii.x, radii.y);
  c.Fill([xf, at, radii](Vec2 q) { return sdf::Ellipse(xf.Back(q), at, radii); }, BoxAt(xf.To(at), {2 * r, 2 * r}),
         Moved(xf, p));
}
void Line(Canvas& c, const Turn& xf, Vec2 a, Vec2 b, float w, const Paint& p) {
  c.Line(xf.To(a), xf.To(b), w, Moved(xf, p));
}

void Eye(Canvas& c, const Turn& xf, Vec2 at, bool closed, float look, float width) {
  if (closed) {
    c.Polyline({xf.To(at + Vec2{-9, -1}), xf.To(at + Vec2{0, 4}), xf.To(at + Vec2{9, -1})}, 4.5f, Solid(pal::kSoilDeep));
    return;
  }
  Ellipse(c, xf, at, {8 * width, 10}, Solid(Rgb(0x2A1D18)));
  // The glint sits at the side it looks to, so the eyes point there too.
  c.FillCircle(xf.To(at + Vec2{look * 3.5f - (look == 0 ? 2.5f : 0), -3.5f}), 3.2f, Solid(pal::kWhite));
}

void Ear(Canvas& c, const Turn& xf, Vec2 at, float size) {
  Ellipse(c, xf, at, Vec2{15, 13} * size, Solid(pal::kMoleDark));
  Ellipse(c, xf, at + Vec2{0, 1}, Vec2{8, 7} * size, Solid(Tint(pal::kPink, -0.1f)));
}

void Paw(Canvas& c, const Turn& xf, Vec2 at, float turn) {
  Ellipse(c, xf, at, {22, 15}, Radial(at - Vec2{4, 5}, 26, Rgb(0xFFC2C8), Rgb(0xE68C98)));
  for (int k = -1; k <= 1; ++k) {
    const Vec2 base = at + Vec2{k * 11.0f + turn * 4, -10};
    Line(c, xf, base, base + Vec2{k * 3.0f + turn * 2, -9}, 5, Solid(Rgb(0xFFF3E6)));
  }
}

// Each pose's body is drawn once: every rise frame of a pose shows the same body.
const rt::Image& CachedBody(MolePose pose) {
  static std::mutex lock;
  static std::map<int, rt::Image> bodies;
  std::lock_guard<std::mutex> hold(lock);
  auto it = bodies.find(static_cast<int>(pose));
  if (it == bodies.end()) it = bodies.emplace(static_cast<int>(pose), MoleBody(pose)).first;
  return it->second;
}

}  // namespace

rt::Image MoleBody(MolePose pose) {
  Canvas c(256, 256, {}, kSharp);
  const float look = pose == MolePose::LookLeft ? -1.0f : pose == MolePose::LookRight ? 1.0f : 0.0f;
  // Looking around reads from far off as a lean of the whole body, the head tilted further.
  const Turn body = Turn::About({128, 214}, look * 13);
  const Turn head = body.After(Turn::About({128, 150}, look * 9));
  const Vec2 mid{128, 168};
  const float faceShift = look * 16;
  // Ears behind the head; the far one shows more as the head turns away from it.
  for (int side = -1; side <= 1; side += 2) {
    const bool near = side == static_cast<int>(look);
    const float size = look == 0 ? 1.0f : near ? 0.8f : 1.15f;
    Ear(c, body, {128 + side * (near ? 50.0f : 56.0f) + faceShift * 0.5f, near ? 80.0f : 72.0f}, size);
  }
  Ellipse(c, body, mid, {84, 118}, Radial({104, 96}, 170, pal::kMole, pal::kMoleDark));
  Ellipse(c, body, mid + Vec2{faceShift * 0.4f, 44}, {56, 76},
          Radial(mid + Vec2{-8, 20}, 90, Tint(pal::kMoleBelly, 0.2f), pal::kMoleBelly));
  // A sprout on its head: it has just come up through the garden. It swings back as the mole leans.
  const Vec2 top{128 + faceShift * 0.4f, 52};
  const Turn sprout = head.After(Turn::About(top, -look * 24));
  Line(c, sprout, top, top + Vec2{0, -26}, 5, Solid(pal::kLeaf));
  Ellipse(c, sprout, top + Vec2{-13, -28}, {14, 7}, Solid(pal::kGrass));
  Ellipse(c, sprout, top + Vec2{13, -32}, {14, 7}, Solid(Tint(pal::kGrass, -0.1f)));
  for (int k = -1; k <= 1; ++k)
    Line(c, head, top + Vec2{k * 12.0f - 8, 10}, top + Vec2{k * 14.0f - 8, 0}, 4, Solid(pal::kMoleDark));
  // Face features move together to show where it looks; the near eye narrows as the face turns.
  const Vec2 face{128 + faceShift, 118};
  const bool closed = pose == MolePose::Blink;
  for (int side = -1; side <= 1; side += 2) {
    const bool near = look != 0 && side == static_cast<int>(look);
    Eye(c, head, face + Vec2{side * (near ? 26.0f : 30.0f), -8}, closed, look, near ? 0.8f : 1.0f);
    Ellipse(c, head, face + Vec2{side * 48.0f * (near ? 0.8f : 1.0f), 22}, {12, 7}, Solid(WithAlpha(pal::kPink, 0.55f)));
  }
  const Vec2 nose = face + Vec2{look * 10, 22};
  c.Fill([head, nose](Vec2 q) { return sdf::RoundRect(head.Back(q), BoxAt(nose + Vec2{0, 22}, {16, 14}), 4); },
         BoxAt(head.To(nose + Vec2{0, 22}), {24, 24}), Solid(pal::kWhite));
  Line(c, head, nose + Vec2{0, 16}, nose + Vec2{0, 28}, 1.5f, Solid(WithAlpha(pal::kMoleDark, 0.6f)));
  Ellipse(c, head, nose, {24, 17}, Radial(nose - Vec2{7, 7}, 28, Rgb(0xFFB3BE), Rgb(0xE0707F)));
  Ellipse(c, head, nose - Vec2{8, 6}, {7, 4}, Solid(WithAlpha(pal::kWhite, 0.7f)));
  // Whiskers trail the turn: swept back and, on the near side, shortened by the turn.
  for (int side = -1; side <= 1; side += 2) {
    const bool near = look != 0 && side == static_cast<int>(look);
    const float len = near ? 22.0f : look != 0 ? 34.0f : 30.0f;
    for (int k = 0; k < 3; ++k) {
      const Vec2 a = nose + Vec2{side * 24.0f, 2.0f + k * 6};
      const float sweep = look * (near ? -4.0f : 5.0f);
      Line(c, head, a, a + Vec2{side * len, -6.0f + k * 7 + sweep}, 2, Solid(WithAlpha(pal::kMoleDark, 0.7f)));
    }
  }
  // The paws keep their grip on the rim while the body leans.
  Paw(c, Turn{}, {70 + look * 8, 196}, -1);
  Paw(c, Turn{}, {186 + look * 8, 196}, 1);
  return c.ToImage();
}

rt::Image MoleHoleBack() {
  Canvas c(256, 128, {}, kSharp);
  c.FillEllipse(kHoleCenter, kHoleMouth + Vec2{16, 14}, Radial(kHoleCenter - Vec2{0, 10}, 130, pal::kSoilLight, pal::kSoil));
  c.FillEllipse(kHoleCenter, kHoleMouth, Radial(kHoleCenter + Vec2{0, 8}, 110, pal::kSoilDeep, pal::kSoilDark));
  return c.ToImage();
}

rt::Image MoleHoleFront() {
  Canvas c(256, 128, {}, kSharp);
  const Vec2 outer = kHoleMouth + Vec2{18, 22};
  auto rim = [outer](Vec2 p) {
    return std::max({sdf::Ellipse(p, kHoleCenter + Vec2{0, 6}, outer), -sdf::Ellipse(p, kHoleCenter, kHoleMouth),
                     kHoleCenter.y - p.y});
  };
  c.Fill(rim, {0, 40, 256, 128}, Linear({0, 64}, pal::kSoilLight, {0, 120}, pal::kSoil));
  pal::Scatter rnd(21);
  for (int i = 0; i < 16; ++i) {
    const float a = rnd.Range(0.2f, 2.94f);
    const Vec2 p = kHoleCenter + Vec2{std::cos(a) * (kHoleMouth.x + 12), std::sin(a) * (kHoleMouth.y + 12) + 6};
    const float r = rnd.Range(5, 10);
    c.FillCircle(p, r, Radial(p - Vec2{r * 0.4f, r * 0.5f}, r * 1.5f, Tint(pal::kSoilLight, 0.15f), pal::kSoil));
  }
  return c.ToImage();
}

rt::Image MoleScene(MolePose pose, float rise) {
  // The hole is the same in every frame.
  static const rt::Image back = MoleHoleBack(), front = MoleHoleFront();
  Canvas c(256, 256, {}, kSharp);
  const Box holeBox{0, 128, 256, 256};
  c.FillEllipse({128, 214}, {128, 36}, Solid(WithAlpha(pal::kSoilDeep, 0.25f)));
  c.Blit(back, holeBox);
  // The body shows above the mouth's far edge and inside the mouth, never below it.
  const Vec2 mouth = kHoleCenter + Vec2{0, 128};
  const Sdf clip = [mouth](Vec2 p) { return std::min(p.y - mouth.y, sdf::Ellipse(p, mouth, kHoleMouth)); };
  const float drop = (1 - std::clamp(rise, 0.0f, 1.0f)) * 240 - 14;  // at 0 even the sprout is below the mouth
  c.Blit(CachedBody(pose), Box{0, 0, 256, 256}.Moved({0, drop}), 1, &clip);
  c.Blit(front, holeBox);
  return c.ToImage();
}

}  // namespace art
