// The records store: SQLite file, open-failure triage, one transaction per update.
#include "engine/runtime/store.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/core/log.h"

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

// Only SQLite's own verdict on the bytes makes a file damaged; locks, a full
// disk or a read-only place say nothing about the records in it.
bool IsDamage(int rc) {
  // The low byte is the primary code and the higher bits only add detail: SQLITE_CORRUPT_INDEX is
  // 779, and 779 & 0xff is 11, SQLITE_CORRUPT.
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// Escapes the characters that would end the path or start an escape in a file: URI, so "a?b"
// becomes "a%3Fb".
std::string UriPath(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      // Holds the percent sign, two hex digits and the closing NUL.
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
      out += buf;
    } else {
      out += c;
    }
  }
  return out;
}
}  // namespace

// Tries the modes from best to worst: writable, writable after moving a damaged file aside,
// read-only, then memory alone. In the last two db_ stays null, which makes Write return at once
// and Update run its change directly.
SqliteStore::SqliteStore(const std::string& path, const SqliteOptions& options) : path_(path), options_(options) {
  std::string why;
  Opened opened = Open(&why);
  // Two games creating the file at once can meet a lock SQLite does not wait
  // on (the switch to WAL); a moment later it is gone.
  for (int tries = 0; opened == Opened::Unavailable && IsBusy(openRc_) && tries < 20; ++tries) {
    // At most 20 pauses, half a second in all, on top of the time each Open may itself wait on a
    // lock.
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    opened = Open(&why);
  }
  if (opened == Opened::Ok) return;
  if (opened == Opened::Damaged) {
    // Keep it for inspection, start afresh.
    const std::string aside = path_ + ".damaged-" + Stamp();
    if (std::rename(path_.c_str(), aside.c_str()) == 0) {
      // The -wal file can hold commits not yet copied into the main file, so it moves along with
      // it. The -shm file is only an index over the -wal and can be dropped.
      std::rename((path_ + "-wal").c_str(), (aside + "-wal").c_str());
      std::remove((path_ + "-shm").c_str());
      core::Warn("Store " + path_ + " was damaged; moved aside to " + aside + ", starting with defaults");
    }
    values_.clear();
    opened = Open(&why);
    if (opened == Opened::Ok) return;
  }
  if (opened == Opened::Unavailable && ReadOnlyLoad()) {
    mode_ = Mode::ReadOnly;
    core::Warn("Store " + path_ + " cannot be written (" + why +
              "); showing its records, new ones are kept in memory for this run");
    return;
  }
  core::Warn("Store " + path_ + " cannot be opened; records are kept in memory for this run");
}

SqliteStore::~SqliteStore() {
  if (db_ && !queued_.empty()) Update([](KeyValueStore&) {});  // a last try for changes a lock held back
  // The statement goes first: sqlite3_close refuses to close a connection that still has
  // statements.
  if (put_) sqlite3_finalize(put_);
  if (db_) sqlite3_close(db_);
}

