// Sprites, line ribbons and particle billboards for the sorted world batch.
#include "platform/gl/renderer.h"

#include <cmath>

#include "engine/runtime/camera.h"
#include "platform/gl/particles.h"
#include "platform/gl/reach.h"

namespace sdlfe {

void Renderer::EmitItem(const WorldItem& item, const rt::Camera& cam) {
  if (auto* s = dynamic_cast<const rt::SpriteRenderer*>(item.what)) EmitSprite(*s);
  else if (auto* l = dynamic_cast<const rt::LineRenderer*>(item.what)) EmitLine(*l, cam.gameObject()->position());
  else if (auto* p = dynamic_cast<const rt::ParticleSystem*>(item.what)) EmitParticles(*p, cam);
}

void Renderer::EmitSprite(const rt::SpriteRenderer& s) {
  const core::Vec2 half = s.drawSize() * 0.5f;
  const core::Mat4 m = s.gameObject()->localToWorld();
  const core::Vec3 c[4] = {core::Vec3(m * core::Vec4(-half.x, half.y, 0, 1)),
                           core::Vec3(m * core::Vec4(half.x, half.y, 0, 1)),
                           core::Vec3(m * core::Vec4(half.x, -half.y, 0, 1)),
                           core::Vec3(m * core::Vec4(-half.x, -half.y, 0, 1))};
  // A picture made for less than every level (the UI drew it first) is made again only
  // when this draw reaches a level it left out; one not made yet is made down to the
  // coarsest level this draw reaches, where its size is known.
  core::Vec2 shown{}, least{};
  const core::Vec2 made = textures_.MadeSize(s.sprite);
  if (const core::Vec2 size = made.x > 0 ? made : textures_.KeptSize(s.sprite, &fonts_); size.x > 0) {
    const int tw = static_cast<int>(size.x), th = static_cast<int>(size.y);
    const TexelsPerPixel rho = TexelsPerPixelAtCorners(c, emitViewProj_, emitW_, emitH_, tw, th);
    if (rho.finest > 0 && made.x > 0) shown = made / rho.finest;
    if (rho.coarsest > 0) least = size / rho.coarsest;
  }
  const TexRegion r = textures_.Get(s.sprite, &fonts_, shown, false, least);
  if (!r.valid()) return;
  world_.Quad(r.tex, c, r.uv, s.color);
}

void Renderer::EmitLine(const rt::LineRenderer& l, const core::Vec3& eye) {
  const auto& p = l.positions;
  const size_t n = p.size();
  std::vector<float> along(n, 0);
  for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + glm::length(p[i] - p[i - 1]);
  const float total = along.back() > 0 ? along.back() : 1;
  // One side vector per point, shared by both segments that meet there, so
  // the ribbon has no gaps at its corners.
  std::vector<core::Vec3> side(n);
  for (size_t i = 0; i < n; ++i) {
    const core::Vec3 t = p[std::min(i + 1, n - 1)] - p[i > 0 ? i - 1 : 0];
    core::Vec3 s = glm::cross(t, eye - p[i]);
    const float len = glm::length(s);
    s = len > 1e-6f ? s / len : core::Vec3(0);
    const float w = l.startWidth + (l.endWidth - l.startWidth) * (along[i] / total);
    side[i] = s * (w * 0.5f);
  }
  const TexRegion& white = textures_.white();
  for (size_t i = 0; i + 1 < n; ++i) {
    const core::Vec3 c[4] = {p[i] + side[i], p[i + 1] + side[i + 1], p[i + 1] - side[i + 1], p[i] - side[i]};
    world_.Quad(white.tex, c, white.uv, l.color);
  }
}

void Renderer::EmitParticles(const rt::ParticleSystem& ps, const rt::Camera& cam) {
  static thread_local std::vector<Particle> parts;
  SimulateParticles(ps, ps.gameObject()->position(), &parts);
  TexRegion r = ps.texture ? textures_.Get(ps.texture, &fonts_) : TexRegion{};
  if (!r.valid()) r = textures_.disc();
  const core::Vec3 right = cam.gameObject()->right(), up = cam.gameObject()->up();
  BillboardPiece pieces[3];
  for (const Particle& q : parts) {
    OctagonPieces(q.pos, right * (q.size * 0.5f), up * (q.size * 0.5f), r.uv, pieces);
    for (const BillboardPiece& p : pieces) world_.Quad(r.tex, p.corners, p.uv, q.color);
  }
}

}  // namespace sdlfe
