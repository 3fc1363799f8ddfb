// Runs the window front end for real (offscreen EGL) on a known scene and checks the picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/runtime/camera.h"
#include "platform/sdl/frontend.h"
#include "platform/sdl/screenshot.h"
#include "tests/sdl/scene_fixture.h"

namespace {

struct Rgb {
  int r, g, b;
};
Rgb At(const rt::Image& img, int x, int y) {
  const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
  return {p[0], p[1], p[2]};
}

class WindowSmoke : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
};

TEST_P(WindowSmoke, DrawsTheSceneInItsColours) {
  const auto [w, h] = GetParam();
  rt::Runtime rt;
  sdltest::TestScene scene;
  sdltest::LoadTestScene(rt, &scene);
  rt::Image img;
  std::string err;
  ASSERT_TRUE(sdltest::DrawThreeFrames(rt, w, h, &img, &err)) << err;
  ASSERT_EQ(img.width, w);
  ASSERT_EQ(img.height, h);
  const std::string file = sdltest::OutFile("smoke_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
  ASSERT_TRUE(sdlfe::SavePng(img, file, &err)) << err;
  EXPECT_EQ(rt.screenWidth(), w);

  // Nothing drawn between the HUD and the tiles: the camera's clear colour.
  const Rgb bg = At(img, w / 2, h * 3 / 10);
  EXPECT_NEAR(bg.r, 26, 3);
  EXPECT_NEAR(bg.g, 51, 3);
  EXPECT_NEAR(bg.b, 153, 3);
  // Each face reads green where the camera sees its centre.
  const rt::Camera* cam = rt.mainCamera();
  for (rt::Object* f : scene.faces) {
    const core::Vec3 p = cam->WorldToScreenPoint(f->position());
    const Rgb c = At(img, static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_GT(c.g, 150) << "face at " << p.x << "," << p.y;
    EXPECT_LT(c.r, 80);
  }
  // The body's front side, below the face: lit red, darker than the material at full light.
  const core::Vec3 front = cam->WorldToScreenPoint(scene.tiles[1]->position() + core::Vec3(0, -0.05f, -0.6f));
  const Rgb side = At(img, static_cast<int>(front.x), static_cast<int>(front.y));
  EXPECT_GT(side.r, 80);
  EXPECT_GT(side.r, side.g * 2);
  // Yellow panels in the corners, the rounded one with its very corner left clear.
  rt::Rect r;
  ASSERT_TRUE(rt::ComputeUIRect(*scene.panel, w, h, &r));
  const Rgb panel = At(img, static_cast<int>(r.center().x), static_cast<int>(r.center().y));
  EXPECT_GT(panel.r, 240);
  EXPECT_GT(panel.g, 220);
  EXPECT_LT(panel.b, 20);
  EXPECT_GT(At(img, static_cast<int>(r.x) + 1, static_cast<int>(r.y) + 1).r, 240);
  ASSERT_TRUE(rt::ComputeUIRect(*scene.rounded, w, h, &r));
  EXPECT_GT(At(img, static_cast<int>(r.center().x), static_cast<int>(r.y) + 3).r, 240);
  EXPECT_LT(At(img, static_cast<int>(r.x + r.w) - 2, static_cast<int>(r.y) + 1).r, 60);
  // White glyph pixels inside the text's rectangle, and background around them.
  ASSERT_TRUE(rt::ComputeUIRect(*scene.text->gameObject(), w, h, &r));
  int white = 0, other = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
      const Rgb c = At(img, x, y);
      (c.r > 230 && c.g > 230 && c.b > 230 ? white : other)++;
    }
  EXPECT_GT(white, static_cast<int>(r.w * r.h) / 50);
  EXPECT_GT(other, white);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowSmoke,
                         ::testing::Values(std::make_pair(540, 960), std::make_pair(768, 1024),
                                           std::make_pair(1080, 2340)));

}  // namespace
