// Cameras: perspective view of the left-handed world, rays and projections.
#pragma once
#include "engine/runtime/object.h"

namespace rt {

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  // unit length
  Vec3 At(float d) const { return origin + direction * d; }
};

class Camera final : public Component {
 public:
  static constexpr Kind kKind = Kind::Camera;
  Camera() : Component(kKind) {}
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.1f;
  float farClip = 100.0f;
  Vec4 clearColor{0.2f, 0.5f, 0.3f, 1};
  bool isMain = false;
  int depth = 0;

  core::Mat4 ViewMatrix() const;
  core::Mat4 ProjectionMatrix(float aspect) const;
  // Screen pixels, origin top-left, y down.
  Ray ScreenPointToRay(Vec2 px) const;
  // x, y in screen pixels (origin top-left), z the distance along the view.
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  // WorldToScreenPoint for many points, the camera's matrices made once.
  struct Projector {
    core::Mat4 view, projection;
    float W, H;
    Vec3 operator()(const Vec3& world) const;
  };
  Projector ScreenProjector() const;
};

}  // namespace rt
