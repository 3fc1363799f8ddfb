/*
 * Sends each line to stderr, to an optional file and to the live captures, all reached through one
 * shared state. Captures register themselves for their lifetime and receive lines even with stderr
 * off and no file open.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace core {
namespace {
struct LogState {
  FILE* file = nullptr;
  std::string filePath;
  bool fileFailed = false;  // said once, then quiet
  bool toStderr = true;
  std::vector<LogCapture*> captures;
};
// Built on first call, so logging during static initialization finds it ready.
LogState& S() {
  static LogState s;
  return s;
}
}  // namespace

void Log(const std::string& line) {
  auto& s = S();
  if (s.toStderr) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (s.file) {
    std::fwrite(line.data(), 1, line.size(), s.file);
    std::fputc('\n', s.file);
    // Flushing per line keeps earlier lines if the process aborts; the failure notice goes to
    // stderr even when toStderr is false.
    if ((std::fflush(s.file) != 0 || std::ferror(s.file)) && !s.fileFailed) {
      s.fileFailed = true;
      std::fprintf(stderr, "orchard: cannot write log file %s: %s\n", s.filePath.c_str(), std::strerror(errno));
    }
  }
  for (auto* c : s.captures) c->lines_.push_back(line);
}

void LogError(const std::string& line) { Log(line); }

bool SetLogFile(const std::string& path) {
  auto& s = S();
  if (s.file) std::fclose(s.file);
  s.file = std::fopen(path.c_str(), "a");
  s.filePath = path;
  // A new file may report its own first failure.
  s.fileFailed = false;
  return s.file != nullptr;
}

void SetLogToStderr(bool on) { S().toStderr = on; }

LogCapture::LogCapture() { S().captures.push_back(this); }
LogCapture::~LogCapture() {
  auto& c = S().captures;
  // Removal by pointer lets captures end in any order.
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}
bool LogCapture::Contains(const std::string& line) const {
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}
bool LogCapture::ContainsPrefix(const std::string& prefix) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}
int LogCapture::Count(const std::string& line) const {
  return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

std::string FloatText(float v) {
  std::ostringstream o;
  // Seven significant digits: 0.1f gives "0.1", 12345678 gives "1.234568e+07".
  o.precision(7);
  o << v;
  return o.str();
}

std::string VecText(float x, float y, float z) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", x, y, z);
  return buf;
}

}  // namespace core
