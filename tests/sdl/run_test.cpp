// The whole window loop: frames, screenshots, scripted taps, quitting, pausing, text cache, sound, no display.
#include <gtest/gtest.h>

#include <SDL.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/runtime/render.h"
#include "platform/sdl/frontend.h"
#include "platform/sdl/sound.h"
#include "platform/sdl/window.h"
#include "tests/sdl/scene_fixture.h"

namespace {

// Keeps what the game saw each frame.
class Probe : public rt::Component {
 public:
  std::vector<std::pair<long, core::Vec2>> presses;
  // Runs after the frame's press is recorded, so a test can act from inside the game's own update.
  std::function<void(Probe&)> onUpdate;
  bool quitCalled = false;
  void Update() override {
    const auto& in = runtime().input();
    if (in.pointerDown) presses.push_back({runtime().frameCount(), in.pointerPosition});
    if (onUpdate) onUpdate(*this);
  }
  void OnApplicationQuit() override { quitCalled = true; }
};

class WindowRun : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    sdltest::LoadTestScene(rt_, &scene_);
    // The probe is added after the load so that it joins the loaded scene and is updated along
    // with it.
    probe_ = rt_.CreateObject("Probe")->AddComponent<Probe>();
  }
  rt::Runtime rt_;
  sdltest::TestScene scene_;
  Probe* probe_ = nullptr;
};

TEST_F(WindowRun, ScreenshotsAtTheirFramesAndStopsAtMaxFrames) {
  const std::string a = sdltest::OutFile("run_a.png"), b = sdltest::OutFile("run_b.png"),
                    c = sdltest::OutFile("run_c.png");
  // A picture left from an earlier run would otherwise pass for one written now, or make the
  // missing third one seem to exist.
  for (const auto& f : {a, b, c}) std::filesystem::remove(f);
  sdlfe::WindowOptions opt;
  opt.maxFrames = 5;
  opt.fixedDt = 0.05f;
  opt.screenshots = {{a, 2}, {b, 5}, {c, 9}};
  core::LogCapture log;
  EXPECT_EQ(sdlfe::RunWindow(rt_, opt), 0);
  EXPECT_EQ(rt_.frameCount(), 5);
  // The fixed step replaces the real clock: 5 frames of 0.05 make 0.25, however long they took.
  EXPECT_NEAR(rt_.time(), 0.25f, 1e-5f);
  for (const auto& f : {a, b}) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&png, f.c_str()), 0) << f << ": " << png.message;
    EXPECT_EQ(png.width, 540u);
    EXPECT_EQ(png.height, 960u);
    // The format has to be set between the two read calls: the first reads the header, and both
    // the buffer size and the conversion in the second depend on it.
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> px(PNG_IMAGE_SIZE(png));
    EXPECT_NE(png_image_finish_read(&png, nullptr, px.data(), 0, nullptr), 0) << f << ": " << png.message;
    png_image_free(&png);
  }
  // Frame 9 is never reached with a limit of 5, so the run leaves no file and says so in the log,
  // yet still returns 0.
  EXPECT_FALSE(std::filesystem::exists(c));
  EXPECT_TRUE(log.ContainsPrefix("Screenshot " + c + " not written"));
}

TEST_F(WindowRun, ScriptedTapReachesTheGameBeforeItsFrame) {
  sdlfe::WindowOptions opt;
  // One frame more than the tap needs, so a press wrongly repeated in the next frame would be
  // counted.
  opt.maxFrames = 4;
  opt.fixedDt = 1.0f / 60;
  rt::ScriptAction tap;
  tap.frame = 2;
  tap.x = 120;
  tap.y = 340;
  opt.script = {tap};
  ASSERT_EQ(sdlfe::RunWindow(rt_, opt), 0);
  ASSERT_EQ(probe_->presses.size(), 1u);
  EXPECT_EQ(probe_->presses[0].first, 3);  // script frames count from 0, the runtime's from 1
  EXPECT_EQ(probe_->presses[0].second, core::Vec2(120, 340));
}

TEST_F(WindowRun, ClosingTheWindowRunsTheQuitCalls) {
  probe_->onUpdate = [](Probe& p) {
    // Frame 3 has already taken its events when this runs. The close is therefore seen before
    // frame 4, which still runs to make the quit calls, and the count ends at 4.
    if (p.runtime().frameCount() != 3) return;
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  };
  sdlfe::WindowOptions opt;
  opt.fixedDt = 1.0f / 60;
  opt.maxFrames = 50;  // a safety net: the close must end the run long before
  ASSERT_EQ(sdlfe::RunWindow(rt_, opt), 0);
  EXPECT_TRUE(rt_.quitDone());
  EXPECT_TRUE(probe_->quitCalled);
  EXPECT_EQ(rt_.frameCount(), 4);
}

TEST_F(WindowRun, MinimisedWindowRunsNoFrames) {
  sdlfe::Frontend fe(rt_);
  std::string err;
  ASSERT_TRUE(fe.Open({}, &err)) << err;
  // Takes the events that opening the window may have queued, so the results below come from the
  // pushed ones.
  ASSERT_TRUE(fe.PumpEvents());
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_MINIMIZED;
  SDL_PushEvent(&e);
  EXPECT_FALSE(fe.PumpEvents());
  EXPECT_FALSE(fe.PumpEvents());  // stays paused until restored
  e.window.event = SDL_WINDOWEVENT_RESTORED;
  SDL_PushEvent(&e);
  EXPECT_TRUE(fe.PumpEvents());
  // A close while minimised still lets the quit frame run.
  e.window.event = SDL_WINDOWEVENT_MINIMIZED;
  SDL_PushEvent(&e);
  SDL_Event q{};
  q.type = SDL_QUIT;
  SDL_PushEvent(&q);
  // Both events are taken in one call. The quit outweighs the pause; otherwise a minimised window
  // could never finish closing.
  EXPECT_TRUE(fe.PumpEvents());
  EXPECT_TRUE(rt_.quitRequested());
}

