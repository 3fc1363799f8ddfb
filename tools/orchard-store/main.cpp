// orchard-store: reads the game's records and settings, for people and tests.
#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "engine/core/cli.h"
#include "engine/core/log.h"
#include "engine/runtime/store.h"

// Parses the command line, checks that the database file exists, opens it and reads its entries
// once, then either prints them all or searches them for one key. Results go to stdout and
// refusals to stderr, so scripts can rely on the exit status.
int main(int argc, char** argv) {
  core::CliTable app("Reads the records and settings Orchard keeps in DATA_DIR/orchard.db.", "orchard-store");
  app.VersionFlag("--version", std::string("orchard-store ") + core::Version(), "print the version and exit");
  app.HelpFlag("-h,--help", "print this help and exit");
  std::string dir, key;
  app.Option("DATA_DIR", &dir, "the game's data folder (~/.local/share/orchard)").Required();
  app.RequireCommand(1);
  core::CliTable& list = app.Command("list", "print every stored key and its value");
  core::CliTable& get = app.Command("get", "print one stored value, or 'absent' (exit 1)");
  get.Option("KEY", &key, "the key").Required();
  app.Footer("Exit status: 0 found, 1 the key is absent, 2 bad command line or no store.");
  // A negative status means carry on; zero or above is the exit code to return at once.
  if (const int status = core::ParseMain(app, argc, argv); status >= 0) return status;
  const std::string path = dir + "/orchard.db";
  struct stat st {};
  // Checked before the store is constructed, so a mistyped folder ends here with 2.
  if (stat(path.c_str(), &st) != 0) {
    std::fprintf(stderr, "orchard-store: no store at %s\n", path.c_str());
    return 2;
  }
  rt::SqliteStore store(path);
  // A busy or read-only store is still listed; only one that reads nothing is refused.
  if (store.mode() == rt::SqliteStore::Mode::MemoryOnly) {
    std::fprintf(stderr, "orchard-store: cannot open %s\n", path.c_str());
    return 2;
  }
  const auto entries = store.Entries();
  // Tests true when the list command was parsed; otherwise get was, as one command is required.
  if (list) {
    for (const auto& [k, v] : entries) std::printf("%s %s\n", k.c_str(), v.c_str());
    return 0;
  }
  for (const auto& [k, v] : entries)
    if (k == key) {
      std::printf("%s\n", v.c_str());
      return 0;
    }
  // A stored value of "absent" prints the same line but exits 0, so only the status tells them
  // apart.
  std::printf("absent\n");
  return 1;
}
