// orchard: opens the game's module (orchard-game.so) with its libraries kept to itself, and runs it.
// The GL driver the game loads later (Mesa's with LLVM: some 20,000 symbols) looks each symbol up
// in the libraries loaded with the program before its own; kept out of that list, SDL's sixty
// libraries no longer stand in front of every lookup (about 20 ms of the first frame here).
#include <dlfcn.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

namespace {
constexpr char kModule[] = "orchard-game.so";

// The folder this program is in, with its slash; false when it cannot be told.
bool OwnFolder(char* out, size_t room) {
  const ssize_t n = readlink("/proc/self/exe", out, room - 1);
  if (n <= 0) return false;
  out[n] = '\0';
  char* slash = strrchr(out, '/');
  if (!slash) return false;
  slash[1] = '\0';
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  char folder[PATH_MAX];
  if (!OwnFolder(folder, sizeof folder)) {
    fprintf(stderr, "orchard: cannot tell where this program is, so its module %s is not found\n", kModule);
    return 1;
  }
  // Beside the program in a build, in the library folder once installed.
  const char* const places[] = {"", ORCHARD_MODULE_FROM_BIN "/"};
  for (const char* place : places) {
    char path[PATH_MAX * 2];
    snprintf(path, sizeof path, "%s%s%s", folder, place, kModule);
    if (access(path, F_OK) != 0) continue;
    void* module = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      fprintf(stderr, "orchard: cannot load %s: %s\n", path, dlerror());
      return 1;
    }
    using Main = int (*)(int, char**);
    const auto run = reinterpret_cast<Main>(dlsym(module, "OrchardMain"));
    if (!run) {
      fprintf(stderr, "orchard: %s is not the game's module\n", path);
      return 1;
    }
    return run(argc, argv);
  }
  fprintf(stderr, "orchard: the game's module %s is missing (looked beside this program and in %s)\n", kModule,
          ORCHARD_MODULE_FROM_BIN);
  return 1;
}
