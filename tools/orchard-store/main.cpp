// orchard-store: reads the game's records and settings, for people and tests.
#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "platform/core/log.h"
#include "platform/runtime/store.h"

int main(int argc, char** argv) {
  const std::string usage = "usage: orchard-store DATA_DIR list | orchard-store DATA_DIR get KEY";
  if (argc < 3 || (std::string(argv[2]) == "get" && argc != 4) || (std::string(argv[2]) == "list" && argc != 3) ||
      (std::string(argv[2]) != "get" && std::string(argv[2]) != "list")) {
    std::fprintf(stderr, "%s\n", usage.c_str());
    return 2;
  }
  const std::string path = std::string(argv[1]) + "/orchard.db";
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    std::fprintf(stderr, "orchard-store: no store at %s\n", path.c_str());
    return 2;
  }
  rt::SqliteStore store(path);
  if (!store.persistent()) {
    std::fprintf(stderr, "orchard-store: cannot open %s\n", path.c_str());
    return 2;
  }
  const auto entries = store.Entries();
  if (std::string(argv[2]) == "list") {
    for (const auto& [k, v] : entries) std::printf("%s %s\n", k.c_str(), v.c_str());
    return 0;
  }
  for (const auto& [k, v] : entries)
    if (k == argv[3]) {
      std::printf("%s\n", v.c_str());
      return 0;
    }
  std::printf("absent\n");
  return 1;
}
