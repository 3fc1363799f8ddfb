// The game's diagnostic log: one line per call, to a file, stderr or both.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace core {

void Log(const std::string& line);
void LogError(const std::string& line);
// A line the player must see even when the terminal is quiet (no sound device, a
// damaged store set aside, records only in memory).
void Warn(const std::string& line);

// Write every line to this file (appends). Returns false if it cannot open.
bool SetLogFile(const std::string& path);
// Write every line to DIR/orchard.log, new for this run; the last `keep` runs' logs stay
// as orchard.log.1 .. .keep. A run's log stops at about maxBytes. False if it cannot open.
bool StartRunLog(const std::string& dir, int keep = 3, long maxBytes = 4L << 20);

enum class StderrLines { All, Warnings, None };
// Which lines reach stderr (all by default); the file and captures still get every line.
void SetLogToStderr(StderrLines which);
void SetLogToStderr(bool on);  // All or None (tests and benchmarks)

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
  friend struct LogSink;
  std::vector<std::string> lines_;
};

// Default float-to-text conversion of the log lines ("1.5", "0.1", "3").
std::string FloatText(float v);
std::string VecText(float x, float y, float z);

}  // namespace core
