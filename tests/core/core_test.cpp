// Euler convention, random ranges and time text of the core layer.
#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/timetext.h"

using core::Vec3;

TEST(Euler, RoundTripsInsideReadBackRanges) {
  const Vec3 cases[] = {{0, 0, 0}, {20, 0, 0}, {270, 0, 0}, {15, 30, 45}, {-90 + 360, 180, 0}, {0, 180, 0}};
  for (const Vec3& e : cases) {
    const Vec3 r = core::QuatToEuler(core::EulerToQuat(e));
    const core::Quat a = core::EulerToQuat(e), b = core::EulerToQuat(r);
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(r[i], 0.0f);
      EXPECT_LT(r[i], 360.0f);
    }
  }
}

TEST(Euler, OrderIsZThenXThenY) {
  // A Z turn first, so the X turn is about the untouched world X.
  const core::Quat q = core::EulerToQuat({90, 90, 0});
  const Vec3 fwd = q * Vec3(0, 0, 1);
  // X 90 tips forward (0,0,1) down to (0,-1,0); Y 90 leaves it there.
  EXPECT_NEAR(fwd.y, -1.0f, 1e-5f);
}

TEST(Euler, TurnAboutOwnMinusXReadsDownFrom359) {
  core::Quat q = core::kIdentity;
  const float expect[] = {359, 358, 357};
  for (float e : expect) {
    q = q * core::AngleAxis(1.0f, {-1, 0, 0});
    EXPECT_NEAR(core::QuatToEuler(q).x, e, 1e-3f);
  }
  // Past 90 degrees of turn the X angle comes back from 270 with Y and Z at 180.
  for (int i = 0; i < 97; ++i) q = q * core::AngleAxis(1.0f, {-1, 0, 0});
  const Vec3 e = core::QuatToEuler(q);  // 100 degrees about -X
  EXPECT_NEAR(e.x, 280.0f, 1e-2f);
  EXPECT_NEAR(e.y, 180.0f, 1e-2f);
  EXPECT_NEAR(e.z, 180.0f, 1e-2f);
}

TEST(Euler, TurnAboutOwnPlusXThrough90) {
  core::Quat q = core::kIdentity;
  q = q * core::AngleAxis(89.0f, {1, 0, 0});
  EXPECT_NEAR(core::QuatToEuler(q).x, 89.0f, 1e-2f);
  q = q * core::AngleAxis(2.0f, {1, 0, 0});
  const Vec3 e = core::QuatToEuler(q);  // 91 degrees reads as 89 seen from behind
  EXPECT_NEAR(e.x, 89.0f, 1e-2f);
  EXPECT_NEAR(e.y, 180.0f, 1e-2f);
}

TEST(Random, IntRangeExcludesUpperAndCoversAll) {
  core::Random r(7);
  int seen[16] = {};
  for (int i = 0; i < 4000; ++i) {
    const int v = r.Range(0, 16);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 16);
    ++seen[v];
  }
  for (int s : seen) EXPECT_GT(s, 0);
  EXPECT_EQ(r.Range(5, 5), 5);
}

TEST(Random, FloatRangeIncludesBothBoundsAndRepeatsFromSeed) {
  core::Random a(3), b(3);
  for (int i = 0; i < 1000; ++i) {
    const float v = a.Range(1.0f, 2.0f);
    ASSERT_GE(v, 1.0f);
    ASSERT_LE(v, 2.0f);
    ASSERT_EQ(v, b.Range(1.0f, 2.0f));
  }
}

TEST(TimeText, Table) {
  const struct { double t; const char* text; } cases[] = {
      {0, "00:00"},       {125.4, "02:05"},     {59.9996, "01:00"}, {59.9994, "00:59"},
      {6000, "100:00"},   {3725, "62:05"},      {86400, "1440:00"}, {90061, "1501:01"},
      // Beyond any clock: clamped before the conversion, which would be undefined.
      {3e38, "16666666666:40"}, {-3e38, "-16666666666:40"}, {1e12, "16666666666:40"},
  };
  for (const auto& c : cases) EXPECT_EQ(core::TimeText(c.t), c.text) << c.t;
}

TEST(TimeText, AClockReadsAsTimeTextWhateverWayItRuns) {
  // Forward by frames, across the rounding edge, back, through zero to negative times.
  const double times[] = {0,     0.016, 0.9994, 0.9996, 1.0, 59.9994, 59.9996, 61.5,  3.2,
                          -0.0004, -0.0006, -0.5,  -1.2,   0.2, 3e38,    -3e38,   1e300, 0};
  core::ClockText clock;
  for (double t : times) EXPECT_EQ(clock.Of(t), core::TimeText(t)) << t;
  for (int frame = 0; frame < 4000; ++frame) {
    const double t = frame / 60.0;
    ASSERT_EQ(clock.Of(t), core::TimeText(t)) << t;
  }
}
