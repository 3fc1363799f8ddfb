// Screen-space UI: canvases in sort order, each drawn in hierarchy order over the world.
#include "platform/gl/renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace sdlfe {
namespace {
// The walk starts at the parent, so an object's own canvas does not count, and a disabled canvas
// above counts like an enabled one. EmitUI relies on both: a nested canvas is reached through its
// outer one and must not be drawn twice, and a disabled outer canvas hides the canvases nested in
// it too.
bool UnderCanvas(const rt::Object& o) {
  for (const rt::Object* p = o.parent(); p; p = p->parent())
    if (p->GetComponent<rt::Canvas>()) return true;
  return false;
}
}  // namespace

void Renderer::EmitUI(const rt::Runtime& rt, int W, int H) {
  struct Root {
    int order;
    long seq;
    const rt::Object* obj;
  };
  std::vector<Root> roots;
  long seq = 0;
  rt.ForEachObject(
      [&](rt::Object& o) {
        ++seq;
        const auto* cv = o.GetComponent<rt::Canvas>();
        if (cv && cv->enabled && !UnderCanvas(o)) roots.push_back({cv->sortOrder, seq, &o});
      },
      false);
  // Equal orders must stay in the order they were visited, or overlapping canvases could swap: A,
  // B, C with orders 1, 0, 1 are drawn B, A, C.
  std::stable_sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) { return a.order < b.order; });
  for (const Root& r : roots) EmitUITree(*r.obj, static_cast<float>(W), static_cast<float>(H));
}

core::Mat4 UIProjection(int W, int H) {
  // Pixels, origin top-left, y down, as the UI rectangles are.
  return glm::ortho(0.0f, static_cast<float>(W), static_cast<float>(H), 0.0f, -1.0f, 1.0f);
}

// Draws the batch that the Emit methods filled, once it is uploaded. Depth testing is off because
// only the order of the quads decides what covers what. The source factor is GL_ONE because
// colours are expected premultiplied; GL_SRC_ALPHA would apply alpha twice and darken soft edges.
void Renderer::DrawUI(int W, int H, const PixelRect* clip) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  ui_.DrawUploaded(UIProjection(W, H), clip);
  stats_.drawCalls += ui_.drawCalls();
}

// An object's own components go out before its children, so children lie on top. An inactive
// object cuts off its whole subtree.
void Renderer::EmitUITree(const rt::Object& o, float W, float H) {
  if (!o.activeSelf()) return;
  rt::Rect r;
  float scale = 1;
  bool placed = false;
  for (const auto& c : o.components()) {
    if (!c->enabled) continue;
    auto* img = dynamic_cast<const rt::UIImage*>(c.get());
    auto* txt = dynamic_cast<const rt::UIText*>(c.get());
    if (!img && !txt) continue;
    // The rectangle is worked out at the first image or text and shared by the rest. Failure also
    // drops the children, whereas an object with neither component is not asked for one and its
    // children are still visited.
    if (!placed && !rt::ComputeUIRect(o, W, H, &r, &scale)) return;
    placed = true;
    if (img) EmitImage(*img, r, scale);
    else EmitText(*txt, r, scale);
  }
  for (size_t i = 0; i < o.childCount(); ++i) EmitUITree(*o.child(i), W, H);
}

void Renderer::EmitImage(const rt::UIImage& img, const rt::Rect& r, float scale) {
  if (!img.sprite) {
    RoundedRect(r, img.cornerRadius * scale, img.color);
    return;
  }
  const TexRegion t = textures_.Get(img.sprite, &fonts_, {r.w, r.h}, img.preserveAspect);
  if (!t.valid()) return;
  rt::Rect d = r;
  if (img.preserveAspect && t.width > 0 && t.height > 0 && r.w > 0 && r.h > 0) {
    // The smaller ratio keeps the whole picture inside: 200x100 in a 100x100 box gives k = 0.5, so
    // 100x50, moved down by 25.
    const float k = std::min(r.w / t.width, r.h / t.height);
    d.w = t.width * k;
    d.h = t.height * k;
    d.x = r.x + (r.w - d.w) * 0.5f;
    d.y = r.y + (r.h - d.h) * 0.5f;
  }
  const core::Vec3 c[4] = {{d.x, d.y, 0}, {d.x + d.w, d.y, 0}, {d.x + d.w, d.y + d.h, 0}, {d.x, d.y + d.h, 0}};
  ui_.Quad(t.tex, c, t.uv, img.color);
}

