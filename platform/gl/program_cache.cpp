// One file per program: a header, the driver and sources it was made from, then the driver's binary.
#include "platform/gl/program_cache.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

#include "engine/core/log.h"

namespace sdlfe {
namespace {
namespace fs = std::filesystem;

constexpr char kMagic[8] = {'O', 'R', 'G', 'P', '1', 0, 0, 0};
// Mesa's programs are a few kB; anything near this is not one of ours.
constexpr uint64_t kLargest = 16u << 20;

struct Header {
  char magic[8];
  uint32_t format;
  uint32_t idBytes;
  uint64_t bytes;
  uint64_t sum;
};

uint64_t Fnv(const void* data, size_t n, uint64_t h = 1469598103934665603ull) {
  const auto* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

// What a file must have been made from: the driver, then the sources.
std::string Identity(const std::string& driver, const std::string& sources) {
  return driver + '\0' + sources;
}
}  // namespace

ProgramCache::ProgramCache(std::string folder, std::string driver)
    : folder_(std::move(folder)), driver_(std::move(driver)) {}

std::string ProgramCache::FileFor(const std::string& sources) const {
  const std::string id = Identity(driver_, sources);
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.glp", static_cast<unsigned long long>(Fnv(id.data(), id.size())));
  return (fs::path(folder_) / name).string();
}

std::optional<ProgramBinary> ProgramCache::Load(const std::string& sources) const {
  const std::string file = FileFor(sources);
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::error_code ec;
  const uint64_t length = fs::file_size(file, ec);
  if (ec || length > kLargest) return std::nullopt;
  std::vector<char> all(length);
  in.read(all.data(), static_cast<std::streamsize>(length));
  const std::string id = Identity(driver_, sources);
  Header h{};
  bool whole = in && length >= sizeof h;
  if (whole) {
    std::memcpy(&h, all.data(), sizeof h);
    // Taken apart from the length, so that no sizes can add up to it by wrapping around.
    const uint64_t rest = length - sizeof h;
    whole = std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 && h.idBytes <= rest && h.bytes > 0 &&
            h.bytes == rest - h.idBytes;
  }
  if (whole) {
    const char* idAt = all.data() + sizeof h;
    whole = Fnv(idAt, length - sizeof h) == h.sum;
    // Whole, but of other sources or another driver (names can meet): not ours to use.
    if (whole && (h.idBytes != id.size() || std::memcmp(idAt, id.data(), id.size()) != 0)) return std::nullopt;
  }
  if (!whole) {
    core::Log("Shader cache file " + file + " is damaged; building its program again");
    return std::nullopt;
  }
  ProgramBinary b;
  b.format = h.format;
  const char* at = all.data() + sizeof h + h.idBytes;
  b.bytes.assign(at, at + h.bytes);
  return b;
}

void ProgramCache::Save(const std::string& sources, const ProgramBinary& binary) const {
  if (binary.bytes.empty() || binary.bytes.size() > kLargest) return;
  const std::string id = Identity(driver_, sources);
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.format = binary.format;
  h.idBytes = static_cast<uint32_t>(id.size());
  h.bytes = binary.bytes.size();
  h.sum = Fnv(binary.bytes.data(), binary.bytes.size(), Fnv(id.data(), id.size()));
  const std::string file = FileFor(sources);
  const std::string part = file + ".part" + std::to_string(::getpid());
  std::error_code ec;
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    out.write(id.data(), static_cast<std::streamsize>(id.size()));
    out.write(reinterpret_cast<const char*>(binary.bytes.data()), static_cast<std::streamsize>(binary.bytes.size()));
    out.flush();
    if (!out) {
      fs::remove(part, ec);
      return;
    }
  }
  fs::rename(part, file, ec);
  if (ec) fs::remove(part, ec);
}

}  // namespace sdlfe
