/*
 * Maps between world points and screen pixels for a perspective camera. Both directions use the
 * same view and projection matrices, with the aspect taken from the runtime's screen size: one
 * inverts them to make a ray, the other applies them. A Projector keeps the matrices and size it
 * was made with, so make a new one after the camera or screen changes.
 */
#include "engine/runtime/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/runtime/runtime.h"

namespace rt {

core::Mat4 Camera::ViewMatrix() const {
  const Object* o = gameObject();
  // The object's own scale is left out, so scaling it does not stretch the view.
  const core::Mat4 world = glm::translate(core::Mat4(1.0f), o->position()) * glm::mat4_cast(o->rotation());
  return glm::inverse(world);
}

core::Mat4 Camera::ProjectionMatrix(float aspect) const {
  // Camera space looks down +z (left-handed world).
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

namespace {
float Aspect(const Runtime& rt) {
  return rt.screenHeight() > 0 ? static_cast<float>(rt.screenWidth()) / rt.screenHeight() : 1.0f;
}
}  // namespace

Ray Camera::ScreenPointToRay(Vec2 px) const {
  const Runtime& rt = runtime();
  const float W = static_cast<float>(rt.screenWidth()), H = static_cast<float>(rt.screenHeight());
  // On a 200 by 100 screen, pixel (150, 25) gives nx = 0.5 and ny = 0.5; y is flipped because
  // pixels count downwards.
  const float nx = 2.0f * px.x / W - 1.0f, ny = 1.0f - 2.0f * px.y / H;
  const core::Mat4 inv = glm::inverse(ProjectionMatrix(Aspect(rt)) * ViewMatrix());
  // Depth -1 is the near plane and 1 the far plane in this projection, so the ray starts on the
  // near plane, not at the camera.
  Vec4 a = inv * Vec4(nx, ny, -1.0f, 1.0f);
  Vec4 b = inv * Vec4(nx, ny, 1.0f, 1.0f);
  const Vec3 pa = Vec3(a) / a.w, pb = Vec3(b) / b.w;
  return {pa, glm::normalize(pb - pa)};
}

Camera::Projector Camera::ScreenProjector() const {
  const Runtime& rt = runtime();
  return {ViewMatrix(), ProjectionMatrix(Aspect(rt)), static_cast<float>(rt.screenWidth()),
          static_cast<float>(rt.screenHeight())};
}

Vec3 Camera::Projector::operator()(const Vec3& w) const {
  const Vec4 v = view * Vec4(w, 1.0f);
  const Vec4 clip = projection * v;
  const Vec3 ndc = Vec3(clip) / clip.w;
  // z comes from view space, before the perspective divide, so it stays in world units.
  return {(ndc.x + 1.0f) * 0.5f * W, (1.0f - ndc.y) * 0.5f * H, v.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& w) const { return ScreenProjector()(w); }

}  // namespace rt
