// Vectors, quaternions and the game's Euler convention (Z, then X, then Y).
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace core {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Degrees applied Z, then X, then Y: q = qY * qX * qZ.
Quat EulerToQuat(const Vec3& degrees);
// Each angle in [0, 360); X is read from the -90..90 range, so a turn about -X
// from 0 reads 359, 358, ... 270.
Vec3 QuatToEuler(const Quat& q);
// Rotation of `degrees` about `axis` (need not be unit length).
Quat AngleAxis(float degrees, const Vec3& axis);

// Moves `from` toward `to` by at most `maxStep`, never past it.
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);

inline constexpr Quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace core