// Sets db_ only after every step has passed, so a failed try leaves it null. Each try starts by
// dropping the previous connection, which lets the constructor call this repeatedly.
SqliteStore::Opened SqliteStore::Open(std::string* why) {
  if (put_) sqlite3_finalize(put_);
  if (db_) sqlite3_close(db_);
  put_ = nullptr;
  db_ = nullptr;
  const char* vfs = options_.vfs.empty() ? nullptr : options_.vfs.c_str();
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
  // Reads rc by reference, so it records the code of the step that just failed. The message is
  // fetched before the close because it belongs to the connection, and a reason already in *why is
  // kept.
  auto fail = [&](Opened kind) {
    openRc_ = rc;
    if (why->empty()) {
      *why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
      if (db && sqlite3_system_errno(db) != 0) *why += std::string(": ") + std::strerror(sqlite3_system_errno(db));
    }
    if (db) sqlite3_close(db);
    values_.clear();
    return kind;
  };
  why->clear();
  if (rc != SQLITE_OK) return fail(IsDamage(rc) ? Opened::Damaged : Opened::Unavailable);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, options_.busyMs);
  // WAL lets other games read while one writes, and FULL syncs the log at each commit, so a
  // finished set survives a power cut.
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                          "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, ival INTEGER, fval REAL)"}) {
    rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(IsDamage(rc) ? Opened::Damaged : Opened::Unavailable);
  }
  // SQLite may quietly open a write-protected file read-only although writing was asked for. Here
  // rc is still SQLITE_OK, so the constructor does not take this for a lock and retry.
  if (sqlite3_db_readonly(db, "main") == 1) {
    *why = "read-only";
    return fail(Opened::Unavailable);
  }
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc != SQLITE_OK) return fail(IsDamage(rc) ? Opened::Damaged : Opened::Unavailable);
  rc = sqlite3_step(check);
  // The text belongs to the statement, so it is compared before the finalize below.
  const unsigned char* verdict = rc == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
  const bool healthy = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok";
  if (rc == SQLITE_ROW && !healthy) *why = "integrity check failed";
  sqlite3_finalize(check);
  // A check that answers nothing is no clean bill either.
  if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
    if (!healthy) return fail(Opened::Damaged);
  } else {
    return fail(IsDamage(rc) ? Opened::Damaged : Opened::Unavailable);
  }
  rc = Load(db);
  if (rc != SQLITE_DONE) return fail(IsDamage(rc) ? Opened::Damaged : Opened::Unavailable);
  // Prepared once and reused by Write for each set; ?2 and ?3 serve both the insert and the
  // update.
  rc = sqlite3_prepare_v2(db, "INSERT INTO kv(key, ival, fval) VALUES(?1, ?2, ?3) "
                          "ON CONFLICT(key) DO UPDATE SET ival = ?2, fval = ?3",
                          -1, &put_, nullptr);
  if (rc != SQLITE_OK) return fail(IsDamage(rc) ? Opened::Damaged : Opened::Unavailable);
  db_ = db;
  mode_ = Mode::Writable;
  return Opened::Ok;
}

// A lock holder or a read-only place may still let us read; an immutable open
// takes no locks and needs no -shm, so it reads even then.
bool SqliteStore::ReadOnlyLoad() {
  const char* vfs = options_.vfs.empty() ? nullptr : options_.vfs.c_str();
  // The ordinary read-only open comes first because it respects locks; the immutable one is tried
  // only when that fails.
  for (bool immutable : {false, true}) {
    const std::string name = immutable ? "file:" + UriPath(path_) + "?immutable=1" : path_;
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0), vfs) ==
              SQLITE_OK;
    if (ok) {
      sqlite3_busy_timeout(db, options_.busyMs);
      ok = Load(db) == SQLITE_DONE;
    }
    // A failed open can still hand back a handle that needs closing, and closing null does
    // nothing.
    sqlite3_close(db);
    if (ok) return true;
    values_.clear();
  }
  return false;
}

// Lays the file's rows over values_ without clearing it, and returns SQLITE_DONE when all rows
// were read.
int SqliteStore::Load(sqlite3* db) {
  sqlite3_stmt* all = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, ival, fval FROM kv", -1, &all, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
    const char* k = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
    // A key in unsaved_ keeps its memory value, since the file has an older one. A NULL key is
    // possible because SQLite allows it in a TEXT primary key.
    if (!k || unsaved_.count(k)) continue;
    // An edited file may hold values our types cannot: clamp, never overflow.
    if (sqlite3_column_type(all, 1) != SQLITE_NULL) {
      const sqlite3_int64 v = sqlite3_column_int64(all, 1);
      // 3000000000 in the file becomes 2147483647.
      values_[k] = static_cast<int>(std::clamp<sqlite3_int64>(v, INT_MIN, INT_MAX));
    } else if (sqlite3_column_type(all, 2) != SQLITE_NULL) {
      const double v = sqlite3_column_double(all, 2);
      values_[k] = std::isfinite(v) ? static_cast<float>(std::clamp(v, -FLT_MAX * 1.0, FLT_MAX * 1.0))
                                    : static_cast<float>(v);
    }
  }
  sqlite3_finalize(all);
  return rc;
}

