// Persistent key-value store of ints and floats.
#pragma once
#include <map>
#include <memory>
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

// SQLite file. Every set is committed before it returns. A damaged file is
// moved aside (logged) and the store starts empty.
class SqliteStore : public MemoryStore {
 public:
  // Falls back to memory only (logged) when the file cannot be created.
  explicit SqliteStore(const std::string& path);
  ~SqliteStore() override;
  void SetInt(const std::string& key, int v) override;
  void SetFloat(const std::string& key, float v) override;
  bool persistent() const { return db_ != nullptr; }
  const std::string& path() const { return path_; }

 private:
  bool Open();
  void Write(const std::string& key, const std::variant<int, float>& v);
  std::string path_;
  ::sqlite3* db_ = nullptr;
  ::sqlite3_stmt* put_ = nullptr;
};

// The user's data directory for the game ($XDG_DATA_HOME/orchard or ~/.local/share/orchard).
std::string DefaultDataDir();
// Creates the directory and its parents; false on failure.
bool MakeDirs(const std::string& dir);

}  // namespace rt
