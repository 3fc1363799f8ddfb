// One file per picture: a short header, the size, a checksum, then the RGBA rows.
#include "engine/runtime/picture_cache.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>
#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include "engine/core/log.h"

namespace rt {
namespace {
namespace fs = std::filesystem;

constexpr char kMagic[8] = {'O', 'R', 'P', 'X', '1', 0, 0, 0};
// Bounds the pixel data at 16384 * 16384 * 4 bytes, 1 GiB.
constexpr uint32_t kMaxSide = 16384;

// h can carry on from an earlier sum, which is how PixelSum adds its last bytes.
uint64_t Fnv(const void* data, size_t n, uint64_t h = 1469598103934665603ull) {
  const auto* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

// Word at a time: the check runs over every pixel on each read.
uint64_t PixelSum(const std::vector<uint8_t>& px) {
  uint64_t h = 1469598103934665603ull;
  size_t i = 0;
  for (; i + 8 <= px.size(); i += 8) {
    // memcpy reads the word without needing alignment. The word follows the machine's byte order,
    // so the sum does too.
    uint64_t w;
    std::memcpy(&w, px.data() + i, 8);
    h = (h ^ w) * 1099511628211ull;
    // Multiplying only carries bits upwards; this folds the high ones back down.
    h ^= h >> 29;
  }
  // The up to seven bytes left over go one at a time: 12 bytes are one word and then four single
  // bytes.
  return Fnv(px.data() + i, px.size() - i, h);
}

// Written to disk as it lies in memory, so changing a field or its order changes the file format.
struct Header {
  char magic[8];
  uint32_t width;
  uint32_t height;
  uint64_t sum;
};

}  // namespace

std::shared_ptr<PictureCache> PictureCache::Open(const std::string& root, const std::string& version,
                                                 const std::string& context) {
  std::error_code ec;
  const fs::path dir = fs::path(root) / ("v" + version);
  fs::create_directories(dir, ec);
  // The folder itself is checked, not the error from making it, so one that already exists will
  // do.
  if (!fs::is_directory(dir, ec)) {
    core::Log("Picture cache " + dir.string() + " cannot be made; pictures are drawn this run");
    return nullptr;
  }
  // A new version's pictures replace the old ones.
  for (const auto& e : fs::directory_iterator(root, ec)) {
    const std::string name = e.path().filename().string();
    // Removes every other folder in root whose name starts with 'v' and has more after it,
    // whatever it holds, so root must belong to the cache alone.
    if (e.is_directory(ec) && name.size() > 1 && name[0] == 'v' && e.path() != dir) fs::remove_all(e.path(), ec);
  }
  auto c = std::make_shared<PictureCache>();
  c->folder_ = dir.string();
  c->context_ = context;
  return c;
}

std::string PictureCache::FileFor(const std::string& key) const {
  // The context is part of the hash, so the same key in two languages gets two files in one
  // folder.
  const std::string id = context_ + '\n' + key;
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.px", static_cast<unsigned long long>(Fnv(id.data(), id.size())));
  return (fs::path(folder_) / name).string();
}

namespace {
// The header, and whether it and the file's length agree.
bool ReadHeader(std::ifstream& in, const std::string& file, Header* h) {
  in.read(reinterpret_cast<char*>(h), sizeof *h);
  std::error_code ec;
  const auto length = fs::file_size(file, ec);
  // A short read leaves the stream failed, so a file smaller than the header is refused here.
  const bool headerOk = in && std::memcmp(h->magic, kMagic, sizeof kMagic) == 0 && h->width > 0 &&
                        h->height > 0 && h->width <= kMaxSide && h->height <= kMaxSide;
  // The 64-bit product cannot overflow. A 2 by 3 picture needs the header plus 24 bytes, and a
  // file cut short or grown longer is refused.
  return headerOk && !ec && length == sizeof *h + uint64_t(h->width) * h->height * 4;
}
}  // namespace

bool PictureCache::Peek(const std::string& key, int* width, int* height) const {
  const std::string file = FileFor(key);
  std::ifstream in(file, std::ios::binary);
  Header h{};
  if (!in || !ReadHeader(in, file, &h)) return false;
  *width = int(h.width), *height = int(h.height);
  return true;
}

bool PictureCache::Load(const std::string& key, Image* out) const {
  const std::string file = FileFor(key);
  std::ifstream in(file, std::ios::binary);
  // A missing picture is the normal first run, so it is not logged.
  if (!in) return false;
  Header h{};
  bool ok = ReadHeader(in, file, &h);
  const uint64_t bytes = ok ? uint64_t(h.width) * h.height * 4 : 0;
  Image img;
  if (ok) {
    img.width = int(h.width);
    img.height = int(h.height);
    // Allocated only once the header agrees with the file's real length, so a damaged size cannot
    // ask for a huge buffer. *out is written only after the checksum matches.
    img.rgba.resize(bytes);
    in.read(reinterpret_cast<char*>(img.rgba.data()), std::streamsize(bytes));
    ok = bool(in) && PixelSum(img.rgba) == h.sum;
  }
  if (!ok) {
    core::Log("Picture cache file " + file + " is damaged; drawing " + key + " again");
    return false;
  }
  *out = std::move(img);
  return true;
}

void PictureCache::Save(const std::string& key, const Image& img) const {
  // Load relies on four bytes per pixel, so an image whose buffer does not fit its size is not
  // stored.
  if (img.empty() || img.rgba.size() != size_t(img.width) * img.height * 4) return;
  const std::string file = FileFor(key);
  // The process id keeps two running games from writing the same part file.
  const std::string part = file + ".part" + std::to_string(::getpid());
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.width = uint32_t(img.width);
  h.height = uint32_t(img.height);
  h.sum = PixelSum(img.rgba);
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    out.write(reinterpret_cast<const char*>(img.rgba.data()), std::streamsize(img.rgba.size()));
    // Pushes out buffered bytes so that a full disk shows in the test below. The block then closes
    // the stream before the rename.
    out.flush();
    if (!out) {
      std::error_code ec;
      fs::remove(part, ec);
      return;
    }
  }
  std::error_code ec;
  // Replaces an older file in one step, as both names are in the same folder. On failure the part
  // file is dropped and the picture is simply not cached.
  fs::rename(part, file, ec);
  if (ec) fs::remove(part, ec);
}

std::string DefaultCacheDir() {
  // A variable set to an empty string counts as unset.
  if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x) return std::string(x) + "/orchard";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/orchard";
  return "";
}

