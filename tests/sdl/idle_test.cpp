// Frames that show nothing new are not drawn; a change, a forced redraw and slow ambient motion are;
// pictures are kept on the GPU only.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/runtime/render.h"
#include "platform/sdl/frontend.h"
#include "tests/sdl/scene_fixture.h"

namespace {

class Idle : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    sdltest::LoadTestScene(rt_, &scene_);
    sdlfe::WindowOptions opt;
    opt.width = 160;
    opt.height = 240;
    std::string err;
    ASSERT_TRUE(fe_.Open(opt, &err)) << err;
    fe_.SetSkipUnchanged(true);
  }
  // Frames drawn out of `n` stepped.
  long Run(int n) {
    const long before = fe_.framesDrawn();
    for (int i = 0; i < n; ++i) {
      fe_.PumpEvents();
      fe_.StepAndDraw(1.0f / 60);
      fe_.Present();
    }
    return fe_.framesDrawn() - before;
  }
  rt::Runtime rt_;
  sdltest::TestScene scene_;
  sdlfe::Frontend fe_{rt_};
};

TEST_F(Idle, AFrameWithNoChangeDrawsNothing) {
  EXPECT_EQ(Run(1), 1) << "the first frame is always drawn";
  EXPECT_EQ(Run(30), 0);
  EXPECT_EQ(fe_.framesRun(), 31) << "the game still runs every frame";
}

TEST_F(Idle, ChangesAndRedrawsAreDrawnOnce) {
  fe_.StepAndDraw(1.0f / 60);
  const rt::Image first = fe_.ReadPixels();
  fe_.Present();
  Run(2);
  scene_.text->SetText("changed");
  EXPECT_EQ(Run(5), 1);
  scene_.tiles[1]->SetLocalPosition({0, 0.2f, 0});
  EXPECT_EQ(Run(5), 1);
  fe_.RedrawNext();
  EXPECT_EQ(Run(5), 1);
  // Everything put back and drawn after skipped frames: the very first picture.
  scene_.text->SetText("Level 12  03:45");
  scene_.tiles[1]->SetLocalPosition({0, 0, 0});
  Run(3);
  fe_.RedrawNext();
  ASSERT_TRUE(fe_.StepAndDraw(1.0f / 60));
  const rt::Image again = fe_.ReadPixels();
  fe_.Present();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(again.rgba, first.rgba);
}

TEST_F(Idle, AmbientMotionIsShownAtALowerRate) {
  Run(2);
  rt::Object* spin = rt_.CreateObject("Spin");
  spin->SetAmbient(true);
  Run(1);
  long drawn = 0;
  for (int i = 0; i < 60; ++i) {
    spin->SetLocalEulerAngles({0, 0, static_cast<float>(i)});
    drawn += Run(1);
  }
  // One second of motion every frame, shown about ten times.
  EXPECT_GE(drawn, 8);
  EXPECT_LE(drawn, 12);
}

TEST_F(Idle, PicturesLetTheirPixelsGoOnceUploaded) {
  auto* face = scene_.faces[0]->GetComponent<rt::SpriteRenderer>();
  face->sprite->Pixels(nullptr);
  ASSERT_TRUE(face->sprite->holdsPixels());
  Run(1);
  EXPECT_FALSE(face->sprite->holdsPixels());
  const long uploads = fe_.renderer().textureUploads();
  scene_.tiles[0]->SetLocalPosition({0, 0.1f, 0});
  EXPECT_EQ(Run(1), 1);
  EXPECT_EQ(fe_.renderer().textureUploads(), uploads) << "drawn from the texture, not made again";
  EXPECT_FALSE(face->sprite->holdsPixels());
}

TEST_F(Idle, EveryFrameIsDrawnWhenSkippingIsOff) {
  fe_.SetSkipUnchanged(false);
  EXPECT_EQ(Run(10), 10);
}

}  // namespace
