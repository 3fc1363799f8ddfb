// Wrapping the art and sound libraries as lazily made runtime sprites and clips.
#include "content/scenes/board_art.h"

namespace content {

std::shared_ptr<rt::Sprite> PictureSprite(core::Vec2 worldSize, std::function<rt::Image(rt::TextRasterizer*)> draw) {
  auto s = std::make_shared<rt::Sprite>();
  s->worldSize = worldSize;
  s->make = std::move(draw);
  return s;
}

std::shared_ptr<rt::AudioClip> SynthClip(sound::ClipId id) {
  auto c = std::make_shared<rt::AudioClip>();
  c->sampleRate = sound::kSampleRate;
  c->lengthSeconds = sound::ClipLength(id);
  c->make = [id] { return sound::MakeClip(id); };
  return c;
}

// The object holds the component; the returned pointer lets the caller adjust it further, as the
// opening does with a negative `age` to delay its dust.
rt::ParticleSystem* AddBurst(rt::Object& o, const BurstLook& look, std::shared_ptr<rt::Sprite> texture, uint32_t seed) {
  auto* p = o.AddComponent<rt::ParticleSystem>();
  p->texture = std::move(texture);
  p->sortingLayer = "Effects";
  p->seed = seed;
  p->count = look.count;
  p->duration = look.duration;
  p->startLifetime = look.lifetime;
  p->speed = look.speed;
  p->spread = look.spread;
  p->gravity = look.gravity;
  p->size = look.size;
  p->colorStart = look.from;
  p->colorEnd = look.to;
  return p;
}

core::Quat FacingView(core::Vec3 parentEuler, float lean) {
  // The inverse cancels the parent's turn, leaving only the view pitch in the world: a lean of 20
  // gives 50 degrees whatever `parentEuler` is. It holds only while the parent really has that
  // rotation.
  return glm::inverse(core::EulerToQuat(parentEuler)) * core::EulerToQuat({kViewPitch - lean, 0, 0});
}

}  // namespace content
