// One-shot clips on a fixed set of channels, added into the device buffer by SDL's own mixing.
#include "platform/sdl/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace sdlfe {

void Mixer::Play(const std::vector<uint8_t>* bytes, int volume) {
  if (!bytes || bytes->empty() || voices_.empty()) return;
  auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.bytes; });
  // With no free channel, the voice with the lowest start number is cut off for the new clip;
  // plays_ grows on each start, so lowest means oldest.
  if (free == voices_.end())
    free = std::min_element(voices_.begin(), voices_.end(),
                            [](const Voice& a, const Voice& b) { return a.started < b.started; });
  *free = {bytes, 0, std::clamp(volume, 0, kFullVolume), ++plays_};
}

void Mixer::HaltAll() {
  for (Voice& v : voices_) v = {};
}

void Mixer::Forget(const std::vector<uint8_t>* bytes) {
  for (Voice& v : voices_)
    if (v.bytes == bytes) v = {};
}

int Mixer::playing() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.bytes; }));
}

void Mixer::Fill(uint8_t* out, int len, uint16_t format, uint8_t silence) {
  // The mixing call adds to what the buffer already holds, so it must start as silence.
  std::memset(out, silence, static_cast<size_t>(std::max(len, 0)));
  for (Voice& v : voices_) {
    if (!v.bytes) continue;
    // v.at stays below the clip's size, because Play refuses empty clips and finished voices are
    // cleared below; so the subtraction cannot wrap.
    const size_t n = std::min(static_cast<size_t>(std::max(len, 0)), v.bytes->size() - v.at);
    SDL_MixAudioFormat(out, v.bytes->data() + v.at, format, static_cast<Uint32>(n), v.volume);
    v.at += n;
    if (v.at >= v.bytes->size()) v = {};
  }
}

}  // namespace sdlfe
