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

bool OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}
// ALSA prints a screenful of its own lines when there is no card; the one
// line of ours says it all, so its stderr is muted while the device opens.
bool OpenMixerQuietly() {
  const int saved = dup(2);
  const int null = open("/dev/null", O_WRONLY);
  if (saved >= 0 && null >= 0) dup2(null, 2);
  const bool ok = OpenMixer();
  if (saved >= 0 && null >= 0) dup2(saved, 2);
  if (null >= 0) close(null);
  if (saved >= 0) close(saved);
  return ok;
}
}  // namespace

Sound::Sound() {
  if (!OpenMixerQuietly()) {
    core::Warn(std::string("No sound device (") + SDL_GetError() + "); the game goes on silent");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // A user's SDL_AUDIODRIVER outranks the hint; the fallback must win.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!OpenMixer()) return;
  }
  open_ = true;
  channels_ = Mix_AllocateChannels(kChannels);
  int ch = 0;
  Mix_QuerySpec(&rate_, &format_, &ch);
  outChannels_ = ch;
}

Sound::~Sound() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [k, c] : chunks_)
    if (c.chunk) Mix_FreeChunk(c.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const char* Sound::driver() const {
  const char* d = open_ ? SDL_GetCurrentAudioDriver() : nullptr;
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
  if (!open_ || !s.data) return;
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
