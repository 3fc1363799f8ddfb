/*
 * Holds the few render and sound methods that need more than plain data: sprite size, clip
 * playback and passing sounds to the runtime.
 */
#include "engine/runtime/render.h"

#include "engine/runtime/runtime.h"

namespace rt {

Vec2 SpriteRenderer::drawSize() const {
  if (size.x > 0 && size.y > 0) return size;
  return sprite ? sprite->worldSize : Vec2(1, 1);
}

void Animator::SetTrigger(const std::string& name) {
  // An unknown trigger leaves the current clip running.
  if (!clips.count(name)) return;
  playing_ = name;
  time_ = 0;
  // Poses the first frame at once.
  Advance(0);
}

void Animator::Advance(float dt) {
  if (playing_.empty()) return;
  const Clip& c = clips[playing_];
  time_ += dt;
  // Clamped so the last pose is exact: length 1, time 0.9 and dt 0.2 pose at 1, then playing_ is
  // cleared.
  const float t = time_ < c.length ? time_ : c.length;
  if (c.pose) c.pose(*gameObject(), t);
  if (time_ >= c.length) playing_.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
  runtime().RecordSound(clip, volume);
}

}  // namespace rt
