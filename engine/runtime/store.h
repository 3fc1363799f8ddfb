// Persistent key-value store of ints and floats.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace rt {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual int GetInt(const std::string& key, int def = 0) const = 0;
  virtual float GetFloat(const std::string& key, float def = 0.0f) const = 0;
  virtual void SetInt(const std::string& key, int v) = 0;
  virtual void SetFloat(const std::string& key, float v) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  // Runs `change` on the latest stored values and keeps what it sets as one
  // step, so a second game on the same store cannot slip in between. A change
  // the file cannot take yet may run again later: capture by value.
  virtual void Update(const std::function<void(KeyValueStore&)>& change) { change(*this); }
  // Moves what was written into the main file; stores without one do nothing.
  virtual void Checkpoint() {}
};

// For tests and for a store that could not be opened.
class MemoryStore : public KeyValueStore {
 public:
  int GetInt(const std::string& key, int def = 0) const override;
  float GetFloat(const std::string& key, float def = 0.0f) const override;
  void SetInt(const std::string& key, int v) override { values_[key] = v; }
  void SetFloat(const std::string& key, float v) override { values_[key] = v; }
  bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
  // Every key with its value as text ("3", "61.25"), in key order.
  std::vector<std::pair<std::string, std::string>> Entries() const;

 protected:
  std::map<std::string, std::variant<int, float>> values_;
};

struct SqliteOptions {
  std::string vfs;    // SQLite VFS by name, empty for the default (tests inject faults)
  int busyMs = 2000;  // how long to wait on another program's lock
};

// SQLite file. Every set is committed before it returns. A file SQLite finds
// corrupt, or not a database, is moved aside (logged) and the store starts
// empty; one that is only busy, full or read-only stays and is read.
class SqliteStore : public MemoryStore {
 public:
  enum class Mode {
    Writable,
    ReadOnly,    // the file's records are shown, new ones live in memory
    MemoryOnly,  // nothing could be read
  };
  explicit SqliteStore(const std::string& path) : SqliteStore(path, SqliteOptions{}) {}
  SqliteStore(const std::string& path, const SqliteOptions& options);
  ~SqliteStore() override;
  void SetInt(const std::string& key, int v) override;
  void SetFloat(const std::string& key, float v) override;
  // BEGIN IMMEDIATE, re-read, change, COMMIT. On failure the change shows in
  // memory and is made again inside the next update that reaches the file.
  void Update(const std::function<void(KeyValueStore&)>& change) override;
  void Checkpoint() override;
  bool persistent() const { return db_ != nullptr; }
  Mode mode() const { return mode_; }
  const std::string& path() const { return path_; }

 private:
  enum class Opened { Ok, Damaged, Unavailable };
  enum class Txn { None, Open, Failed };
  Opened Open(std::string* why);
  bool ReadOnlyLoad();
  int Load(::sqlite3* db);
  void Write(const std::string& key, const std::variant<int, float>& v);
  std::string path_;
  SqliteOptions options_;
  Mode mode_ = Mode::MemoryOnly;
  int openRc_ = 0;  // SQLite's code for the last failed open
  ::sqlite3* db_ = nullptr;
  ::sqlite3_stmt* put_ = nullptr;
  Txn txn_ = Txn::None;
  std::string txnError_;
  std::vector<std::string> pending_;  // keys set inside the running Update
  std::set<std::string> unsaved_;     // keys of plain sets whose memory value the file lacks
  std::vector<std::function<void(KeyValueStore&)>> queued_;  // updates not yet in the file
};

// The user's data directory for the game ($XDG_DATA_HOME/orchard or ~/.local/share/orchard).
std::string DefaultDataDir();
// Creates the directory and its parents; false on failure.
bool MakeDirs(const std::string& dir);

}  // namespace rt
