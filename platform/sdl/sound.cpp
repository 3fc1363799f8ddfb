// Clip conversion to the device format (once per clip) and channel playback.
#include "platform/sdl/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace sdlfe {
namespace {
constexpr int kChannels = 32;  // removals, clicks and the ending cue may overlap

bool OpenDevice() { return Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0; }

bool OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (OpenDevice()) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}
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
}  // namespace

Sound::Sound() {
  if (!Quietly(OpenMixer)) {
    WarnNoDevice();
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // A user's SDL_AUDIODRIVER outranks the hint; the fallback must win.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!OpenMixer()) return;
  }
  audio_ = open_ = true;
  TakeSpec();
}

Sound::~Sound() {
  Settle();
  if (!audio_) return;
  if (open_) Mix_HaltChannel(-1);
  DropChunks();
  if (open_) Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Sound::TakeSpec() {
  channels_ = Mix_AllocateChannels(kChannels);  // a fresh device has the mixer's default
  int rate = 0, ch = 0;
  uint16_t format = 0;
  Mix_QuerySpec(&rate, &format, &ch);
  // Clips are kept converted to the device's format; another format needs them again.
  if (rate != rate_ || format != format_ || ch != outChannels_) DropChunks();
  rate_ = rate;
  format_ = format;
  outChannels_ = ch;
}

void Sound::DropChunks() {
  for (auto& [k, c] : chunks_)
    if (c.chunk) Mix_FreeChunk(c.chunk);
  chunks_.clear();
}

int Sound::playing() const { return open_ ? Mix_Playing(-1) : 0; }

bool Sound::Rest() {
  if (!open_) return true;
  if (Mix_Playing(-1) > 0) return false;
  // A paused device's thread still wakes every buffer to write silence; a closed one has none.
  // Closing waits for that thread to drain two buffers (50 ms): aside, so that input meanwhile
  // is answered at once. Nothing here touches the mixer again before Settle.
  closing_ = std::thread([] { Mix_CloseAudio(); });
  open_ = false;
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
  if (!Quietly(OpenDevice)) {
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

Mix_Chunk* Sound::ChunkFor(const std::shared_ptr<rt::AudioClip>& clip) {
  auto it = chunks_.find(clip.get());
  if (it != chunks_.end() && it->second.owner.lock() == clip) return it->second.chunk;
  if (it != chunks_.end()) {
    if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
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
      if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) {
        c.bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
        c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
      }
    }
  }
  Mix_Chunk* out = c.chunk;
  chunks_[clip.get()] = std::move(c);
  return out;
}

void Sound::Play(const rt::PlayedSound& s) {
  if (!s.data || !Wake()) return;
  Mix_Chunk* chunk = ChunkFor(s.data);
  if (!chunk) return;
  int ch = Mix_GroupAvailable(-1);
  if (ch < 0) {
    ch = Mix_GroupOldest(-1);
    if (ch >= 0) Mix_HaltChannel(ch);
  }
  if (ch < 0) return;
  // Volume first, so the clip's first samples are already at its level.
  Mix_Volume(ch, static_cast<int>(std::clamp(s.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
  Mix_PlayChannel(ch, chunk, 0);
}

void Sound::StopAll() {
  if (open_) Mix_HaltChannel(-1);
}

}  // namespace sdlfe
