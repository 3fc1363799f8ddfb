// The menu's pictures made behind the start screen: the menu opens without making any, and looks the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/scenes/content.h"
#include "platform/sdl/frontend.h"

namespace {

struct MenuOpening {
  rt::Image frame;           // the menu's first frame
  long uploadsThen = -1;     // pictures its first frame put on the GPU
  size_t waitingThen = 0;    // pictures still to make ahead when it opened
};

// The whole game from its start screen to the menu's first frame, at a fixed frame time;
// `ahead` off drops the pictures to make ahead, as before there were any.
MenuOpening OpenMenu(bool ahead, std::string* error) {
  rt::Runtime rt;
  rt.random().Seed(3);
  rt.device().systemLanguage = "English";
  content::Options opt;
  opt.noAds = true;
  content::RegisterAll(rt, opt);
  rt.LoadSceneNow(content::FirstScene(rt, opt));
  if (!ahead)
    while (rt.TakeNextToPrepare()) {
    }
  sdlfe::Frontend fe(rt);
  sdlfe::WindowOptions w;
  w.width = 270, w.height = 480, w.fitScreen = false;
  MenuOpening out;
  if (!fe.Open(w, error)) return out;
  fe.SetSkipUnchanged(true);
  for (int i = 0; i < 200 && rt.activeScene() != "Menu"; ++i) {
    const long before = fe.renderer().textureUploads();
    out.waitingThen = rt.waitingToPrepare();
    fe.PumpEvents();
    fe.StepAndDraw(1.0f / 64);
    fe.Present();
    out.uploadsThen = fe.renderer().textureUploads() - before;
  }
  out.frame = fe.ReadPixels();
  return out;
}

TEST(PrepareAhead, TheMenuOpensWithItsPicturesMadeAndLooksTheSame) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string err;
  const MenuOpening made = OpenMenu(true, &err);
  if (made.frame.empty()) GTEST_SKIP() << err;
  const MenuOpening late = OpenMenu(false, &err);
  ASSERT_FALSE(late.frame.empty()) << err;
  EXPECT_EQ(made.waitingThen, 0u) << "every picture was made while the start screen stood still";
  EXPECT_EQ(made.uploadsThen, 0) << "the menu's first frame makes no picture";
  EXPECT_GT(late.uploadsThen, 5) << "without them made ahead, the menu makes its own";
  ASSERT_EQ(made.frame.width, late.frame.width);
  ASSERT_EQ(made.frame.height, late.frame.height);
  size_t differ = 0;
  for (size_t i = 0; i < made.frame.rgba.size(); ++i) differ += made.frame.rgba[i] != late.frame.rgba[i];
  EXPECT_EQ(differ, 0u) << "channel values that differ";
}

}  // namespace
