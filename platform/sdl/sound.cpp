// Clip conversion to the device format (once per clip) and the device's opening, resting and closing.
#include "platform/sdl/sound.h"

#include <SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace sdlfe {
namespace {
constexpr int kChannels = 32;  // removals, clicks and the ending cue may overlap

void WarnNoDevice() {
  core::Warn(std::string("No sound device (") + SDL_GetError() + "); the game goes on silent");
}

// ALSA prints a screenful of its own lines when there is no card; the one
// line of ours says it all, so its stderr is muted while the device opens.
template <class F>
bool Quietly(F open) {
  const int saved = dup(2);
  const int null = ::open("/dev/null", O_WRONLY);
  if (saved >= 0 && null >= 0) dup2(null, 2);
  const bool ok = open();
  if (saved >= 0 && null >= 0) dup2(saved, 2);
  if (null >= 0) close(null);
  if (saved >= 0) close(saved);
  return ok;
}

// Holds the device's lock: the audio thread mixes only between calls.
class Locked {
 public:
  explicit Locked(uint32_t device) : device_(device) {
    if (device_) SDL_LockAudioDevice(device_);
  }
  ~Locked() {
    if (device_) SDL_UnlockAudioDevice(device_);
  }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

 private:
  uint32_t device_;
};
}  // namespace

Sound::Sound() : mixer_(kChannels) {
  auto openAll = [this] {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (OpenDevice()) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  };
  if (!Quietly(openAll)) {
    WarnNoDevice();
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // A user's SDL_AUDIODRIVER outranks the hint; the fallback must win.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!openAll()) return;
  }
  audio_ = open_ = true;
  TakeSpec();
}

Sound::~Sound() {
  Settle();
  if (!audio_) return;
  if (left_) return;  // the process's end takes the device and the clips
  CloseDevice();
  DropChunks();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Sound::LeaveToExit() {
  if (!open_) return;
  // Paused, the thread writes silence and no longer reads the mixer or the clips.
  SDL_PauseAudioDevice(device_, 1);
  left_ = true;
}

bool Sound::OpenDevice() {
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = Fill;
  want.userdata = this;
  // The device's rate and channel count are taken as they come: clips are converted to them.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device_ == 0) return false;
  rateGot_ = have.freq;
  formatGot_ = have.format;
  channelsGot_ = have.channels;
  silence_ = have.silence;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void Sound::CloseDevice() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);  // waits for the thread, so nothing mixes after this
  device_ = 0;
  mixer_.HaltAll();
  open_ = false;
}

void Sound::Fill(void* self, uint8_t* out, int len) {
  auto* s = static_cast<Sound*>(self);
  s->mixer_.Fill(out, len, s->format_, s->silence_);
}

void Sound::TakeSpec() {
  channels_ = mixer_.channels();
  // Clips are kept converted to the device's format; another format needs them again.
  if (rateGot_ != rate_ || formatGot_ != format_ || channelsGot_ != outChannels_) {
    Locked lock(device_);
    mixer_.HaltAll();
    DropChunks();
    rate_ = rateGot_;
    format_ = formatGot_;
    outChannels_ = channelsGot_;
  }
}

void Sound::DropChunks() { chunks_.clear(); }

int Sound::playing() const {
  if (!open_) return 0;
  Locked lock(device_);
  return mixer_.playing();
}

bool Sound::Rest() {
  if (!open_) return true;
  if (playing() > 0) return false;
  // A paused device's thread still wakes every buffer to write silence; a closed one has none.
  // Closing waits for that thread to drain two buffers (50 ms): aside, so that input meanwhile
  // is answered at once. Nothing here touches the mixer again before Settle.
  const uint32_t device = device_;
  device_ = 0;
  open_ = false;
  closing_ = std::thread([device] { SDL_CloseAudioDevice(device); });
  resting_ = true;
  return true;
}

void Sound::Settle() {
  if (closing_.joinable()) closing_.join();
}

bool Sound::Wake() {
  if (!resting_) return open_;
  resting_ = false;
  Settle();
  if (!Quietly([this] { return OpenDevice(); })) {
    WarnNoDevice();
    return false;
  }
  open_ = true;
  TakeSpec();
  return true;
}

const char* Sound::driver() const {
  const char* d = audio_ ? SDL_GetCurrentAudioDriver() : nullptr;
  return d ? d : "none";
}

const std::vector<uint8_t>* Sound::ChunkFor(const std::shared_ptr<rt::AudioClip>& clip) {
  auto it = chunks_.find(clip.get());
  if (it != chunks_.end() && it->second.owner.lock() == clip) return it->second.bytes.empty() ? nullptr : &it->second.bytes;
  if (it != chunks_.end()) {
    // A freed clip's address came back for another one: what still rings of the old one stops.
    Locked lock(device_);
    mixer_.Forget(&it->second.bytes);
    chunks_.erase(it);
  }
  Converted c;
  c.owner = clip;
  const std::vector<float>& s = clip->Samples();
  if (!s.empty() && clip->sampleRate > 0) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip->sampleRate, format_, static_cast<Uint8>(outChannels_),
                          rate_) >= 0) {
      cvt.len = static_cast<int>(s.size() * sizeof(float));
      c.bytes.resize(static_cast<size_t>(cvt.len) * std::max(1, cvt.len_mult));
      std::memcpy(c.bytes.data(), s.data(), static_cast<size_t>(cvt.len));
      cvt.buf = c.bytes.data();
      if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) c.bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
      else c.bytes.clear();
    } else {
      c.bytes.clear();
    }
  }
  auto& kept = chunks_[clip.get()] = std::move(c);
  return kept.bytes.empty() ? nullptr : &kept.bytes;
}

void Sound::Play(const rt::PlayedSound& s) {
  if (!s.data || !Wake()) return;
  const std::vector<uint8_t>* bytes = ChunkFor(s.data);
  if (!bytes) return;
  Locked lock(device_);
  mixer_.Play(bytes, static_cast<int>(std::clamp(s.volume, 0.0f, 1.0f) * Mixer::kFullVolume + 0.5f));
}

void Sound::StopAll() {
  if (!open_) return;
  Locked lock(device_);
  mixer_.HaltAll();
}

}  // namespace sdlfe
