// A SQLite VFS over the default one that fails writes or opens read-only on request.
#pragma once
#include <string>

namespace storetest {

struct Faults {
  int writeError = 0;     // SQLite code every write returns; 0: writes pass
  bool readOnly = false;  // files asked for read-write open read-only
};

// Registers the VFS once (not as the default) and returns its name.
const char* FaultyVfs();
// The faults the VFS plays from now on; tests reset them in TearDown.
Faults& CurrentFaults();

}  // namespace storetest
