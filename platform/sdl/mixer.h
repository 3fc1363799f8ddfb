// The channels clips ring on, mixed into the device's buffer: one-shot clips at their own volume.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sdlfe {

// Not locked: the caller holds the device's lock around every call the audio thread may overlap.
class Mixer {
 public:
  static constexpr int kFullVolume = 128;
  explicit Mixer(int channels) : voices_(static_cast<size_t>(channels)) {}
  int channels() const { return static_cast<int>(voices_.size()); }
  // Starts the clip (samples already in the device's format) on a free channel, or on the one
  // that has rung longest when all are taken. The bytes must outlive its ringing: see Forget.
  void Play(const std::vector<uint8_t>* bytes, int volume);
  void HaltAll();
  // Halts every channel ringing these bytes, before they are freed.
  void Forget(const std::vector<uint8_t>* bytes);
  int playing() const;
  // Fills the device's buffer: silence, then each ringing clip added at its volume (clipped).
  void Fill(uint8_t* out, int len, uint16_t format, uint8_t silence);

 private:
  struct Voice {
    const std::vector<uint8_t>* bytes = nullptr;
    size_t at = 0;
    int volume = 0;
    uint64_t started = 0;
  };
  std::vector<Voice> voices_;
  uint64_t plays_ = 0;
};

}  // namespace sdlfe
