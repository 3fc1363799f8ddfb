// Explosion effects at a point, through the scene's one registered helper.
#pragma once
#include <string>

#include "platform/runtime/object.h"

namespace rt {
class ParticleSystem;
}

namespace flow {

class SpecialEffectsScript : public rt::Component {
 public:
  // The registered helper; empty once it is destroyed.
  static SpecialEffectsScript* Instance;

  ~SpecialEffectsScript() override;
  void Awake() override;
  void OnDestroy() override;

  void Explosion(const core::Vec3& position);
  // A copy of the particle template at the position, removed after its start lifetime.
  rt::ParticleSystem* instantiate(const std::string& prefab, const core::Vec3& position);

  std::string fireEffect = "MyParticles/MyExplosion";  // template resource
  // Given to every copy of the template.
  std::string sortingLayer = "Galaxy";
  int sortingOrder = -50;
};

}  // namespace flow
