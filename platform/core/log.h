// The game's diagnostic log: one line per call, to stderr and optionally a file.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace core {

void Log(const std::string& line);
void LogError(const std::string& line);

// Also write every line to this file (appends). Returns false if it cannot open.
bool SetLogFile(const std::string& path);
// Silence stderr (tests and benchmarks); the file and captures still get lines.
void SetLogToStderr(bool on);

// Records every line written while it lives (tests read the game's fixed lines).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }
  bool Contains(const std::string& line) const;
  bool ContainsPrefix(const std::string& prefix) const;
  int Count(const std::string& line) const;
  void Clear() { lines_.clear(); }

 private:
  friend void Log(const std::string&);
  std::vector<std::string> lines_;
};

// Default float-to-text conversion of the log lines ("1.5", "0.1", "3").
std::string FloatText(float v);
std::string VecText(float x, float y, float z);

}  // namespace core
