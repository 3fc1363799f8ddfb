// The software GL driver's code pages let go: fewer resident, and the driver draws on as before.
#include <gtest/gtest.h>

#include "platform/sdl/driver_pages.h"
#include "platform/sdl/frontend.h"
#include "tests/sdl/scene_fixture.h"

namespace {

TEST(DriverPages, LetGoTheyComeBackAndTheFrameIsTheSame) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  rt::Runtime rt;
  sdltest::TestScene scene;
  sdltest::LoadTestScene(rt, &scene);
  sdlfe::Frontend fe(rt);
  sdlfe::WindowOptions w;
  w.width = 200, w.height = 300, w.fitScreen = false;
  std::string err;
  if (!fe.Open(w, &err)) GTEST_SKIP() << err;
  if (!fe.softwareRenderer()) GTEST_SKIP() << "only a CPU renderer's pages are let go";
  fe.renderer().SetKeptFrames(false);
  auto frame = [&] {
    fe.PumpEvents();
    fe.StepAndDraw(0);
    return fe.ReadPixels();
  };
  frame();
  const rt::Image before = frame();
  const long resident = sdlfe::ResidentFileKiB();
  ASSERT_GT(sdlfe::ReleaseDriverPages(), 0) << "the driver's code is mapped";
  EXPECT_LT(sdlfe::ResidentFileKiB(), resident);
  // The code the frame runs comes back from the file as it was.
  const rt::Image after = frame();
  EXPECT_EQ(after.rgba, before.rgba);
}

}  // namespace
