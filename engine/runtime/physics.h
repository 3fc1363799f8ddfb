// Box colliders and the ray cast against them.
#pragma once
#include "engine/runtime/camera.h"

namespace rt {

// An oriented box in the object's local space (scaled with the object).
class BoxCollider final : public Component {
 public:
  static constexpr Kind kKind = Kind::Collider;
  BoxCollider() : Component(kKind) {}
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};
};

struct RaycastHit {
  Object* object = nullptr;
  BoxCollider* collider = nullptr;
  float distance = 0;
  Vec3 point{0};
};

// Nearest active collider along the ray within maxDistance.
bool Raycast(Runtime& rt, const Ray& ray, float maxDistance, RaycastHit* hit);
// Distance along the ray to the box, or a negative value on a miss.
float RayBoxDistance(const Ray& ray, const BoxCollider& box);
// The same with the box object's localToWorld() at hand.
float RayBoxDistance(const Ray& ray, const BoxCollider& box, const core::Mat4& boxToWorld);

}  // namespace rt