TEST_F(WindowRun, UnchangedTextIsNotRenderedAgain) {
  sdlfe::Frontend fe(rt_);
  std::string err;
  ASSERT_TRUE(fe.Open({}, &err)) << err;
  // Returns the running total of renders, not those of these frames, so the callers subtract.
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) fe.StepAndDraw(1.0f / 60);
    return fe.fonts().renders();
  };
  const long first = frames(4);
  EXPECT_EQ(first, 1);  // the scene has one text
  // The steps build on one another. The total goes 1, 2, 2, 2, 3, 4: the old text in step 3 is
  // found again even though alpha is now 0.5, while a new red colour or font size needs a new
  // picture.
  struct Step {
    std::function<void()> change;
    long newRenders;
  } steps[] = {
      {[] {}, 0},
      {[&] { scene_.text->SetText("Level 12  03:46"); }, 1},
      {[&] { scene_.text->color.a = 0.5f; }, 0},  // fading is done when drawing
      {[&] { scene_.text->SetText("Level 12  03:45"); }, 0},  // still cached
      {[&] { scene_.text->color = {1, 0, 0, 1}; }, 1},
      {[&] { scene_.text->fontSize = 50; }, 1},
  };
  long before = first;
  for (size_t i = 0; i < std::size(steps); ++i) {
    steps[i].change();
    const long now = frames(3);
    EXPECT_EQ(now - before, steps[i].newRenders) << "step " << i;
    before = now;
  }
}

TEST(WindowNoDisplay, RefusesWithAMessageWhenOnlyTheInvisibleDriverIsLeft) {
  struct Saved {
    std::string name;
    const char* value;
  } saved[] = {{"SDL_VIDEODRIVER", nullptr}, {"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}};
  std::vector<std::string> keep;
  for (auto& s : saved) {
    const char* v = std::getenv(s.name.c_str());
    keep.push_back(v ? v : "");
    s.value = v ? keep.back().c_str() : nullptr;
  }
  // Tells a variable that was unset from one that was empty, since both are kept as "". Just those
  // that were set are put back.
  std::vector<bool> had;
  for (auto& s : saved) {
    had.push_back(s.value != nullptr);
    // With no driver named and no X or Wayland display to connect to, SDL has no visible driver to
    // choose.
    unsetenv(s.name.c_str());
  }
  rt::Runtime rt;
  testing::internal::CaptureStderr();
  const int status = sdlfe::RunWindow(rt, {});
  const std::string err = testing::internal::GetCapturedStderr();
  // The environment is restored before the checks, so later tests in this process find their
  // display again whatever the outcome.
  for (size_t i = 0; i < std::size(saved); ++i)
    if (had[i]) setenv(saved[i].name.c_str(), keep[i].c_str(), 1);
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find("--headless"), std::string::npos) << err;
  EXPECT_EQ(rt.frameCount(), 0);
}

TEST(WindowSound, NoDeviceFallsBackToSilenceAndConvertsClipsOnce) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  // Copied at once, because the pointer from getenv may no longer hold after setenv.
  const std::string keep = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // Has to exist before the sound is made, as the message is logged while the sound is being
  // constructed.
  core::LogCapture log;
  {
    sdlfe::Sound sound;
    EXPECT_TRUE(log.ContainsPrefix("No sound device"));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(sound.open());
    EXPECT_STREQ(sound.driver(), "dummy");
    EXPECT_GE(sound.channels(), 8);
    auto clip = std::make_shared<rt::AudioClip>();
    int made = 0;
    clip->sampleRate = 22050;
    clip->make = [&made] {
      ++made;
      return std::vector<float>(2205, 0.25f);
    };
    // Three volumes, silence among them, share one converted clip: volume must not be part of what
    // the cache looks up.
    for (float v : {1.0f, 0.5f, 0.0f}) sound.Play({0, "c", v, clip});
    EXPECT_EQ(made, 1);
    EXPECT_EQ(sound.cachedClips(), 1u);
  }
  if (old) setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
}

// The same window tests in a real X window, when Xvfb is installed. The server
// must not reset between windows, or a window opened during the reset fails.
TEST(WindowXvfb, SmokeTestsPassInARealWindow) {
  // The child process is started with this variable set, which stops it from starting an X server
  // of its own.
  if (std::getenv("ORCHARD_IN_XVFB")) GTEST_SKIP() << "already inside Xvfb";
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run not installed";
  // Runs this very test binary again, found through Linux's /proc.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  // The screen is larger than the biggest smoke test window, 1080x2340. The x11 driver named here
  // survives the fixtures' setenv calls, which don't overwrite a value already set.
  const std::string cmd = "xvfb-run -a -s '-screen 0 1200x2400x24 -noreset' env SDL_VIDEODRIVER=x11 ORCHARD_IN_XVFB=1 '" +
                          self + "' --gtest_filter='Sizes/WindowSmoke.*:WindowRun.*:Where/KeptFrames.*' > " + sdltest::OutFile("xvfb.log") + " 2>&1";
  const int rc = std::system(cmd.c_str());
  EXPECT_EQ(rc, 0) << "see " << sdltest::OutFile("xvfb.log");
}

}  // namespace
