/*
 * Sums wall-clock milliseconds and counts under each key, and prints the averages to stderr at
 * exit, while FILL_PROBE is set in the environment and active is true. A scoped T times its own
 * lifetime; its glFinish at both ends keeps earlier GL work out and counts work queued inside.
 */
#pragma once
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include "platform/gl/gl.h"
namespace probe {
inline bool active = true;
inline bool On() { static bool on = std::getenv("FILL_PROBE"); return on && active; }
struct Acc { double ms = 0; long n = 0; };
inline std::map<std::string, Acc>& M() {
  static auto* m = new std::map<std::string, Acc>();
  static bool reg = (std::atexit([] { for (auto& [k, a] : *m) std::fprintf(stderr, "PROBE %-14s %8.3f ms avg over %ld\n", k.c_str(), a.ms / a.n, a.n); }), true);
  (void)reg;
  return *m;
}
inline double Now() { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
struct T { const char* k; double t0; bool fin; T(const char* key, bool finish = true) : k(key), t0(0), fin(finish) { if (On()) { if (fin) glFinish(); t0 = Now(); } }
  ~T() { if (On()) { if (fin) glFinish(); auto& a = M()[k]; a.ms += Now() - t0; ++a.n; } } };
inline void Add(const char* k, double v) { if (On()) { auto& a = M()[k]; a.ms += v; ++a.n; } }
}
