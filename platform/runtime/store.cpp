/*
 * Keeps ints and floats in a map in memory and mirrors them to the table kv of an SQLite file.
 * Opening checks the file, loads its rows into the map and prepares the one statement that later
 * writes reuse. A set changes the map first and then the row, so a failed write still leaves the
 * new value for this run. If the first opening fails, the file is moved aside and opening is tried
 * once more; after a second failure db_ stays null and writes do nothing.
 */
#include "platform/runtime/store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "platform/core/log.h"

namespace rt {
namespace {
bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string Stamp() {
  char buf[32];
  std::time_t t = std::time(nullptr);
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", std::localtime(&t));
  return buf;
}
}  // namespace

SqliteStore::SqliteStore(const std::string& path) : path_(path) {
  if (Open()) return;
  // Damaged or not a database: keep it for inspection, start afresh.
  const std::string aside = path_ + ".damaged-" + Stamp();
  // Open() has closed its handle by now, so the files can be moved. The -wal file may hold commits
  // not yet in the main file, so it goes along under the matching name; -shm is only an index that
  // SQLite rebuilds.
  if (std::rename(path_.c_str(), aside.c_str()) == 0) {
    std::rename((path_ + "-wal").c_str(), (aside + "-wal").c_str());
    std::remove((path_ + "-shm").c_str());
    core::Warn("Store " + path_ + " was damaged; moved aside to " + aside + ", starting with defaults");
  }
  values_.clear();
  if (!Open()) {
    core::Warn("Store " + path_ + " cannot be opened; records are kept in memory for this run");
  }
}

SqliteStore::~SqliteStore() {
  // The statement goes first: sqlite3_close refuses while one is outstanding.
  if (put_) sqlite3_finalize(put_);
  if (db_) sqlite3_close(db_);
}

// db_ is set only at the very end, so a non-null db_ means the file is checked, loaded and put_ is
// ready.
bool SqliteStore::Open() {
  if (put_) sqlite3_finalize(put_);
  if (db_) sqlite3_close(db_);
  put_ = nullptr;
  db_ = nullptr;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // SQLite can hand out a handle even when opening fails, and it still has to be closed.
    if (db) sqlite3_close(db);
    return false;
  }
  sqlite3_busy_timeout(db, 2000);
  bool ok = Exec(db, "PRAGMA journal_mode=WAL") && Exec(db, "PRAGMA synchronous=FULL") &&
            Exec(db, "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, ival INTEGER, fval REAL)");
  sqlite3_stmt* check = nullptr;
  if (ok && sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK) {
    const bool row = sqlite3_step(check) == SQLITE_ROW;
    const unsigned char* verdict = row ? sqlite3_column_text(check, 0) : nullptr;
    // An intact database answers with the single row "ok"; otherwise the first row describes a
    // problem.
    ok = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok";
  } else {
    ok = false;
  }
  if (check) sqlite3_finalize(check);
  sqlite3_stmt* all = nullptr;
  if (ok && sqlite3_prepare_v2(db, "SELECT key, ival, fval FROM kv", -1, &all, nullptr) == SQLITE_OK) {
    int rc;
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
      const char* k = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
      // SQLite allows NULL in a TEXT primary key.
      if (!k) continue;
      // An edited file may hold values our types cannot: clamp, never overflow.
      if (sqlite3_column_type(all, 1) != SQLITE_NULL) {
        const sqlite3_int64 v = sqlite3_column_int64(all, 1);
        // 3000000000 becomes 2147483647.
        values_[k] = static_cast<int>(std::clamp<sqlite3_int64>(v, INT_MIN, INT_MAX));
      } else if (sqlite3_column_type(all, 2) != SQLITE_NULL) {
        const double v = sqlite3_column_double(all, 2);
        // A finite double beyond float's range has no defined conversion, so 1e300 becomes
        // FLT_MAX; infinity converts as it is.
        values_[k] = std::isfinite(v) ? static_cast<float>(std::clamp(v, -FLT_MAX * 1.0, FLT_MAX * 1.0))
                                      : static_cast<float>(v);
      }
    }
    // An error partway rejects the whole load, and the map is emptied below.
    ok = rc == SQLITE_DONE;
  } else {
    ok = false;
  }
  if (all) sqlite3_finalize(all);
  if (ok) {
    ok = sqlite3_prepare_v2(db, "INSERT INTO kv(key, ival, fval) VALUES(?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET ival = ?2, fval = ?3",
                            -1, &put_, nullptr) == SQLITE_OK;
  }
  if (!ok) {
    sqlite3_close(db);
    values_.clear();
    return false;
  }
  db_ = db;
  return true;
}

void SqliteStore::Write(const std::string& key, const std::variant<int, float>& v) {
  if (!db_) return;
  // Values cannot be bound to a statement that has been stepped and not reset.
  sqlite3_reset(put_);
  sqlite3_bind_text(put_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  if (std::holds_alternative<int>(v)) {
    sqlite3_bind_int64(put_, 2, std::get<int>(v));
    // The unused column is set to NULL because loading takes the type from whichever is filled: an
    // int written over a float must clear fval.
    sqlite3_bind_null(put_, 3);
  } else {
    sqlite3_bind_null(put_, 2);
    sqlite3_bind_double(put_, 3, std::get<float>(v));
  }
  if (sqlite3_step(put_) != SQLITE_DONE)
    core::Warn("Store write of " + key + " failed: " + sqlite3_errmsg(db_));
  sqlite3_reset(put_);
}

void SqliteStore::SetInt(const std::string& key, int v) {
  MemoryStore::SetInt(key, v);
  Write(key, v);
}

void SqliteStore::SetFloat(const std::string& key, float v) {
  MemoryStore::SetFloat(key, v);
  Write(key, v);
}

std::string DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative path is ignored, as the XDG rules ask.
  if (xdg && *xdg == '/') return std::string(xdg) + "/orchard";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/orchard";
  return ".orchard-data";
}

bool MakeDirs(const std::string& dir) {
  if (dir.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // Asked separately because create_directories also returns false when the directory already
  // exists.
  return std::filesystem::is_directory(dir, ec);
}

}  // namespace rt
