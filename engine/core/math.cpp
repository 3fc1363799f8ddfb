#include "engine/core/math.h"

#include <cmath>

namespace core {
namespace {
constexpr float kDeg = 3.14159265358979323846f / 180.0f;

float Wrap360(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  // fmod of a tiny negative can land on exactly 360 after the add.
  if (a >= 360.0f) a -= 360.0f;
  return a;
}
}  // namespace

Quat AngleAxis(float degrees, const Vec3& axis) {
  return glm::angleAxis(degrees * kDeg, glm::normalize(axis));
}

Quat EulerToQuat(const Vec3& d) {
  return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Vec3 QuatToEuler(const Quat& qin) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(qin));
  // glm is column-major: m[col][row]. With M = Ry Rx Rz:
  // M(1,2) = -sin x, M(0,2) = sin y cos x, M(2,2) = cos y cos x,
  // M(1,0) = cos x sin z, M(1,1) = cos x cos z.
  const float m12 = m[2][1], m02 = m[2][0], m22 = m[2][2], m10 = m[0][1], m11 = m[1][1];
  float sx = glm::clamp(-m12, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(m02, m22);
    z = std::atan2(m10, m11);
  } else {
    // Gimbal lock: fold all of the turn about the vertical into y.
    const float m00 = m[0][0], m20 = m[0][2];
    z = 0.0f;
    y = std::atan2(-m20, m00);
  }
  return {Wrap360(x / kDeg), Wrap360(y / kDeg), Wrap360(z / kDeg)};
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
  const Vec3 d = to - from;
  const float len = glm::length(d);
  if (len <= maxStep || len == 0.0f) return to;
  return from + d / len * maxStep;
}

}  // namespace core
