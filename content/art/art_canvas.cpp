// Software canvas: coverage from signed distances, premultiplied blending, area-filtered resampling.
#include "content/art/art_canvas.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Paints shapes and images into a float buffer and converts the result to 8-bit pixels. Shape
// methods wrap a distance function and pass it to Fill with a bounding box; Fill turns distance
// into coverage, takes a colour from the Paint and hands both to Blend. The blits go through
// Resample first, then call Blend per pixel. Callers use drawing units, which s_ converts to
// pixels, and px_ stays premultiplied until At or ToImage divides the alpha out. Later calls cover
// earlier ones, so order matters, and Blend checks no bounds, so its callers clip.
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Box blur over an alpha mask, run three times to approach a Gaussian.
void BlurMask(std::vector<float>& m, int w, int h, int radius) {
  if (radius <= 0) return;
  std::vector<float> tmp(m.size());
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) {
      float sum = 0;
      // Samples beyond the border repeat the edge value, so the window holds 2 * radius + 1
      // samples everywhere and the divisor stays constant.
      for (int x = -radius; x <= radius; ++x) sum += m[y * w + std::clamp(x, 0, w - 1)];
      for (int x = 0; x < w; ++x) {
        tmp[y * w + x] = sum / (2 * radius + 1);
        // Slides the window one pixel, which keeps the cost independent of radius. With radius 1,
        // moving from x = 4 to 5 adds sample 6 and drops sample 3.
        sum += m[y * w + std::min(x + radius + 1, w - 1)] - m[y * w + std::max(x - radius, 0)];
      }
    }
    // The vertical half reads tmp and writes back to m, so m holds the finished result after each
    // pass.
    for (int x = 0; x < w; ++x) {
      float sum = 0;
      for (int y = -radius; y <= radius; ++y) sum += tmp[std::clamp(y, 0, h - 1) * w + x];
      for (int y = 0; y < h; ++y) {
        m[y * w + x] = sum / (2 * radius + 1);
        sum += tmp[std::min(y + radius + 1, h - 1) * w + x] - tmp[std::max(y - radius, 0) * w + x];
      }
    }
  }
}

}  // namespace

Color Rgb(uint32_t hex, float alpha) {
  return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

Color Tint(Color c, float t) {
  // The target keeps c's alpha, so only the colour moves: t = -0.15 goes 15% of the way to black.
  const Color to = t > 0 ? Color{1, 1, 1, c.a} : Color{0, 0, 0, c.a};
  return Mix(c, to, std::fabs(t));
}

core::Vec4 ToVec4(Color c) { return {c.r, c.g, c.b, c.a}; }

Box BoxAt(Vec2 c, Vec2 size) { return {c.x - size.x / 2, c.y - size.y / 2, c.x + size.x / 2, c.y + size.y / 2}; }

Color Paint::At(Vec2 p) const {
  switch (kind) {
    case Kind::Solid:
      return c0;
    case Kind::Linear: {
      const Vec2 d = p1 - p0;
      // The floor avoids dividing by zero when both ends coincide; the projection is then 0 and c0
      // is returned.
      const float len2 = std::max(Dot(d, d), 1e-6f);
      // Projects p onto the line from p0 to p1, so colour is constant across the gradient and
      // holds at c0 and c1 past the ends.
      return Mix(c0, c1, Clamp01(Dot(p - p0, d) / len2));
    }
    case Kind::Radial:
      return Mix(c0, c1, Clamp01(glm::length(p - p0) / std::max(radius, 1e-3f)));
  }
  return c0;
}

Paint Solid(Color c) { return {Paint::Kind::Solid, c, c, {}, {}, 1}; }
Paint Linear(Vec2 from, Color c0, Vec2 to, Color c1) { return {Paint::Kind::Linear, c0, c1, from, to, 1}; }
Paint Radial(Vec2 center, float radius, Color inner, Color outer) {
  return {Paint::Kind::Radial, inner, outer, center, center, radius};
}

namespace sdf {

float Circle(Vec2 p, Vec2 c, float r) { return glm::length(p - c) - r; }

float Ellipse(Vec2 p, Vec2 c, Vec2 radii) {
  // First-order approximation: exact on the axes, close enough near the edge for anti-aliasing.
  const Vec2 q = p - c;
  // With radii (10, 5) and q = (12, 0), k0 is 1.2 and k1 is 0.12, giving 1.2 * 0.2 / 0.12 = 2, the
  // true distance.
  const float k0 = glm::length(q / radii);
  const float k1 = glm::length(q / (radii * radii));
  // At the centre k1 vanishes and the quotient is undefined, so the distance to the nearest edge
  // is returned.
  if (k1 < 1e-6f) return -std::min(radii.x, radii.y);
  return k0 * (k0 - 1.0f) / k1;
}

float RoundRect(Vec2 p, Box b, float radius) {
  const Vec2 c = b.center();
  // Shrinks the box by the radius, measures to that inner box, then subtracts the radius again,
  // which rounds the corners. A 100 x 100 box with radius 20 has half = 30 and gives -30 - 20 =
  // -50 at its centre.
  const Vec2 half{b.w() / 2 - radius, b.h() / 2 - radius};
  const Vec2 q = glm::abs(p - c) - half;
  return glm::length(glm::max(q, Vec2{0, 0})) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
  const Vec2 pa = p - a, ba = b - a;
  const float len2 = Dot(ba, ba);
  // Clamping to the ends is what makes the caps round. A zero-length segment takes h = 0 and
  // becomes a dot, which Polyline relies on for its first point.
  const float h = len2 > 1e-9f ? Clamp01(Dot(pa, ba) / len2) : 0.0f;
  return glm::length(pa - ba * h) - halfWidth;
}

float Polygon(Vec2 p, const std::vector<Vec2>& v) {
  const size_t n = v.size();
  // Fewer than three points enclose nothing, so the huge distance leaves every pixel unpainted.
  if (n < 3) return 1e9f;
  float d = Dot(p - v[0], p - v[0]);
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2 e = v[j] - v[i], w = p - v[i];
    const Vec2 b = w - e * Clamp01(Dot(w, e) / std::max(Dot(e, e), 1e-9f));
    // Distances stay squared through the loop, so one square root at the end is enough.
    d = std::min(d, Dot(b, b));
    // Even-odd test: each edge crossed by a ray to the right flips the state. The first comparison
    // also proves the two y values differ, so the division cannot be by zero.
    if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      inside = !inside;
  }
  return inside ? -std::sqrt(d) : std::sqrt(d);
}

}  // namespace sdf