std::string BuildFile() {
#ifndef __EMSCRIPTEN__
  // The window's game is a module the `orchard` program opens: its code, not the program, is
  // the build that drew the pictures.
  Dl_info info{};
  // Looks up which loaded file holds this very function. A name without a slash is no usable path,
  // so the program's own link is read instead.
  if (dladdr(reinterpret_cast<void*>(&BuildFile), &info) && info.dli_fname && std::strchr(info.dli_fname, '/'))
    return info.dli_fname;
#endif
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.string();
}

std::string PictureCacheVersion(const std::string& version, const std::string& build) {
  std::error_code ec;
  const auto size = fs::file_size(build, ec);
  // Without a readable build file, as when BuildFile() gives an empty string, the plain version
  // has to do.
  if (ec) return version;
  const auto stamp = fs::last_write_time(build, ec).time_since_epoch().count();
  if (ec) return version;
  const std::string id = std::to_string(static_cast<unsigned long long>(size)) + ":" +
                         std::to_string(static_cast<long long>(stamp));
  char hex[24];
  // Masked to 32 bits, so the suffix is always eight hex digits.
  std::snprintf(hex, sizeof hex, "%08llx", static_cast<unsigned long long>(Fnv(id.data(), id.size()) & 0xffffffffu));
  return version + "-" + hex;
}

}  // namespace rt
