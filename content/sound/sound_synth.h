// Building blocks of the clips: gliding tones with partials, filtered noise, levelling.
#pragma once
#include <cstdint>
#include <vector>

namespace sound::synth {

struct Partial {
  float ratio = 1;       // of the fundamental
  float amp = 1;
  float decayScale = 1;  // higher partials die sooner below 1
};

struct Tone {
  float start = 0;     // seconds into the clip
  float length = 0.3f; // seconds until it is faded out
  float f0 = 440;      // Hz at the start
  float f1 = 0;        // Hz at the end of the glide; 0: no glide
  float glide = 0.1f;  // seconds the glide takes (exponential in pitch)
  float attack = 0.004f;
  float decay = 0.2f;  // exponential time constant, seconds
  float amp = 1;
  float vibratoHz = 0, vibratoDepth = 0;  // depth as a share of the pitch
  std::vector<Partial> partials{{1, 1, 1}};
};

// Hz of a MIDI note number (69 = A4 = 440 Hz).
float Note(int midi);
std::vector<float> Silence(float seconds);
void AddTone(std::vector<float>& out, const Tone& t);
// Low-passed noise (two poles at `cutoffHz`), for earth, swishes and the attack of clicks.
void AddNoise(std::vector<float>& out, float start, float length, float amp, float cutoffHz, float attack, float decay,
              uint32_t seed);
// Fades the ends, then scales to the target loudness within the peak limit.
void Level(std::vector<float>& s);

}  // namespace sound::synth
