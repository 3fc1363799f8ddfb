// Deterministic particle bursts: each particle's birth and direction hash from the seed.
#include "platform/gl/particles.h"

#include <cmath>
#include <cstdint>

namespace sdlfe {
namespace {
uint32_t Hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}
float Unit(uint32_t seed, uint32_t i, uint32_t salt) {
  return static_cast<float>(Hash(seed * 0x9e3779b9U ^ Hash(i * 4u + salt)) >> 8) / 16777216.0f;
}
}  // namespace

void OctagonPieces(const core::Vec3& centre, const core::Vec3& right, const core::Vec3& up, const core::Vec4& uv,
                   BillboardPiece out[3]) {
  // The cut corners' edges lie 1/20 of a half-side outside the inscribed circle (1.6 texels
  // of a 64-texel picture), beyond the reach of the filter at the circle's rim.
  constexpr float t = 1.05f * 1.41421356f - 1;
  // Corners clockwise from the top edge's left end, in the square's own units.
  const float at[8][2] = {{-t, 1}, {t, 1}, {1, t}, {1, -t}, {t, -1}, {-t, -1}, {-1, -t}, {-1, t}};
  // A band across the middle and a cap on each side of it.
  const int pieces[3][4] = {{0, 1, 2, 3}, {0, 3, 4, 7}, {7, 4, 5, 6}};
  for (int p = 0; p < 3; ++p)
    for (int k = 0; k < 4; ++k) {
      const float x = at[pieces[p][k]][0], y = at[pieces[p][k]][1];
      out[p].corners[k] = centre + right * x + up * y;
      out[p].uv[k] = {uv.x + (uv.z - uv.x) * (x + 1) * 0.5f, uv.y + (uv.w - uv.y) * (1 - y) * 0.5f};
    }
}

void SimulateParticles(const rt::ParticleSystem& ps, const core::Vec3& origin, std::vector<Particle>* out) {
  out->clear();
  if (ps.count <= 0 || ps.startLifetime <= 0) return;
  for (int i = 0; i < ps.count; ++i) {
    const uint32_t k = static_cast<uint32_t>(i);
    // Births spread evenly over the emission time, so a burst thins out in order.
    const float born = ps.count > 1 ? ps.duration * i / ps.count : 0.0f;
    const float a = ps.age - born;
    if (a < 0 || a >= ps.startLifetime) continue;
    const float z = 2 * Unit(ps.seed, k, 0) - 1, phi = 6.2831853f * Unit(ps.seed, k, 1);
    const float rr = std::sqrt(std::fmax(0.0f, 1 - z * z));
    const core::Vec3 any(rr * std::cos(phi), z, rr * std::sin(phi));
    core::Vec3 dir = core::Vec3(0, 1, 0) * (1 - ps.spread) + any * ps.spread;
    const float len = glm::length(dir);
    dir = len > 1e-4f ? dir / len : core::Vec3(0, 1, 0);
    const float speed = ps.speed * (0.6f + 0.4f * Unit(ps.seed, k, 2));
    const float t = a / ps.startLifetime;
    Particle p;
    p.pos = origin + dir * speed * a - core::Vec3(0, 0.5f * ps.gravity * a * a, 0);
    p.color = ps.colorStart + (ps.colorEnd - ps.colorStart) * t;
    p.size = ps.size;
    out->push_back(p);
  }
}

}  // namespace sdlfe
