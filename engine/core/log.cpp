/*
 * Sends each line to stderr, a log file and the live LogCapture objects, as the settings allow.
 * The three public log calls differ only in the warning flag they hand to Write, which does all
 * the output while holding one mutex. File, size bound, stderr choice and capture list sit in a
 * single shared LogState. SetLogFile and StartRunLog replace the file, the first without a bound,
 * the second after shifting older logs along.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <system_error>

namespace core {
namespace {
struct LogState {
  FILE* file = nullptr;
  std::string filePath;
  bool fileFailed = false;  // said once, then quiet
  // At 0 the file takes nothing more, while stderr and captures go on.
  long room = -1;  // bytes the file may still take; < 0: no bound
  StderrLines toStderr = StderrLines::All;
  std::vector<LogCapture*> captures;
  // A line may come from another thread (pictures read while the window opens).
  std::mutex lock;
};
LogState& S() {
  // Built on the first call, so code running during static initialization can log too.
  static LogState s;
  return s;
}
}  // namespace

// Kept out of the unnamed namespace so that it is the core::LogSink that LogCapture names as its
// friend.
struct LogSink {
  static void Add(LogCapture* c, const std::string& line) { c->lines_.push_back(line); }
};

namespace {
void Write(const std::string& line, bool warning) {
  auto& s = S();
  const std::lock_guard<std::mutex> hold(s.lock);
  if (s.toStderr == StderrLines::All || (warning && s.toStderr == StderrLines::Warnings)) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (s.file && s.room != 0) {
    const long size = static_cast<long>(line.size()) + 1;
    // With room 100, a 20-character line costs 21 with its newline and leaves 79; a 90-character
    // line then needs 91, so the notice goes in and room becomes 0. Later lines are dropped even
    // if they would fit, and the notice itself is not counted.
    if (s.room > 0 && size > s.room) {
      std::fputs("(the log of this run stops here: it reached its size bound)\n", s.file);
      s.room = 0;
    } else {
      std::fwrite(line.data(), 1, line.size(), s.file);
      std::fputc('\n', s.file);
      if (s.room > 0) s.room -= size;
    }
    // Flushing per line hands each one to the system at once and brings out errors that buffering
    // would hide.
    if ((std::fflush(s.file) != 0 || std::ferror(s.file)) && !s.fileFailed) {
      s.fileFailed = true;
      // Written directly, because Warn would try to take the lock this thread already holds.
      std::fprintf(stderr, "orchard: cannot write log file %s: %s\n", s.filePath.c_str(), std::strerror(errno));
    }
  }
  for (auto* c : s.captures) LogSink::Add(c, line);
}
}  // namespace

void Log(const std::string& line) { Write(line, false); }
void LogError(const std::string& line) { Write(line, true); }
void Warn(const std::string& line) { Write(line, true); }

bool SetLogFile(const std::string& path) {
  auto& s = S();
  if (s.file) std::fclose(s.file);
  s.file = std::fopen(path.c_str(), "a");
  s.filePath = path;
  s.fileFailed = false;
  // Lifts any bound left by StartRunLog.
  s.room = -1;
  return s.file != nullptr;
}

bool StartRunLog(const std::string& dir, int keep, long maxBytes) {
  namespace fs = std::filesystem;
  const fs::path base = fs::path(dir) / "orchard.log";
  auto older = [&](int n) { return fs::path(base.string() + "." + std::to_string(n)); };
  std::error_code ec;
  // The oldest goes first and the rest shift from the highest number down, so no log lands on one
  // still to be moved. With keep 3: .3 is removed, .2 becomes .3, .1 becomes .2, orchard.log
  // becomes .1. Errors go to ec unread, since early runs lack some of these files.
  fs::remove(older(keep), ec);
  for (int n = keep - 1; n >= 1; --n) fs::rename(older(n), older(n + 1), ec);
  fs::rename(base, older(1), ec);
  auto& s = S();
  if (s.file) std::fclose(s.file);
  s.file = std::fopen(base.c_str(), "w");
  s.room = maxBytes;
  s.filePath = base.string();
  s.fileFailed = false;
  return s.file != nullptr;
}

void SetLogToStderr(bool on) { S().toStderr = on ? StderrLines::All : StderrLines::None; }
void SetLogToStderr(StderrLines which) { S().toStderr = which; }

LogCapture::LogCapture() {
  const std::lock_guard<std::mutex> hold(S().lock);
  S().captures.push_back(this);
}
LogCapture::~LogCapture() {
  const std::lock_guard<std::mutex> hold(S().lock);
  auto& c = S().captures;
  // The list holds raw pointers, so a capture must leave it before its memory goes.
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
  // Seven significant digits hide float noise, so 0.1f prints as "0.1"; 12345678 turns into
  // "1.234568e+07".
  o.precision(7);
  o << v;
  return o.str();
}

std::string VecText(float x, float y, float z) {
  char buf[96];
  // Huge values can need over 40 characters each; snprintf then cuts the text to fit buf.
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", x, y, z);
  return buf;
}

}  // namespace core
