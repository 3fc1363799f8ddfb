// PNG encoding: chunks with CRC, image rows filtered "none", compressed by zlib or stored.
#include "png_file.h"

#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <vector>

#ifdef ORCHARD_ART_ZLIB
#include <zlib.h>
#endif

namespace artfile {
namespace {

// Builds a whole PNG in memory and then writes it to disk in one call. WritePng puts a filter byte
// before each row, has Deflate turn the rows into a zlib stream, and wraps header, pixels and end
// mark with Chunk, which adds length and checksum through Put32 and Crc. Deflate falls back to
// stored blocks when zlib is not built in or compress2 fails.
uint32_t Crc(const uint8_t* p, size_t n, uint32_t crc = 0) {
  static uint32_t table[256];
  static bool ready = false;
  if (!ready) {
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[i] = c;
    }
    ready = true;
  }
  // Inverted on the way in and out, so a result can be passed back as crc to continue over more
  // bytes, and 0 starts afresh.
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) crc = table[(crc ^ p[i]) & 255] ^ (crc >> 8);
  return ~crc;
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// The length counts the data alone, while the checksum covers type and data: an empty IEND has
// length 0 and a CRC over its four letters.
void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  Put32(out, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  Put32(out, Crc(body.data(), body.size()));
}

std::vector<uint8_t> Deflate(const std::vector<uint8_t>& raw) {
#ifdef ORCHARD_ART_ZLIB
  uLongf n = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(n);
  if (compress2(packed.data(), &n, raw.data(), static_cast<uLong>(raw.size()), 9) == Z_OK) {
    packed.resize(n);
    return packed;
  }
#endif
  // A zlib stream of stored blocks: larger files, no dependency.
  std::vector<uint8_t> out = {0x78, 0x01};
  size_t pos = 0;
  // The body runs at least once, so empty input still gets a final block. A block's length has 16
  // bits, so 70000 bytes become blocks of 65535 and 4465, and only the last is marked 1.
  do {
    const size_t len = std::min<size_t>(65535, raw.size() - pos);
    out.push_back(pos + len == raw.size() ? 1 : 0);
    out.push_back(len & 255);
    out.push_back(len >> 8);
    out.push_back(~len & 255);
    out.push_back((~len >> 8) & 255);
    out.insert(out.end(), raw.begin() + pos, raw.begin() + pos + len);
    pos += len;
  } while (pos < raw.size());
  // Adler-32 over the uncompressed bytes, which ends a zlib stream.
  uint32_t a = 1, b = 0;
  for (uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  Put32(out, (b << 16) | a);
  return out;
}

}  // namespace

bool WritePng(const std::string& path, const rt::Image& img) {
  if (img.empty()) return false;
  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(img.width * 4 + 1) * img.height);
  for (int y = 0; y < img.height; ++y) {
    raw.push_back(0);
    const uint8_t* row = &img.rgba[static_cast<size_t>(y) * img.width * 4];
    raw.insert(raw.end(), row, row + img.width * 4);
  }
  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  Put32(ihdr, static_cast<uint32_t>(img.width));
  Put32(ihdr, static_cast<uint32_t>(img.height));
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
  Chunk(file, "IHDR", ihdr);
  Chunk(file, "IDAT", Deflate(raw));
  Chunk(file, "IEND", {});
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
  // fclose comes first so that the file is closed even after a short write, and a failure to flush
  // counts too.
  return std::fclose(f) == 0 && ok;
}

}  // namespace artfile