std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner, int tips, float turn) {
  std::vector<Vec2> pts;
  const bool star = inner != outer;
  const int n = star ? tips * 2 : tips;
  for (int i = 0; i < n; ++i) {
    // The quarter turn back puts point 0 at the top, since y grows downward. Five tips with two
    // radii give 10 points, 36 degrees apart, with odd ones on the inner radius.
    const float a = turn - 1.5707963f + 6.2831853f * i / n;
    const float r = star && (i % 2) ? inner : outer;
    pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return pts;
}

// Each side is at least one pixel, and a scale of zero or less leaves s_ at 1 so later divisions
// hold. px_ is sized from w_ and h_, so they must stay declared before it.
Canvas::Canvas(int width, int height, Color fill, float scale)
    : w_(std::max(static_cast<int>(std::lround(width * scale)), 1)),
      h_(std::max(static_cast<int>(std::lround(height * scale)), 1)),
      s_(scale > 0 ? scale : 1),
      px_(static_cast<size_t>(w_) * h_ * 4) {
  for (size_t i = 0; i < px_.size(); i += 4) {
    px_[i] = fill.r * fill.a;
    px_[i + 1] = fill.g * fill.a;
    px_[i + 2] = fill.b * fill.a;
    px_[i + 3] = fill.a;
  }
}

void Canvas::Blend(int x, int y, const float* s, float cov) {
  float* d = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
  // Source-over on premultiplied values: alpha 0.5 at coverage 0.5 keeps 0.75 of what was there.
  // The same formula serves all four channels.
  const float k = 1.0f - s[3] * cov;
  for (int i = 0; i < 4; ++i) d[i] = s[i] * cov + d[i] * k;
}

void Canvas::Fill(const Sdf& d, Box b, const Paint& paint, float soft) {
  // Crisp edges stay one pixel wide when scaled up; soft ones scale with the drawing.
  soft = soft > 0.5f ? soft * s_ : std::max(soft, 0.05f);
  const float inv = 1 / s_;
  // The box grows by the ramp plus a spare pixel, then is cut to the canvas. Anything the distance
  // covers outside these bounds is not drawn, so callers must pass a box that contains the shape.
  const int x0 = std::max(0, static_cast<int>(std::floor(b.x0 * s_ - soft - 1)));
  const int y0 = std::max(0, static_cast<int>(std::floor(b.y0 * s_ - soft - 1)));
  const int x1 = std::min(w_, static_cast<int>(std::ceil(b.x1 * s_ + soft + 1)));
  const int y1 = std::min(h_, static_cast<int>(std::ceil(b.y1 * s_ + soft + 1)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // Samples at the pixel centre, in drawing units, because both the distance and the paint are
      // defined there.
      const Vec2 p{(x + 0.5f) * inv, (y + 0.5f) * inv};
      // soft is in pixels by now, so the distance is scaled to match. With soft = 0.5, coverage is
      // 1 half a pixel inside, 0.5 on the edge and 0 half a pixel outside.
      const float cov = Clamp01(0.5f - d(p) * s_ / (2 * soft));
      if (cov <= 0) continue;
      const Color c = paint.At(p);
      const float s[4] = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
      Blend(x, y, s, cov);
    }
  }
}

void Canvas::FillCircle(Vec2 c, float r, const Paint& p) {
  Fill([=](Vec2 q) { return sdf::Circle(q, c, r); }, BoxAt(c, {2 * r, 2 * r}), p);
}

void Canvas::FillEllipse(Vec2 c, Vec2 radii, const Paint& p) {
  Fill([=](Vec2 q) { return sdf::Ellipse(q, c, radii); }, BoxAt(c, radii * 2.0f), p);
}

void Canvas::FillRoundRect(Box b, float radius, const Paint& p) {
  Fill([=](Vec2 q) { return sdf::RoundRect(q, b, radius); }, b, p);
}

void Canvas::FillPolygon(const std::vector<Vec2>& pts, const Paint& p) {
  if (pts.size() < 3) return;
  Box b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
  for (const Vec2& v : pts) b = {std::min(b.x0, v.x), std::min(b.y0, v.y), std::max(b.x1, v.x), std::max(b.y1, v.y)};
  // Capturing pts by reference is enough because Fill finishes before this method returns.
  Fill([&pts](Vec2 q) { return sdf::Polygon(q, pts); }, b, p);
}

void Canvas::Line(Vec2 a, Vec2 b, float width, const Paint& p) { Polyline({a, b}, width, p); }

void Canvas::Polyline(const std::vector<Vec2>& pts, float width, const Paint& p, bool closed) {
  if (pts.empty()) return;
  const float hw = width / 2;
  Box bb{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
  for (const Vec2& v : pts) bb = {std::min(bb.x0, v.x), std::min(bb.y0, v.y), std::max(bb.x1, v.x), std::max(bb.y1, v.y)};
  // One distance for the whole line, so joints are not painted twice.
  Fill(
      [&pts, hw, closed](Vec2 q) {
        // Starting from a dot at the first point lets a one-point line draw as a round spot.
        float d = sdf::Segment(q, pts[0], pts[0], hw);
        for (size_t i = 1; i < pts.size(); ++i) d = std::min(d, sdf::Segment(q, pts[i - 1], pts[i], hw));
        // With two points the closing segment would only retrace the first.
        if (closed && pts.size() > 2) d = std::min(d, sdf::Segment(q, pts.back(), pts[0], hw));
        return d;
      },
      bb.Inset(-hw), p);
}

void Canvas::Ring(Vec2 c, float r, float width, const Paint& p) {
  // The absolute distance folds the inside outward, leaving a band centred on r that reaches width
  // / 2 to either side.
  Fill([=](Vec2 q) { return std::fabs(sdf::Circle(q, c, r)) - width / 2; }, BoxAt(c, Vec2{2 * r + width, 2 * r + width}),
       p);
}

void Canvas::RoundRectOutline(Box b, float radius, float width, const Paint& p) {
  Fill([=](Vec2 q) { return std::fabs(sdf::RoundRect(q, b, radius)) - width / 2; }, b.Inset(-width), p);
}

void Canvas::Shadow(const Sdf& d, Box bounds, Color color, float blur, Vec2 offset) {
  // Sampling at q - offset moves the shape by +offset, so the bounds move too, and they grow by
  // blur to hold the soft edge.
  Fill([&d, offset](Vec2 q) { return d(q - offset); }, bounds.Moved(offset).Inset(-blur), Solid(color), blur);
}

std::vector<float> Canvas::Resample(const rt::Image& img, Box dst, int* ox, int* oy, int* rw, int* rh) const {
  // From here dst is in pixels, so its width and height give source pixels per canvas pixel below.
  dst = {dst.x0 * s_, dst.y0 * s_, dst.x1 * s_, dst.y1 * s_};
  *ox = static_cast<int>(std::floor(dst.x0));
  *oy = static_cast<int>(std::floor(dst.y0));
  *rw = static_cast<int>(std::ceil(dst.x1)) - *ox;
  *rh = static_cast<int>(std::ceil(dst.y1)) - *oy;
  std::vector<float> out(static_cast<size_t>(std::max(*rw, 0)) * std::max(*rh, 0) * 4, 0.0f);
  // The origin and size are already set, so callers can loop over the all-zero result and draw
  // nothing.
  if (img.empty() || dst.w() <= 0 || dst.h() <= 0) return out;
  // Shrinking 128 source pixels to 64 gives a step of 2, so each result pixel averages two per
  // axis.
  const float sx = img.width / dst.w(), sy = img.height / dst.h();
  for (int y = 0; y < *rh; ++y) {
    // Footprint of this destination pixel in source pixels.
    const float fy0 = std::max(0.0f, (*oy + y - dst.y0) * sy), fy1 = std::min<float>(img.height, (*oy + y + 1 - dst.y0) * sy);
    if (fy1 <= fy0) continue;
    for (int x = 0; x < *rw; ++x) {
      const float fx0 = std::max(0.0f, (*ox + x - dst.x0) * sx), fx1 = std::min<float>(img.width, (*ox + x + 1 - dst.x0) * sx);
      if (fx1 <= fx0) continue;
      float acc[4] = {0, 0, 0, 0}, area = 0;
      for (int iy = static_cast<int>(fy0); iy < static_cast<int>(std::ceil(fy1)); ++iy) {
        // Weight is the overlap between the footprint and this source row, so partly covered rows
        // count in part.
        const float wy = std::min(fy1, iy + 1.0f) - std::max(fy0, static_cast<float>(iy));
        for (int ix = static_cast<int>(fx0); ix < static_cast<int>(std::ceil(fx1)); ++ix) {
          const float wgt = wy * (std::min(fx1, ix + 1.0f) - std::max(fx0, static_cast<float>(ix)));
          const uint8_t* s = &img.rgba[(static_cast<size_t>(iy) * img.width + ix) * 4];
          // Colour is weighted by alpha before averaging, or hidden colour in transparent pixels
          // would bleed into the edges.
          const float a = s[3] / 255.0f;
          acc[0] += wgt * a * s[0] / 255.0f;
          acc[1] += wgt * a * s[1] / 255.0f;
          acc[2] += wgt * a * s[2] / 255.0f;
          acc[3] += wgt * a;
          area += wgt;
        }
      }
      // Pixels only partly covered by dst fade by the covered fraction.
      const float full = (std::min(dst.x1, *ox + x + 1.0f) - std::max(dst.x0, static_cast<float>(*ox + x))) *
                         (std::min(dst.y1, *oy + y + 1.0f) - std::max(dst.y0, static_cast<float>(*oy + y)));
      // Dividing by area gives the average, then the covered fraction fades it: if dst starts at x
      // = 2.25, pixel column 2 keeps 0.75.
      const float k = area > 0 ? Clamp01(full) / area : 0;
      for (int i = 0; i < 4; ++i) out[(static_cast<size_t>(y) * *rw + x) * 4 + i] = acc[i] * k;
    }
  }
  return out;
}

void Canvas::Blit(const rt::Image& img, Box dst, float opacity, const Sdf* clip) {
  int ox, oy, rw, rh;
  const std::vector<float> src = Resample(img, dst, &ox, &oy, &rw, &rh);
  for (int y = 0; y < rh; ++y)
    for (int x = 0; x < rw; ++x) {
      // dst may hang over the canvas edge, and Blend would write outside px_ without this check.
      if (ox + x < 0 || oy + y < 0 || ox + x >= w_ || oy + y >= h_) continue;
      const float* s = &src[(static_cast<size_t>(y) * rw + x) * 4];
      if (s[3] <= 0) continue;
      // The clip takes drawing units, so the pixel centre is divided by s_ and the distance
      // multiplied back, giving a one-pixel edge.
      const float k = clip ? Clamp01(0.5f - (*clip)(Vec2{ox + x + 0.5f, oy + y + 0.5f} / s_) * s_) : 1.0f;
      if (k > 0) Blend(ox + x, oy + y, s, opacity * k);
    }
}

void Canvas::BlitTinted(const rt::Image& img, Box dst, Color color) {
  int ox, oy, rw, rh;
  const std::vector<float> src = Resample(img, dst, &ox, &oy, &rw, &rh);
  const float s[4] = {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
  for (int y = 0; y < rh; ++y)
    for (int x = 0; x < rw; ++x) {
      if (ox + x < 0 || oy + y < 0 || ox + x >= w_ || oy + y >= h_) continue;
      // Only the image's alpha is used, as coverage for the single colour.
      const float a = src[(static_cast<size_t>(y) * rw + x) * 4 + 3];
      if (a > 0) Blend(ox + x, oy + y, s, a);
    }
}

void Canvas::BlitTinted(const rt::Image& img, Box dst, Color color, const std::vector<Vec2>& offsets) {
  int ox, oy, rw, rh;
  const std::vector<float> src = Resample(img, dst, &ox, &oy, &rw, &rh);
  const float s[4] = {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
  for (const Vec2 off : offsets) {
    // Scales before rounding, so the shift is a whole number of pixels and src can be reused
    // unfiltered. Overlapping copies build up: two at alpha 0.95 give 0.9975.
    const int dx = static_cast<int>(std::lround(off.x * s_)), dy = static_cast<int>(std::lround(off.y * s_));
    for (int y = 0; y < rh; ++y) {
      const int py = oy + y + dy;
      if (py < 0 || py >= h_) continue;
      for (int x = 0; x < rw; ++x) {
        const int px = ox + x + dx;
        if (px < 0 || px >= w_) continue;
        const float a = src[(static_cast<size_t>(y) * rw + x) * 4 + 3];
        if (a > 0) Blend(px, py, s, a);
      }
    }
  }
}

void Canvas::BlitShadow(const rt::Image& img, Box dst, Color color, float blur) {
  blur *= s_;
  int ox, oy, rw, rh;
  // Leaves room for the blur to spread past the image. A blur of 3 pixels pads by 6 and uses
  // radius 2, whose three passes reach 6.
  const int pad = static_cast<int>(std::ceil(blur * 2));
  const std::vector<float> src = Resample(img, dst, &ox, &oy, &rw, &rh);
  const int mw = rw + 2 * pad, mh = rh + 2 * pad;
  std::vector<float> mask(static_cast<size_t>(mw) * mh, 0.0f);
  for (int y = 0; y < rh; ++y)
    for (int x = 0; x < rw; ++x) mask[(y + pad) * mw + x + pad] = src[(static_cast<size_t>(y) * rw + x) * 4 + 3];
  BlurMask(mask, mw, mh, static_cast<int>(std::round(blur * 0.6f)));
  const float s[4] = {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
  for (int y = 0; y < mh; ++y)
    for (int x = 0; x < mw; ++x) {
      const int px = ox - pad + x, py = oy - pad + y;
      if (px < 0 || py < 0 || px >= w_ || py >= h_) continue;
      // Rounding in the running sums can push a value slightly past 1, hence the clamp.
      if (mask[y * mw + x] > 0) Blend(px, py, s, Clamp01(mask[y * mw + x]));
    }
}

Color Canvas::At(int x, int y) const {
  const float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
  // A fully transparent pixel has no colour to recover, and dividing by its alpha would fail.
  if (p[3] <= 0) return {};
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

rt::Image Canvas::ToImage() const {
  rt::Image img;
  img.width = w_;
  img.height = h_;
  img.rgba.resize(px_.size());
  for (size_t i = 0; i < px_.size(); i += 4) {
    const float a = Clamp01(px_[i + 3]);
    for (int k = 0; k < 3; ++k) {
      // Clamps before the cast so the byte cannot wrap. A stored 0.25 at alpha 0.5 becomes 0.5,
      // written as 128.
      const float v = a > 0 ? Clamp01(px_[i + k] / a) : 0.0f;
      img.rgba[i + k] = static_cast<uint8_t>(std::lround(v * 255));
    }
    img.rgba[i + 3] = static_cast<uint8_t>(std::lround(a * 255));
  }
  return img;
}

}  // namespace art
