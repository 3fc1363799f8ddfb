// What every fuzz target shares: the input as text or as lines, and checks that abort.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Pieces between separators; a trailing separator ends the last piece.
inline std::vector<std::string> Split(std::string_view text, char sep) {
  std::vector<std::string> out;
  while (!text.empty()) {
    const size_t end = text.find(sep);
    out.emplace_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return out;
}

// A command line, one argument per line, as main() would get it: each argument
// ends at its first NUL, like a real argv string.
class Argv {
 public:
  Argv(const char* program, std::string_view lines) {
    args_.emplace_back(program);
    for (std::string& a : Split(lines, '\n')) args_.push_back(a.c_str());
    for (std::string& a : args_) ptrs_.push_back(a.data());
    ptrs_.push_back(nullptr);
  }
  Argv(const Argv&) = delete;
  Argv& operator=(const Argv&) = delete;
  int argc() const { return static_cast<int>(args_.size()); }
  char** argv() { return ptrs_.data(); }
  // The arguments after the program name.
  std::vector<std::string> rest() const { return {args_.begin() + 1, args_.end()}; }

 private:
  std::vector<std::string> args_;
  std::vector<char*> ptrs_;
};

// The parsers log what they refuse; a fuzz run would drown in it.
inline void QuietLog() {
  static const bool once = (core::SetLogToStderr(false), true);
  (void)once;
}

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
  std::abort();
}

}  // namespace fuzz

// A property the parser must keep; a broken one is a crash the fuzzer saves.
#define FUZZ_CHECK(cond) ((cond) ? (void)0 : fuzz::Fail(#cond, __FILE__, __LINE__))
