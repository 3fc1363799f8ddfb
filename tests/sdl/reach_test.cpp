// How finely a world quad samples its picture: against the projection measured point by point.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/gl/reach.h"

namespace {

// Texels per window pixel at picture coordinates (u, v), from screen positions a small
// step apart: the GL's rho, measured rather than derived.
float Measured(const core::Vec3 c[4], const core::Mat4& vp, int W, int H, int tw, int th, float u, float v) {
  // Places (u, v) on the plane through corner 0, with u running toward corner 1 and v toward
  // corner 3. Corner 2 isn't read, so the quad must be a parallelogram. The divide by w comes
  // before the scaling to pixels; without it a tilted quad would measure as if it were flat.
  auto screen = [&](float uu, float vv) {
    const core::Vec3 p = c[0] + uu * (c[1] - c[0]) + vv * (c[3] - c[0]);
    const core::Vec4 q = vp * core::Vec4(p, 1.0f);
    return core::Vec2((q.x / q.w * 0.5f + 0.5f) * W, (q.y / q.w * 0.5f + 0.5f) * H);
  };
  const float e = 1e-3f;
  const core::Vec2 s = screen(u, v), su = (screen(u + e, v) - s) / e, sv = (screen(u, v + e) - s) / e;
  // The columns su and sv are pixels per unit of u and v, so the inverse gives picture units per
  // pixel and tw, th turn those into texels. For 400x100 texels on 100x50 pixels, su is (100, 0)
  // and sv is (0, -50), which gives columns (4, 0) and (0, -2). The longer one, 4, is the result.
  const glm::mat2 texelsPerPixel = glm::mat2(tw, 0, 0, th) * glm::inverse(glm::mat2(su, sv));
  return std::max(glm::length(texelsPerPixel[0]), glm::length(texelsPerPixel[1]));
}

TEST(FinestTexelsPerPixel, MatchesTheProjectionAtItsMostMagnifiedCorner) {
  const int W = 270, H = 480;
  const core::Mat4 flat = glm::ortho(0.0f, float(W), 0.0f, float(H), -1.0f, 1.0f);
  // The eye is 10 from the origin, where 480 pixels span about 11.55 units, or 41.6 pixels a unit.
  // The 4x2 quad facing it with 1024x512 texels so gets about 6.2 texels a pixel both ways.
  const core::Mat4 persp = glm::perspective(glm::radians(60.0f), float(W) / H, 0.1f, 100.0f) *
                           glm::lookAt(core::Vec3(0, 0, 10), core::Vec3(0), core::Vec3(0, 1, 0));
  struct Case {
    const char* what;
    core::Mat4 vp;
    core::Vec3 c[4];
    int tw, th;
  } cases[] = {
      // 400x100 texels on 100x50 pixels: four texels a pixel across, two down.
      {"flat, squeezed", flat, {{10, 60, 0}, {110, 60, 0}, {110, 10, 0}, {10, 10, 0}}, 400, 100},
      {"flat, turned a quarter", flat, {{10, 110, 0}, {10, 10, 0}, {60, 10, 0}, {60, 110, 0}}, 400, 100},
      {"facing the eye", persp, {{-2, 1, 0}, {2, 1, 0}, {2, -1, 0}, {-2, -1, 0}}, 1024, 512},
      {"top leaning away", persp, {{-2, 1, -3}, {2, 1, -3}, {2, -1, 1}, {-2, -1, 1}}, 1024, 512},
      {"turned about its upright", persp, {{-2, 1, 2}, {2, 1, -2}, {2, -1, -2}, {-2, -1, 2}}, 600, 200},
  };
  for (const Case& k : cases) {
    const float got = sdlfe::FinestTexelsPerPixel(k.c, k.vp, W, H, k.tw, k.th);
    const float coarsest = sdlfe::CoarsestTexelsPerPixel(k.c, k.vp, W, H, k.tw, k.th);
    float want = INFINITY, most = 0;
    // The four corners and the middle are sampled. The smallest value is what the finest function
    // must return and the largest what the coarsest must.
    for (const auto& [u, v] : {std::pair{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {0.5f, 0.5f}}) {
      want = std::min(want, Measured(k.c, k.vp, W, H, k.tw, k.th, u, v));
      most = std::max(most, Measured(k.c, k.vp, W, H, k.tw, k.th, u, v));
    }
    // The margin is relative, one percent, because the measured value comes from a finite step and
    // carries its own small error.
    EXPECT_NEAR(got, want, want * 0.01f) << k.what;
    EXPECT_NEAR(coarsest, most, most * 0.01f) << k.what << ", at its most minified corner";
  }
  // Checks against a number worked out by hand, so that a mistake shared by the measurement and
  // the function would still show.
  EXPECT_NEAR(sdlfe::FinestTexelsPerPixel(cases[0].c, flat, W, H, 400, 100), 4.0f, 1e-3f);
}

// Zero stands for "no answer" in both functions, so a caller can't take it for a sampling rate.
TEST(FinestTexelsPerPixel, UnknownBehindTheEyeOrEdgeOn) {
  const core::Mat4 persp = glm::perspective(glm::radians(60.0f), 0.5f, 0.1f, 100.0f) *
                           glm::lookAt(core::Vec3(0, 0, 10), core::Vec3(0), core::Vec3(0, 1, 0));
  // At z = 12 the quad is behind the eye at z = 10, which looks toward smaller z. Its w is -2, and
  // dividing by it would still give plausible screen positions.
  const core::Vec3 behind[4] = {{-2, 1, 12}, {2, 1, 12}, {2, -1, 12}, {-2, -1, 12}};
  // This quad lies in the plane x = 0, which also holds the eye, so it projects to a line and has
  // no inverse to take.
  const core::Vec3 edgeOn[4] = {{0, 1, -1}, {0, 1, 1}, {0, -1, 1}, {0, -1, -1}};
  EXPECT_EQ(sdlfe::FinestTexelsPerPixel(behind, persp, 270, 480, 64, 64), 0.0f);
  EXPECT_EQ(sdlfe::FinestTexelsPerPixel(edgeOn, persp, 270, 480, 64, 64), 0.0f);
  EXPECT_EQ(sdlfe::CoarsestTexelsPerPixel(behind, persp, 270, 480, 64, 64), 0.0f);
  EXPECT_EQ(sdlfe::CoarsestTexelsPerPixel(edgeOn, persp, 270, 480, 64, 64), 0.0f);
}

}  // namespace