void Renderer::RoundedRect(const rt::Rect& r, float radius, const core::Vec4& color) {
  // At most half the shorter side, so opposite corners cannot overlap: 100x40 with radius 30 gets
  // 20.
  const float rad = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
  const TexRegion& w = textures_.white();
  if (rad < 0.5f) {
    const core::Vec3 c[4] = {{r.x, r.y, 0}, {r.x + r.w, r.y, 0}, {r.x + r.w, r.y + r.h, 0}, {r.x, r.y + r.h, 0}};
    ui_.Quad(w.tex, c, w.uv, color);
    return;
  }
  // Nine pieces: the corners are quarters of the disc, the rest its opaque centre.
  const TexRegion& d = textures_.disc();
  const float xs[4] = {r.x, r.x + rad, r.x + r.w - rad, r.x + r.w};
  const float ys[4] = {r.y, r.y + rad, r.y + r.h - rad, r.y + r.h};
  const float cu = (d.uv.x + d.uv.z) * 0.5f, cv = (d.uv.y + d.uv.w) * 0.5f;
  // The centre coordinate stands twice, so the middle column samples one opaque point however wide
  // it is stretched, and only the outer columns show the curve.
  const float us[4] = {d.uv.x, cu, cu, d.uv.z};
  const float vs[4] = {d.uv.y, cv, cv, d.uv.w};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // With the radius at half the height, ys is 0, 20, 20, 40 and the middle row is empty.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      const core::Vec3 c[4] = {{xs[i], ys[j], 0}, {xs[i + 1], ys[j], 0}, {xs[i + 1], ys[j + 1], 0}, {xs[i], ys[j + 1], 0}};
      ui_.Quad(d.tex, c, core::Vec4(us[i], vs[j], us[i + 1], vs[j + 1]), color);
    }
}

void Renderer::EmitText(const rt::UIText& t, const rt::Rect& r, float scale) {
  if (t.text().empty() || t.color.a <= 0) return;
  TextStyle s;
  s.font = t.font;
  s.pixelHeight = std::max(1, static_cast<int>(std::lround(t.fontSize * scale)));
  s.color = t.color;
  s.bold = t.bold;
  s.outline = t.outline;
  s.align = t.align;
  const float clear = std::clamp(t.clearLeft * scale, 0.0f, r.w);
  // Lines break at spaces inside the rectangle; a single word is never split.
  if (t.text().find_first_of(" \n") != std::string::npos) s.wrapWidth = std::max(0, static_cast<int>(r.w - clear));
  const TextTexture& tex = text_.Get(t.text(), s, frame_);
  if (!tex.tex) return;
  const float w = tex.width * tex.drawScale, h = tex.height * tex.drawScale;
  float x = t.align == rt::TextAlign::Left ? r.x : t.align == rt::TextAlign::Right ? r.x + r.w - w : r.x + (r.w - w) * 0.5f;
  // Text moves only if it would start inside the cleared strip: 80 wide, centred in 100 with 20
  // cleared, it goes from 10 to 20.
  x = std::max(x, r.x + clear);
  float y = r.y + (r.h - h) * 0.5f;
  // Whole pixels keep unscaled glyphs sharp.
  if (tex.drawScale == 1.0f) x = std::round(x), y = std::round(y);
  const core::Vec3 c[4] = {{x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}};
  // The texture already holds the text's colour, so the quad adds only its alpha.
  ui_.Quad(tex.tex, c, core::Vec4(0, 0, 1, 1), core::Vec4(1, 1, 1, t.color.a));
}

}  // namespace sdlfe
