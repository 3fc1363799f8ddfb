// How finely a quad drawn in the world samples its picture, for the mip levels it can reach.
#pragma once
#include "engine/core/math.h"

namespace sdlfe {

// The fewest texels of a tw x th picture a window pixel covers anywhere on the quad
// (corners top left, top right, bottom right, bottom left; a parallelogram, as sprites
// are) drawn through `viewProj` into a W x H window: the GL's rho at its most magnified
// corner, which is where a projective map magnifies most. 0 when not known: a corner
// behind the eye, or a quad seen edge on.
float FinestTexelsPerPixel(const core::Vec3 corners[4], const core::Mat4& viewProj, int W, int H, int tw, int th);
// The most texels a window pixel covers anywhere on the quad: the GL's rho at its most
// minified corner, for the coarsest level it can reach; 0 when not known, as above.
float CoarsestTexelsPerPixel(const core::Vec3 corners[4], const core::Mat4& viewProj, int W, int H, int tw, int th);
// Both at once, from one projection of the corners; zeros when not known.
struct TexelsPerPixel {
  float finest = 0, coarsest = 0;
};
TexelsPerPixel TexelsPerPixelAtCorners(const core::Vec3 corners[4], const core::Mat4& viewProj, int W, int H, int tw,
                                       int th);

}  // namespace sdlfe
