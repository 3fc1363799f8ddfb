// The store in the browser's localStorage, under the same keys as the SQLite file.
#pragma once
#include <string>

#include "engine/runtime/store.h"
#include "engine/runtime/store_text.h"

namespace webfe {

// Every set is written through before it returns. An entry this store did not
// write is logged and left alone; a page whose storage is refused (private
// mode, blocked cookies) keeps records in memory with one log line.
class BrowserStore : public rt::MemoryStore {
 public:
  explicit BrowserStore(const std::string& prefix = "orchard/");
  void SetInt(const std::string& key, int v) override;
  void SetFloat(const std::string& key, float v) override;
  bool persistent() const { return persistent_; }

 private:
  void Write(const std::string& key, const rt::StoredValue& v);
  std::string prefix_;
  bool persistent_ = false;
};

}  // namespace webfe
