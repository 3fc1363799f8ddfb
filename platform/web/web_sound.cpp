// OpenAL sources in a ring; a clip's samples become one 16-bit buffer the first time it plays.
#include "platform/web/web_sound.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/log.h"

namespace webfe {
namespace {
constexpr int kSources = 32;  // removals, clicks and the ending cue may overlap
}  // namespace

WebSound::~WebSound() {
  // A context exists only after a successful Start; without one there is nothing to release.
  if (!context_) return;
  // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
  // source.
  if (!sources_.empty()) alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
  for (auto& [k, b] : buffers_)
    if (b.id) alDeleteBuffers(1, &b.id);
  // A context must not be current when it is destroyed, and the device closes only after its
  // context is gone.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(static_cast<ALCdevice*>(device_));
}

// Called from the input handlers, since browsers hold audio back until the user acts. Only the
// first call tries; a refusal is final for this object.
void WebSound::Start() {
  if (tried_) return;
  tried_ = true;
  ALCdevice* dev = alcOpenDevice(nullptr);
  ALCcontext* ctx = dev ? alcCreateContext(dev, nullptr) : nullptr;
  if (!ctx || !alcMakeContextCurrent(ctx)) {
    core::Log("No sound device (Web Audio refused); the game goes on silent");
    if (ctx) alcDestroyContext(ctx);
    if (dev) alcCloseDevice(dev);
    return;
  }
  device_ = dev;
  context_ = ctx;
  sources_.resize(kSources);
  alGenSources(kSources, sources_.data());
}

unsigned WebSound::BufferFor(const std::shared_ptr<rt::AudioClip>& clip) {
  auto it = buffers_.find(clip.get());
  // The key is a bare address, which a new clip may reuse after the old one dies; the weak owner
  // tells them apart.
  if (it != buffers_.end() && it->second.owner.lock() == clip) return it->second.id;
  if (it != buffers_.end()) {
    if (it->second.id) alDeleteBuffers(1, &it->second.id);
    buffers_.erase(it);
  }
  Buffer b;
  b.owner = clip;
  const std::vector<float>& s = clip->Samples();
  // A clip without samples or a valid rate is cached with id 0, which Play skips.
  if (!s.empty() && clip->sampleRate > 0) {
    std::vector<int16_t> pcm(s.size());
    std::transform(s.begin(), s.end(), pcm.begin(),
                   [](float v) { return static_cast<int16_t>(std::clamp(v, -1.0f, 1.0f) * 32767.0f); });
    alGenBuffers(1, &b.id);
    alBufferData(b.id, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * 2), clip->sampleRate);
  }
  const unsigned id = b.id;
  buffers_[clip.get()] = std::move(b);
  return id;
}

void WebSound::Play(const rt::PlayedSound& s) {
  if (!context_ || !s.data) return;
  const unsigned buffer = BufferFor(s.data);
  if (!buffer) return;
  // The ring's next source is the one that started longest ago.
  const ALuint src = sources_[next_];
  // After index 31 the ring returns to 0, so a 33rd clip cuts off the first if it still rings.
  next_ = (next_ + 1) % sources_.size();
  // A source must be stopped before its buffer can be changed.
  alSourceStop(src);
  alSourcei(src, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(src, AL_GAIN, std::clamp(s.volume, 0.0f, 1.0f));
  alSourcePlay(src);
}

int WebSound::Playing() const {
  int n = 0;
  // Before a successful Start the list is empty, so this returns 0 without calling OpenAL.
  for (const ALuint src : sources_) {
    ALint state = 0;
    alGetSourcei(src, AL_SOURCE_STATE, &state);
    n += state == AL_PLAYING;
  }
  return n;
}

void WebSound::StopAll() {
  if (!context_) return;
  for (const ALuint src : sources_) alSourceStop(src);
}

}  // namespace webfe
