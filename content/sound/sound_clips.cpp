// Each clip of the game as notes and noises: a woody click, bell chimes, earthy thumps, the mole's boing.
#include <algorithm>
#include <cmath>

#include "content/sound/sound.h"
#include "content/sound/sound_synth.h"

namespace sound {
namespace {

using synth::AddNoise;
using synth::AddTone;
using synth::Note;
using synth::Partial;
using synth::Tone;

struct ClipInfo {
  const char* name;
  float seconds;
};

const ClipInfo kClips[kClipCount] = {
    {"select", 0.09f},  {"pair", 0.85f},  {"sink", 0.5f},    {"reshuffle", 0.7f}, {"start", 1.1f},
    {"cleared", 2.2f},  {"game_over", 1.5f}, {"praise", 0.7f}, {"mole_up", 0.45f}, {"mole_down", 0.4f},
    {"no_pair", 0.45f},
};

// Bell-like partials (slightly stretched) for chimes; soft, so they stay pleasant.
const std::vector<Partial> kBell = {{1, 1, 1}, {2.0f, 0.3f, 0.6f}, {3.01f, 0.12f, 0.4f}, {4.2f, 0.05f, 0.25f}};
// Wooden bar: a strong fundamental and a quickly dying fourth partial.
const std::vector<Partial> kMarimba = {{1, 1, 1}, {4.0f, 0.25f, 0.15f}, {10.0f, 0.05f, 0.05f}};
// Warm tone for tunes: few, soft harmonics.
const std::vector<Partial> kWarm = {{1, 1, 1}, {2, 0.35f, 0.8f}, {3, 0.12f, 0.6f}};

Tone Bell(float start, float hz, float decay, float amp = 1) {
  Tone t;
  t.start = start;
  t.f0 = hz;
  t.decay = decay;
  t.length = std::min(decay * 5, 2.0f);
  t.amp = amp;
  t.partials = kBell;
  return t;
}

void Render(ClipId id, std::vector<float>& s) {
  switch (id) {
    case ClipId::Select: {
      Tone t{0, 0.085f, 1600, 900, 0.03f, 0.002f, 0.02f, 1};
      t.partials = {{1, 1, 1}, {2.0f, 0.25f, 0.5f}};
      AddTone(s, t);
      AddNoise(s, 0, 0.02f, 0.35f, 5000, 0.0005f, 0.004f, 1);
      break;
    }
    case ClipId::Pair:
      AddTone(s, Bell(0, Note(88), 0.14f));           // E6
      AddTone(s, Bell(0.09f, Note(95), 0.16f, 0.9f));  // B6
      break;
    case ClipId::Sink: {
      Tone t{0, 0.45f, 520, 160, 0.3f, 0.01f, 0.15f, 1};
      t.partials = {{1, 1, 1}, {2, 0.2f, 0.6f}};
      AddTone(s, t);
      AddNoise(s, 0.02f, 0.4f, 0.6f, 700, 0.02f, 0.1f, 2);
      break;
    }
    case ClipId::Reshuffle: {
      const int notes[6] = {72, 74, 76, 79, 81, 84};  // pentatonic run up
      for (int i = 0; i < 6; ++i) {
        Tone t{i * 0.085f, 0.16f, Note(notes[i]), 0, 0.1f, 0.002f, 0.045f, 0.8f};
        t.partials = kMarimba;
        AddTone(s, t);
      }
      AddNoise(s, 0, 0.62f, 0.5f, 1600, 0.2f, 0.25f, 3);
      break;
    }
    case ClipId::Start: {
      const int notes[4] = {72, 76, 79, 84};  // C E G C
      for (int i = 0; i < 4; ++i) {
        // The top C rings on, but dies within the clip rather than being cut off.
        Tone t{i * 0.1f, i == 3 ? 0.8f : 0.35f, Note(notes[i]), 0, 0.1f, 0.003f, i == 3 ? 0.16f : 0.15f, 1};
        t.partials = kMarimba;
        AddTone(s, t);
      }
      break;
    }
    case ClipId::Cleared: {
      const int run[4] = {79, 84, 88, 91};  // G C E G, then a C major chord
      for (int i = 0; i < 4; ++i) {
        Tone t{i * 0.12f, 0.4f, Note(run[i]), 0, 0.1f, 0.004f, 0.16f, 0.8f};
        t.partials = kMarimba;
        AddTone(s, t);
      }
      for (int n : {84, 88, 91, 96}) {
        Tone t{0.55f, 1.6f, Note(n), 0, 0.1f, 0.01f, 0.55f, 0.45f};
        t.partials = kWarm;
        t.vibratoHz = 5.5f;
        t.vibratoDepth = 0.003f;
        AddTone(s, t);
      }
      for (int i = 0; i < 5; ++i) AddTone(s, Bell(0.6f + i * 0.09f, Note(100 + (i % 2) * 3), 0.1f, 0.25f));
      break;
    }
    case ClipId::GameOver: {
      const int notes[3] = {67, 64, 60};  // G E C, falling
      for (int i = 0; i < 3; ++i) {
        Tone t{i * 0.22f, i == 2 ? 0.85f : 0.3f, Note(notes[i]), 0, 0.1f, 0.01f, i == 2 ? 0.35f : 0.12f, 1};
        if (i == 2) {
          t.f1 = Note(notes[i]) * 0.94f;
          t.glide = 0.6f;
          t.vibratoHz = 5;
          t.vibratoDepth = 0.006f;
        }
        t.partials = kWarm;
        AddTone(s, t);
      }
      break;
    }
    case ClipId::Praise:
      for (int i = 0; i < 4; ++i) AddTone(s, Bell(i * 0.07f, Note(i % 2 ? 103 : 96), 0.09f, i == 3 ? 1 : 0.7f));
      break;
    case ClipId::MoleUp: {
      Tone t{0, 0.3f, 220, 720, 0.18f, 0.005f, 0.12f, 1};
      t.partials = {{1, 1, 1}, {2, 0.25f, 0.7f}};
      t.vibratoHz = 18;
      t.vibratoDepth = 0.02f;
      AddTone(s, t);
      Tone pop{0.2f, 0.12f, 980, 1200, 0.03f, 0.002f, 0.03f, 0.6f};
      AddTone(s, pop);
      AddNoise(s, 0, 0.3f, 0.5f, 1200, 0.005f, 0.07f, 4);
      break;
    }
    case ClipId::MoleDown: {
      Tone t{0, 0.34f, 680, 170, 0.26f, 0.005f, 0.14f, 1};
      t.partials = {{1, 1, 1}, {2, 0.2f, 0.7f}};
      AddTone(s, t);
      AddNoise(s, 0.12f, 0.26f, 0.55f, 900, 0.01f, 0.08f, 5);
      break;
    }
    case ClipId::NoPair: {
      // A soft falling "uh-uh": two low warm notes, the second sagging, nothing sharp,
      // so a wrong tap is told apart from a pair without scolding.
      const int notes[2] = {62, 57};  // D4, A3
      for (int i = 0; i < 2; ++i) {
        Tone t{i * 0.13f, 0.3f, Note(notes[i]), i == 1 ? Note(notes[i]) * 0.97f : 0, 0.15f, 0.012f, 0.075f, 1};
        t.partials = kWarm;
        AddTone(s, t);
      }
      break;
    }
  }
}

}  // namespace

const char* ClipName(ClipId id) { return kClips[static_cast<int>(id)].name; }

float ClipLength(ClipId id) { return kClips[static_cast<int>(id)].seconds; }

std::vector<float> MakeClip(ClipId id) {
  std::vector<float> s = synth::Silence(ClipLength(id));
  Render(id, s);
  synth::Level(s);
  return s;
}

float Peak(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::fabs(v));
  return p;
}

