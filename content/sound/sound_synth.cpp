// Oscillators, envelopes, noise and levelling for the synthesized clips.
#include "content/sound/sound_synth.h"

#include <algorithm>
#include <cmath>

#include "content/sound/sound.h"

namespace sound::synth {
namespace {

// Clips are mixed in a single buffer: Silence sizes it, AddTone and AddNoise add onto what it
// already holds, and Level finishes the sum. Both generators count time from their own start and
// drop samples past the buffer's end, so neither can lengthen a clip. Level belongs last, because
// its fades and its single gain apply to the whole mix.
constexpr float kTwoPi = 6.2831853f;
constexpr float kEdgeFade = 0.004f;  // seconds; long enough that no end clicks

}  // namespace

float Note(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

std::vector<float> Silence(float seconds) { return std::vector<float>(static_cast<size_t>(std::lround(seconds * kSampleRate)), 0.0f); }

void AddTone(std::vector<float>& out, const Tone& t) {
  const int first = static_cast<int>(t.start * kSampleRate);
  const int n = static_cast<int>(t.length * kSampleRate);
  std::vector<double> phase(t.partials.size(), 0.0);
  // Tones under 0.1 s get a shorter release, so that it takes at most 30% of them: a 0.085 s tone
  // fades over 0.0255 s.
  const float release = std::min(0.03f, t.length * 0.3f);
  for (int i = 0; i < n && first + i < static_cast<int>(out.size()); ++i) {
    const float time = static_cast<float>(i) / kSampleRate;
    float f = t.f0;
    // Equal times give equal pitch ratios: gliding 520 to 160 Hz in 0.3 s passes 288 Hz at 0.15 s.
    // Afterwards the exponent stays at 1 and the pitch holds at f1.
    if (t.f1 > 0) f = t.f0 * std::pow(t.f1 / t.f0, std::min(time / std::max(t.glide, 1e-4f), 1.0f));
    if (t.vibratoDepth > 0) f *= 1 + t.vibratoDepth * std::sin(kTwoPi * t.vibratoHz * time);
    const float attack = std::min(time / std::max(t.attack, 1e-4f), 1.0f);
    const float tail = std::min((t.length - time) / release, 1.0f);
    float v = 0;
    for (size_t k = 0; k < t.partials.size(); ++k) {
      const Partial& p = t.partials[k];
      // Summing phase steps keeps the wave continuous while f moves; sin(2 pi f time) would jump.
      // A partial skipped below still advances, so it comes back in step.
      phase[k] += static_cast<double>(kTwoPi) * f * p.ratio / kSampleRate;
      if (f * p.ratio > kSampleRate * 0.45f) continue;  // keep clear of aliasing
      v += p.amp * std::exp(-time / (t.decay * p.decayScale)) * static_cast<float>(std::sin(phase[k]));
    }
    out[first + i] += t.amp * attack * tail * v;
  }
}

void AddNoise(std::vector<float>& out, float start, float length, float amp, float cutoffHz, float attack, float decay,
              uint32_t seed) {
  const int first = static_cast<int>(start * kSampleRate);
  const int n = static_cast<int>(length * kSampleRate);
  const float k = 1 - std::exp(-kTwoPi * cutoffHz / kSampleRate);
  // Two poles, not one: a single pole leaves enough above the cutoff to hiss.
  float y = 0, y0 = 0;
  uint32_t s = seed * 747796405u + 2891336453u;
  for (int i = 0; i < n && first + i < static_cast<int>(out.size()); ++i) {
    s = s * 1664525u + 1013904223u;
    // The top 24 bits map to -1 up to just below 1.
    const float white = (s >> 8) / 8388608.0f - 1.0f;
    y0 += k * (white - y0);
    y += k * (y0 - y);
    const float time = static_cast<float>(i) / kSampleRate;
    const float env = std::min(time / std::max(attack, 1e-4f), 1.0f) * std::exp(-time / decay) *
                      std::min((length - time) / 0.01f, 1.0f);
    out[first + i] += amp * env * y;
  }
}

void Level(std::vector<float>& s) {
  const size_t fade = static_cast<size_t>(kEdgeFade * kSampleRate);
  for (size_t i = 0; i < fade && i < s.size(); ++i) {
    const float g = static_cast<float>(i) / fade;
    s[i] *= g;
    s[s.size() - 1 - i] *= g;
  }
  const float loud = Loudness(s), peak = Peak(s);
  if (loud <= 0 || peak <= 0) return;
  // The smaller gain wins. At loudness 0.08 and peak 0.5 the choices are 2 and 1.584, so the peak
  // stops it at 0.792.
  const float gain = std::min(kTargetLoudness / loud, kPeakLimit * 0.99f / peak);
  for (float& v : s) v *= gain;
}

}  // namespace sound::synth
