// The GL's level of detail at the corners of a world quad, from its projection's derivatives.
#include "platform/gl/reach.h"

#include <algorithm>
#include <cmath>

namespace sdlfe {

TexelsPerPixel TexelsPerPixelAtCorners(const core::Vec3 corners[4], const core::Mat4& viewProj, int W, int H, int tw,
                                       int th) {
  if (W <= 0 || H <= 0 || tw <= 0 || th <= 0) return {};
  // Clip space is linear in the picture's (u, v): P = P0 + u A + v B.
  const core::Vec4 p0 = viewProj * core::Vec4(corners[0], 1.0f);
  const core::Vec4 a = viewProj * core::Vec4(corners[1] - corners[0], 0.0f);
  const core::Vec4 b = viewProj * core::Vec4(corners[3] - corners[0], 0.0f);
  float finest = INFINITY, coarsest = 0;
  for (int corner = 0; corner < 4; ++corner) {
    const float u = corner == 1 || corner == 2 ? 1.0f : 0.0f, v = corner >= 2 ? 1.0f : 0.0f;
    const core::Vec4 p = p0 + u * a + v * b;
    if (!(p.w > 1e-6f)) return {};
    // Window pixels per unit of u and of v: the columns of the map's Jacobian.
    auto perUnit = [&](const core::Vec4& d) {
      return core::Vec2((d.x * p.w - p.x * d.w) / (p.w * p.w) * 0.5f * static_cast<float>(W),
                        (d.y * p.w - p.y * d.w) / (p.w * p.w) * 0.5f * static_cast<float>(H));
    };
    const core::Vec2 du = perUnit(a), dv = perUnit(b);
    const float det = du.x * dv.y - dv.x * du.y;
    if (!(std::fabs(det) > 1e-9f)) return {};
    // Texels per pixel along x and along y: the inverse Jacobian, scaled to texels.
    const core::Vec2 alongX(static_cast<float>(tw) * dv.y / det, -static_cast<float>(th) * du.y / det);
    const core::Vec2 alongY(-static_cast<float>(tw) * dv.x / det, static_cast<float>(th) * du.x / det);
    const float rho = std::max(glm::length(alongX), glm::length(alongY));
    finest = std::min(finest, rho), coarsest = std::max(coarsest, rho);
  }
  if (!std::isfinite(finest) || !std::isfinite(coarsest)) return {};
  return {finest, coarsest};
}

float FinestTexelsPerPixel(const core::Vec3 corners[4], const core::Mat4& viewProj, int W, int H, int tw, int th) {
  return TexelsPerPixelAtCorners(corners, viewProj, W, H, tw, th).finest;
}

float CoarsestTexelsPerPixel(const core::Vec3 corners[4], const core::Mat4& viewProj, int W, int H, int tw, int th) {
  return TexelsPerPixelAtCorners(corners, viewProj, W, H, tw, th).coarsest;
}

}  // namespace sdlfe
