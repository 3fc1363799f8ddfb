// Software canvas for procedural art: anti-aliased shapes by signed distance, gradients, shadows, scaled blits.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/runtime/assets.h"

namespace art {

using core::Vec2;

// Straight (not premultiplied) colour, components 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 0;
};

Color Rgb(uint32_t hex, float alpha = 1);
Color Mix(Color a, Color b, float t);
Color WithAlpha(Color c, float alpha);
// Toward white (t > 0) or black (t < 0).
Color Tint(Color c, float t);
core::Vec4 ToVec4(Color c);

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float w() const { return x1 - x0; }
  float h() const { return y1 - y0; }
  Vec2 center() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
  Box Inset(float d) const { return {x0 + d, y0 + d, x1 - d, y1 - d}; }
  Box Moved(Vec2 d) const { return {x0 + d.x, y0 + d.y, x1 + d.x, y1 + d.y}; }
};
Box BoxAt(Vec2 center, Vec2 size);

struct Paint {
  enum class Kind { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  Color c0, c1;
  Vec2 p0, p1;
  float radius = 1;
  Color At(Vec2 p) const;
};
Paint Solid(Color c);
Paint Linear(Vec2 from, Color c0, Vec2 to, Color c1);
Paint Radial(Vec2 center, float radius, Color inner, Color outer);

// Signed distances in pixels, negative inside.
namespace sdf {
float Circle(Vec2 p, Vec2 c, float r);
float Ellipse(Vec2 p, Vec2 c, Vec2 radii);
float RoundRect(Vec2 p, Box b, float radius);
float Segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth);
float Polygon(Vec2 p, const std::vector<Vec2>& pts);
}  // namespace sdf

using Sdf = std::function<float(Vec2)>;

// Points of a regular star (inner == outer gives a regular polygon), first point up.
std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner, int tips, float turn = 0);

class Canvas {
 public:
  // Drawing coordinates run over width x height; the pixels are `scale` times
  // as many each way, so a picture can be drawn sharper without changing its layout.
  Canvas(int width, int height, Color fill = {}, float scale = 1);
  int width() const { return w_; }   // pixels
  int height() const { return h_; }  // pixels
  float scale() const { return s_; }  // pixels per drawing unit

  // Paints where d < 0; `soft` is the half-width of the edge ramp in drawing units
  // (0.5 or less: a crisp anti-aliased edge one pixel wide at any scale; more for glows and shadows).
  void Fill(const Sdf& d, Box bounds, const Paint& paint, float soft = 0.5f);
  void FillCircle(Vec2 c, float r, const Paint& p);
  void FillEllipse(Vec2 c, Vec2 radii, const Paint& p);
  void FillRoundRect(Box b, float radius, const Paint& p);
  void FillPolygon(const std::vector<Vec2>& pts, const Paint& p);
  // Round-capped strokes.
  void Line(Vec2 a, Vec2 b, float width, const Paint& p);
  void Polyline(const std::vector<Vec2>& pts, float width, const Paint& p, bool closed = false);
  void Ring(Vec2 c, float r, float width, const Paint& p);
  void RoundRectOutline(Box b, float radius, float width, const Paint& p);
  // A blurred copy of a shape, offset, under what is drawn next.
  void Shadow(const Sdf& d, Box bounds, Color color, float blur, Vec2 offset = {0, 0});

  // Draws an image scaled into dst with an area filter (for emoji glyphs and text).
  // With `clip`, only where clip < 0 (anti-aliased).
  void Blit(const rt::Image& img, Box dst, float opacity = 1, const Sdf* clip = nullptr);
  // Draws the image's alpha as a blurred one-colour silhouette.
  void BlitShadow(const rt::Image& img, Box dst, Color color, float blur);
  // Draws the image's alpha in one colour (for outlines of text).
  void BlitTinted(const rt::Image& img, Box dst, Color color);
  // The same once per offset (rounded to whole pixels), resampling the image only once: outlines of big words.
  void BlitTinted(const rt::Image& img, Box dst, Color color, const std::vector<Vec2>& offsets);

  Color At(int x, int y) const;  // pixel coordinates
  rt::Image ToImage() const;

 private:
  void Blend(int x, int y, const float* premul, float cov);
  // Source scaled to dst as premultiplied floats, covering whole pixels from (ox, oy).
  std::vector<float> Resample(const rt::Image& img, Box dst, int* ox, int* oy, int* rw, int* rh) const;
  int w_, h_;
  float s_;
  std::vector<float> px_;  // premultiplied RGBA
};

}  // namespace art
