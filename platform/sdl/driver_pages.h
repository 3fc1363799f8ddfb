// The GL driver's code pages that loading and shader compiles touch once, handed back after.
#pragma once

namespace sdlfe {

// Unmaps the resident pages of the software GL driver's code mappings (libLLVM, the
// DRI driver): private, never written, so what is still used comes back from the page
// cache at its next touch, unchanged. Returns the KiB of mappings looked at, 0 where
// there is nothing to do (no such driver, not Linux).
long ReleaseDriverPages();

// File-backed pages resident now, in KiB; 0 when unknown.
long ResidentFileKiB();

// Lets the driver's code go again after a frame that compiled shaders: compiling a
// program touches 10-20 MiB of LLVM that the frames after it never run.
class DriverPageKeeper {
 public:
  // Only with a software renderer: a hardware driver's code is its own business.
  explicit DriverPageKeeper(bool on) : on_(on) {}
  void ReleaseNow();
  // Cheap (one read of /proc/self/statm): releases when file pages grew since the last time.
  void AfterFrame();

 private:
  bool on_;
  long fileKiB_ = 0;  // resident file pages just after the last release
};

}  // namespace sdlfe
