// The null front end: fixed frame time, scripted input, no window, no sound device.
#pragma once
#include "engine/runtime/runtime.h"
#include "engine/runtime/script.h"

namespace headless {

class Runner {
 public:
  Runner(rt::Runtime& rt, float dt) : rt_(rt), dt_(dt) {}
  void SetScript(std::vector<rt::ScriptAction> s) { player_ = rt::ScriptPlayer(std::move(s)); }
  // Runs one frame with the script's input for it.
  void StepOne();
  // Runs until the game quits or maxFrames frames have run (maxFrames < 0: no limit).
  void Run(long maxFrames);
  long framesRun() const { return frames_; }

 private:
  rt::Runtime& rt_;
  float dt_;
  rt::ScriptPlayer player_;
  long frames_ = 0;
};

}  // namespace headless
