// EffectsSpawner: registers itself as the helper and makes timed particle copies.
#include "screens/play/effects_spawner.h"

#include "engine/core/log.h"
#include "engine/runtime/render.h"
#include "engine/runtime/runtime.h"

namespace play {

EffectsSpawner* EffectsSpawner::Registered(rt::Runtime& rt) { return rt.State<Registration>().helper; }

void EffectsSpawner::Awake() {
  registration_ = &runtime().State<Registration>();
  if (registration_->helper) core::LogError("Multiple instances of SpecialEffectsHelper!");
  registration_->helper = this;
}

// A scene torn down without destroy calls must not leave the helper dangling.
EffectsSpawner::~EffectsSpawner() {
  if (registration_ && registration_->helper == this) registration_->helper = nullptr;
}

void EffectsSpawner::OnDestroy() {
  if (registration_ && registration_->helper == this) registration_->helper = nullptr;
}

void EffectsSpawner::Explosion(const core::Vec3& position) { instantiate(fireEffect, position); }

rt::ParticleSystem* EffectsSpawner::instantiate(const std::string& prefab, const core::Vec3& position) {
  rt::Object* o = runtime().Instantiate(prefab, position, core::kIdentity);
  if (!o) return nullptr;
  auto* ps = o->GetComponentInChildren<rt::ParticleSystem>(true);
  if (!ps) {
    runtime().Destroy(o);  // not a particle template: nothing would ever remove it
    return nullptr;
  }
  ps->sortingLayer = sortingLayer;
  ps->sortingOrder = sortingOrder;
  runtime().Destroy(o, ps->startLifetime);
  return ps;
}

}  // namespace play
