// 16-bit mono WAV files of the clips, written for listening and read back for measuring.
#pragma once
#include <cstdint>
#include <vector>

namespace sound {

// PCM 16-bit mono; samples are clamped to -1..1.
std::vector<uint8_t> EncodeWav16(const std::vector<float>& samples, int sampleRate);
// Samples of a PCM 16-bit mono file; false when it is not one.
bool DecodeWav16(const std::vector<uint8_t>& bytes, std::vector<float>* samples, int* sampleRate);

}  // namespace sound
