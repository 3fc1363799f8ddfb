// Driver code pages let go with madvise(MADV_DONTNEED): Linux only, a no-op elsewhere.
#include "platform/sdl/driver_pages.h"

#include <cstdio>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace sdlfe {
namespace {
// Less than this regrown is not worth a walk of the mappings.
constexpr long kRegrowKiB = 4 * 1024;

bool IsDriverFile(const char* path) {
  return std::strstr(path, "/libLLVM") || std::strstr(path, "_dri.so") || std::strstr(path, "/libgallium");
}
}  // namespace

long ReleaseDriverPages() {
#if defined(__linux__)
  FILE* f = std::fopen("/proc/self/maps", "r");
  if (!f) return 0;
  long kib = 0;
  char line[4096];
  while (std::fgets(line, sizeof line, f)) {
    unsigned long lo = 0, hi = 0;
    char perms[8] = {};
    int pathAt = 0;
    if (std::sscanf(line, "%lx-%lx %7s %*s %*s %*s %n", &lo, &hi, perms, &pathAt) < 3 || pathAt <= 0) continue;
    // Code only: its pages are the file's own bytes. Relocated tables (r--p after
    // RELRO) hold written pages that would be lost.
    if (std::strcmp(perms, "r-xp") != 0 || !IsDriverFile(line + pathAt)) continue;
    if (madvise(reinterpret_cast<void*>(lo), hi - lo, MADV_DONTNEED) == 0) kib += static_cast<long>((hi - lo) / 1024);
  }
  std::fclose(f);
  return kib;
#else
  return 0;
#endif
}

long ResidentFileKiB() {
#if defined(__linux__)
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  long size = 0, resident = 0, shared = 0;
  const bool ok = std::fscanf(f, "%ld %ld %ld", &size, &resident, &shared) == 3;
  std::fclose(f);
  return ok ? shared * (sysconf(_SC_PAGESIZE) / 1024) : 0;
#else
  return 0;
#endif
}

void DriverPageKeeper::ReleaseNow() {
  if (!on_) return;
  ReleaseDriverPages();
  fileKiB_ = ResidentFileKiB();
}

void DriverPageKeeper::AfterFrame() {
  if (on_ && ResidentFileKiB() > fileKiB_ + kRegrowKiB) ReleaseNow();
}

}  // namespace sdlfe
