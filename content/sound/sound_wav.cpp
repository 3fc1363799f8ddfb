// WAV encoding and decoding: a RIFF header, a "fmt " chunk and a "data" chunk of little-endian shorts.
#include "content/sound/sound_wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sound {
namespace {

// Samples become bytes and back through Put and Get, which move integers lowest byte first
// whatever the machine's own order. The encoder writes a fixed 44-byte header followed by the
// samples. The decoder instead walks the chunks, so a file with extra chunks before its data can
// still be read.
void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t Get(const std::vector<uint8_t>& in, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(in[at + i]) << (8 * i);
  return v;
}

}  // namespace

std::vector<uint8_t> EncodeWav16(const std::vector<float>& samples, int rate) {
  std::vector<uint8_t> out;
  const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The size counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data
  // chunk's header, then the samples.
  Put(out, 36 + data, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, 1, 2);  // mono
  Put(out, static_cast<uint32_t>(rate), 4);
  Put(out, static_cast<uint32_t>(rate * 2), 4);
  Put(out, 2, 2);
  Put(out, 16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  Put(out, data, 4);
  for (float v : samples) {
    // Scaling by 32767 both ways brings -1 and 1 back exactly; -32768 is not written.
    const int q = static_cast<int>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
    Put(out, static_cast<uint16_t>(static_cast<int16_t>(q)), 2);
  }
  return out;
}

bool DecodeWav16(const std::vector<uint8_t>& in, std::vector<float>* samples, int* rate) {
  if (in.size() < 12 || std::memcmp(in.data(), "RIFF", 4) != 0 || std::memcmp(in.data() + 8, "WAVE", 4) != 0)
    return false;
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= in.size();) {
    const uint32_t size = Get(in, at + 4, 4);
    if (at + 8 + size > in.size()) return false;
    if (std::memcmp(in.data() + at, "fmt ", 4) == 0 && size >= 16) {
      if (Get(in, at + 8, 2) != 1 || Get(in, at + 10, 2) != 1 || Get(in, at + 22, 2) != 16) return false;
      *rate = static_cast<int>(Get(in, at + 12, 4));
      // A data chunk met before the format is skipped like an unknown one.
      haveFormat = true;
    } else if (std::memcmp(in.data() + at, "data", 4) == 0 && haveFormat) {
      samples->clear();
      for (size_t i = 0; i + 1 < size; i += 2)
        samples->push_back(static_cast<int16_t>(Get(in, at + 8 + i, 2)) / 32767.0f);
      return true;
    }
    // Chunks are padded to even sizes, so one of 5 bytes advances by 14: header, body and pad.
    at += 8 + size + (size & 1);
  }
  return false;
}

}  // namespace sound
