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

// The live particles of `ps` at `ps.age`, emitted from `origin` (world). The
// same seed and age always give the same particles.
void SimulateParticles(const rt::ParticleSystem& ps, const core::Vec3& origin, std::vector<Particle>* out);

}  // namespace sdlfe
