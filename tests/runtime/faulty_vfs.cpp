// Fault-injecting SQLite VFS: forwards to the default VFS, failing what the test asks.
#include "tests/runtime/faulty_vfs.h"

#include <sqlite3.h>

namespace storetest {
namespace {

// One open file as SQLite sees it. base must stay the first member, because SQLite hands back a
// pointer to it that is cast to File. real points into the same allocation, just behind this
// struct, so it is not freed on its own.
struct File {
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* R(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

int Close(sqlite3_file* f) { return R(f)->pMethods->xClose(R(f)); }
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return R(f)->pMethods->xRead(R(f), b, n, o); }
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
  // The fault is checked before forwarding, so a failed write leaves the real file as it was.
  if (CurrentFaults().writeError) return CurrentFaults().writeError;
  return R(f)->pMethods->xWrite(R(f), b, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 n) { return R(f)->pMethods->xTruncate(R(f), n); }
int Sync(sqlite3_file* f, int flags) { return R(f)->pMethods->xSync(R(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* n) { return R(f)->pMethods->xFileSize(R(f), n); }
int Lock(sqlite3_file* f, int l) { return R(f)->pMethods->xLock(R(f), l); }
int Unlock(sqlite3_file* f, int l) { return R(f)->pMethods->xUnlock(R(f), l); }
int Reserved(sqlite3_file* f, int* out) { return R(f)->pMethods->xCheckReservedLock(R(f), out); }
int Control(sqlite3_file* f, int op, void* arg) { return R(f)->pMethods->xFileControl(R(f), op, arg); }
int Sector(sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); }
int Device(sqlite3_file* f) { return R(f)->pMethods->xDeviceCharacteristics(R(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return R(f)->pMethods->xShmMap(R(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return R(f)->pMethods->xShmLock(R(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { R(f)->pMethods->xShmBarrier(R(f)); }
int ShmUnmap(sqlite3_file* f, int del) { return R(f)->pMethods->xShmUnmap(R(f), del); }
int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return R(f)->pMethods->xFetch(R(f), o, n, p); }
int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return R(f)->pMethods->xUnfetch(R(f), o, p); }

// The leading 3 is the version of the method table: it tells SQLite that the shared memory calls
// and Fetch and Unfetch are present. The entries are positional and must keep SQLite's order.
const sqlite3_io_methods kMethods = {3,        Close,   Read,     Write,    Truncate,   Sync,     FileSize,
                                     Lock,     Unlock,  Reserved, Control,  Sector,     Device,   ShmMap,
                                     ShmLock,  ShmBarrier, ShmUnmap, Fetch, Unfetch};

// Found once and kept. The faulty VFS is not registered as the default, so this lookup cannot
// return the wrapper itself.
sqlite3_vfs* Real() {
  static sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
  return real;
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = reinterpret_cast<File*>(f);
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  // Cleared first, so that an open that fails before setting its methods is seen as null below.
  file->real->pMethods = nullptr;
  // CREATE goes together with READWRITE, since SQLite does not allow it on a read-only open. Files
  // already asked for as read-only pass unchanged.
  if (CurrentFaults().readOnly && (flags & SQLITE_OPEN_READWRITE))
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  // The default VFS gets its own struct as first argument, not the wrapper's.
  const int rc = Real()->xOpen(Real(), name, file->real, flags, outFlags);
  // The real methods must only be called on a file the real VFS opened.
  file->base.pMethods = file->real->pMethods ? &kMethods : nullptr;
  return rc;
}

}  // namespace

const char* FaultyVfs() {
  // A copy of the default VFS, so whatever is not replaced here keeps working as before. It is
  // static because SQLite keeps the pointer after registration.
  static sqlite3_vfs vfs = [] {
    sqlite3_vfs v = *Real();
    // SQLite allocates this many bytes per file: the wrapper first, then room for the real VFS's
    // file, where Open places it.
    v.szOsFile = static_cast<int>(sizeof(File)) + Real()->szOsFile;
    v.zName = "orchard-faulty";
    v.xOpen = Open;
    v.pNext = nullptr;
    return v;
  }();
  // The result is kept too: if registration fails, later calls also return null.
  static const bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
  return registered ? vfs.zName : nullptr;
}

// One set of faults for every file of this VFS. writeError is read at each write and so acts on
// files already open, while readOnly counts only when a file is opened.
Faults& CurrentFaults() {
  static Faults f;
  return f;
}

}  // namespace storetest
