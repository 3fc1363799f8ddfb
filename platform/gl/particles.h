// Where the particles of a burst are at its current age, derived from its seed.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/runtime/render.h"

namespace sdlfe {

struct Particle {
  core::Vec3 pos;
  core::Vec4 color;
  float size = 0;
};

// A particle's billboard as three quads that make up the octagon inside its square:
// `centre` with half-sides `right` and `up`, texture rectangle `uv` (u0, v0, u1, v1) with
// (u0, v0) at centre - right + up. Particle pictures are round, so the corners cut off are
// clear, and a CPU renderer shades an eighth fewer pixels.
struct BillboardPiece {
  core::Vec3 corners[4];
  core::Vec2 uv[4];
};
void OctagonPieces(const core::Vec3& centre, const core::Vec3& right, const core::Vec3& up, const core::Vec4& uv,
                   BillboardPiece out[3]);

// The live particles of `ps` at `ps.age`, emitted from `origin` (world). The
// same seed and age always give the same particles.
void SimulateParticles(const rt::ParticleSystem& ps, const core::Vec3& origin, std::vector<Particle>* out);

}  // namespace sdlfe
