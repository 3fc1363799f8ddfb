// The runtime a test plays on: a fixed frame step, the log kept for reading, and ways to run frames.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "platform/headless/headless.h"

namespace test_support {

class GameTest : public ::testing::Test {
 protected:
  explicit GameTest(float dt) : dt_(dt) { core::SetLogToStderr(false); }
  ~GameTest() override { core::SetLogToStderr(true); }

  void Step() { runner.StepOne(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s / dt_))); }
  // Steps until pred holds (checked after each frame); false if it never does.
  bool RunUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      Step();
      if (pred()) return true;
    }
    return false;
  }
  void RunUntilScene(const std::string& name, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && rt.activeScene() != name; ++i) Step();
    ASSERT_EQ(rt.activeScene(), name);
  }

 private:
  const float dt_;

 protected:
  core::LogCapture log;
  rt::Runtime rt;
  headless::Runner runner{rt, dt_};
};

}  // namespace test_support
