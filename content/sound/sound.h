// The game's synthesized clips: short, enveloped, and levelled so none clips or drowns the others.
#pragma once
#include <vector>

namespace sound {

inline constexpr int kSampleRate = 44100;

enum class ClipId { Select, Pair, Sink, Reshuffle, Start, Cleared, GameOver, Praise, MoleUp, MoleDown, NoPair };
inline constexpr int kClipCount = 11;

// Short lower-case name, also the WAV file name ("select", "mole_up").
const char* ClipName(ClipId id);
// Seconds; MakeClip returns exactly round(seconds * kSampleRate) samples.
float ClipLength(ClipId id);
// Mono samples at kSampleRate, peak at most kPeakLimit.
std::vector<float> MakeClip(ClipId id);

inline constexpr float kPeakLimit = 0.8f;
// Loudness every clip is brought to, unless its peak limit stops it first.
inline constexpr float kTargetLoudness = 0.16f;

// RMS over the clip's sounding part: 20 ms windows within 20 dB of its loudest window.
float Loudness(const std::vector<float>& samples);
float Peak(const std::vector<float>& samples);
// How far (dB) the clip's last 20 ms lie below its loudest 20 ms; large when it has died away.
float EndingDrop(const std::vector<float>& samples);
// Share of the clip's energy above `hz` (a two-pole high-pass), to hear hiss by numbers.
float ShareAbove(const std::vector<float>& samples, float hz);

}  // namespace sound