namespace {

// Mean square of each 20 ms window, the last one ending at the clip's end.
std::vector<double> WindowEnergies(const std::vector<float>& s) {
  const size_t win = kSampleRate / 50;
  std::vector<double> energy;
  for (size_t i = 0; i < s.size(); i += win) {
    double e = 0;
    const size_t end = std::min(s.size(), i + win);
    const size_t begin = end - std::min(win, end);  // the last window is a full one, not a scrap
    for (size_t k = begin; k < end; ++k) e += static_cast<double>(s[k]) * s[k];
    energy.push_back(e / std::max<size_t>(end - begin, 1));
  }
  return energy;
}

}  // namespace

float EndingDrop(const std::vector<float>& s) {
  const std::vector<double> energy = WindowEnergies(s);
  if (energy.empty()) return 0;
  const double top = *std::max_element(energy.begin(), energy.end());
  if (top <= 0) return 0;
  return static_cast<float>(10 * std::log10(top / std::max(energy.back(), top * 1e-12)));
}

float ShareAbove(const std::vector<float>& s, float hz) {
  const float a = std::exp(-6.2831853f * hz / kSampleRate);
  float x0 = 0, h1 = 0, h1prev = 0, h2 = 0;
  double high = 0, all = 0;
  for (float x : s) {
    h1 = a * (h1 + x - x0);
    h2 = a * (h2 + h1 - h1prev);
    x0 = x, h1prev = h1;
    high += static_cast<double>(h2) * h2, all += static_cast<double>(x) * x;
  }
  return all > 0 ? static_cast<float>(high / all) : 0.0f;
}

float Loudness(const std::vector<float>& s) {
  const std::vector<double> energy = WindowEnergies(s);
  if (energy.empty()) return 0;
  const double top = *std::max_element(energy.begin(), energy.end());
  double sum = 0;
  int n = 0;
  for (double e : energy)
    if (e >= top * 0.01) sum += e, ++n;  // within 20 dB
  return n ? static_cast<float>(std::sqrt(sum / n)) : 0.0f;
}

}  // namespace sound
