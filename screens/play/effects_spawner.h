// Explosion effects at a point, through the scene's one registered helper.
#pragma once
#include <string>

#include "engine/runtime/object.h"

namespace rt {
class ParticleSystem;
class Runtime;
}

namespace play {

class EffectsSpawner : public rt::Component {
 public:
  // The game's registered helper; null once it is destroyed.
  static EffectsSpawner* Registered(rt::Runtime& rt);

  ~EffectsSpawner() override;
  void Awake() override;
  void OnDestroy() override;
  // No time of its own: its bursts and their removals are the runtime's.
  float QuietFor() const override { return kAtRest; }

  void Explosion(const core::Vec3& position);
  // A copy of the particle template at the position, removed after its start lifetime.
  rt::ParticleSystem* instantiate(const std::string& prefab, const core::Vec3& position);

  std::string fireEffect = "MyParticles/MyExplosion";  // template resource
  // Given to every copy of the template.
  std::string sortingLayer = "Galaxy";
  int sortingOrder = -50;

 private:
  // The game's registration, kept by the runtime.
  struct Registration {
    EffectsSpawner* helper = nullptr;
  };
  Registration* registration_ = nullptr;
};

}  // namespace play