void SqliteStore::Write(const std::string& key, const std::variant<int, float>& v) {
  if (!db_) return;
  // Noted even after a failure, so that Update can name a key in its warning.
  if (txn_ != Txn::None) pending_.push_back(key);
  // The transaction will be rolled back, so further writes to it are pointless; the values are
  // already in memory.
  if (txn_ == Txn::Failed) return;
  sqlite3_reset(put_);
  sqlite3_bind_text(put_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  if (std::holds_alternative<int>(v)) {
    sqlite3_bind_int64(put_, 2, std::get<int>(v));
    // Clears the other column, so a key that changes type leaves no old number behind; Load would
    // prefer a leftover ival to the new fval.
    sqlite3_bind_null(put_, 3);
  } else {
    sqlite3_bind_null(put_, 2);
    sqlite3_bind_double(put_, 3, std::get<float>(v));
  }
  // Outside a transaction this step also commits.
  const bool ok = sqlite3_step(put_) == SQLITE_DONE;
  // From now on Load may again take the file's value for this key.
  if (ok && txn_ == Txn::None) unsaved_.erase(key);
  if (!ok && txn_ == Txn::Open) {
    txn_ = Txn::Failed;
    txnError_ = sqlite3_errmsg(db_);
  } else if (!ok) {
    unsaved_.insert(key);
    core::Warn("Store write of " + key + " failed: " + sqlite3_errmsg(db_));
  }
  sqlite3_reset(put_);
}

void SqliteStore::SetInt(const std::string& key, int v) {
  // Memory comes first, so the new value shows even when the file cannot take it.
  MemoryStore::SetInt(key, v);
  Write(key, v);
}

void SqliteStore::SetFloat(const std::string& key, float v) {
  MemoryStore::SetFloat(key, v);
  Write(key, v);
}

// Say the file holds 5, memory holds 4 and one +1 is queued. A new +1 first loads 5, the queued
// change makes it 6 and the new one 7, and all of it is committed together.
void SqliteStore::Update(const std::function<void(KeyValueStore&)>& change) {
  // A nested Update joins the transaction already running and is saved or lost with it.
  if (!db_ || txn_ != Txn::None) {
    change(*this);
    return;
  }
  pending_.clear();
  txn_ = Txn::Open;
  // IMMEDIATE takes the write lock now, so no other game can change the values between the Load
  // and the COMMIT.
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = Load(db_) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
  if (rc != SQLITE_OK) {
    txn_ = Txn::Failed;
    txnError_ = sqlite3_errmsg(db_);
  }
  // Changes a lock or a full disk held back are made again on the fresh
  // values, so a count is raised on top of what another game stored.
  if (txn_ == Txn::Open)
    for (const auto& earlier : queued_) earlier(*this);
  // Runs after a failure too: Write then sends nothing to the file, but the change shows in
  // memory.
  change(*this);
  if (txn_ == Txn::Open && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    txn_ = Txn::Failed;
    txnError_ = sqlite3_errmsg(db_);
  }
  const bool saved = txn_ == Txn::Open;
  txn_ = Txn::None;
  // Autocommit is on when no transaction is open, as after a failed BEGIN or an error on which
  // SQLite rolled back by itself; ROLLBACK would then fail.
  if (!saved && !sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
  // One line for a stretch of failures, not one per try.
  const bool firstFailure = queued_.empty();
  if (saved)
    queued_.clear();
  else
    queued_.push_back(change);
  // pending_ is empty when nothing was set, as can happen with the destructor's empty change.
  if (!saved && firstFailure && !pending_.empty())
    core::Warn("Store write of " + pending_.front() + " failed: " + txnError_);
}

void SqliteStore::Checkpoint() {
  if (!db_) return;
  // Busy means another game is reading; its own next checkpoint will do.
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY)
    core::Warn("Store checkpoint of " + path_ + " failed: " + sqlite3_errmsg(db_));
}

std::string DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative or empty value is passed over in favour of HOME.
  if (xdg && *xdg == '/') return std::string(xdg) + "/orchard";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/orchard";
  // Relative to the working directory, for when neither variable helps.
  return ".orchard-data";
}

bool MakeDirs(const std::string& dir) {
  if (dir.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // Asks for the outcome because create_directories also returns false when the directory already
  // exists. A plain file at that path gives false.
  return std::filesystem::is_directory(dir, ec);
}

}  // namespace rt
