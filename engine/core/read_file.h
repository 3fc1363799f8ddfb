// Reading a small input file (script, settings) without hanging on a FIFO or
// filling memory from a device.
#pragma once
#include <cstddef>
#include <string>

namespace core {

struct FileText {
  bool ok = false;
  bool missing = false;  // no such file (callers may treat it as "not given")
  std::string text;
  std::string why;       // when !ok: "is a directory", "larger than 1048576 bytes", ...
};

// Only a regular file of at most maxBytes is read.
FileText ReadSmallFile(const std::string& path, size_t maxBytes);

}  // namespace core
