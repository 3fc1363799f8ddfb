/*
 * Casts rays against oriented boxes by moving the ray into each box's local space, where the box
 * is axis-aligned. Raycast walks the object trees and keeps the nearest hit, using the inverse
 * matrix each object caches. The RayBoxDistance functions test a single box and invert its matrix
 * on each call.
 */
#include "engine/runtime/physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/runtime.h"

namespace rt {

float RayBoxDistance(const Ray& ray, const BoxCollider& box) {
  return RayBoxDistance(ray, box, box.gameObject()->localToWorld());
}

namespace {
float RayBoxDistanceFrom(const Ray& ray, const BoxCollider& box, const core::Mat4& inv) {
  const Vec3 o = Vec3(inv * Vec4(ray.origin, 1.0f));
  // w = 0 keeps translation out of the direction. It must not be normalized again, or t would no
  // longer be world distance.
  const Vec3 d = Vec3(inv * Vec4(ray.direction, 0.0f));
  const Vec3 lo = box.center - box.size * 0.5f, hi = box.center + box.size * 0.5f;
  // In local space the ray parameter still measures world distance (unit world direction).
  float t0 = -std::numeric_limits<float>::infinity(), t1 = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    // Parallel to this pair of faces: the ray misses unless it already runs between them.
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return -1;
      continue;
    }
    // Where the ray crosses the two faces. For a unit box at the origin and a ray from z = -5
    // along +z, a = 4.5 and b = 5.5, so the result is 4.5.
    float a = (lo[i] - o[i]) / d[i], b = (hi[i] - o[i]) / d[i];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return -1;
  }
  // The box lies wholly behind the origin. From inside it t0 is negative, and the distance is 0.
  if (t1 < 0) return -1;
  return t0 >= 0 ? t0 : 0.0f;
}
}  // namespace

float RayBoxDistance(const Ray& ray, const BoxCollider& box, const core::Mat4& boxToWorld) {
  return RayBoxDistanceFrom(ray, box, glm::inverse(boxToWorld));
}

namespace {
// The box's own inverse, kept on its object, is the same product RayBoxDistance makes.
void Cast(Object& o, const Ray& ray, float maxDistance, RaycastHit& best) {
  // An inactive object hides its whole subtree, while a disabled collider or a pending destruction
  // skips only that object's own box.
  if (!o.activeSelf()) return;
  if (auto* box = o.GetComponent<BoxCollider>(); box && box->enabled && !o.destroyPending()) {
    const float d = RayBoxDistanceFrom(ray, *box, o.worldToLocal());
    // Strictly nearer, so of two equal distances the first one visited wins.
    if (d >= 0 && d <= maxDistance && d < best.distance) {
      best.object = &o;
      best.collider = box;
      best.distance = d;
      best.point = ray.At(d);
    }
  }
  for (size_t i = 0; i < o.childCount(); ++i) Cast(*o.child(i), ray, maxDistance, best);
}
}  // namespace

bool Raycast(Runtime& rt, const Ray& ray, float maxDistance, RaycastHit* hit) {
  RaycastHit best;
  best.distance = std::numeric_limits<float>::infinity();
  // Depth first over the active objects, as ForEachObject goes.
  rt.AnyRoot([&](Object& r) {
    Cast(r, ray, maxDistance, best);
    return false;
  });
  // On a miss *hit is left untouched; a null hit just asks whether anything was struck.
  if (!best.object) return false;
  if (hit) *hit = best;
  return true;
}

}  // namespace rt
