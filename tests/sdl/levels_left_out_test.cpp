// A large picture made ahead leaves out mip levels the window cannot reach: drawn, it matches the whole picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/random.h"
#include "engine/runtime/camera.h"
#include "engine/runtime/render.h"
#include "engine/runtime/ui.h"
#include "platform/sdl/frontend.h"

namespace {

constexpr int kShotW = 270, kShotH = 480;

// Larger than an atlas page, so it has a texture of its own; noise, so any other mip
// level than the whole picture's would show in every pixel.
std::shared_ptr<rt::Sprite> Noise(const char* path) {
  auto s = std::make_shared<rt::Sprite>();
  s->path = path;
  s->make = [](rt::TextRasterizer*) {
    core::Random r;
    r.Seed(11);
    rt::Image img{2048, 640, std::vector<uint8_t>(size_t{2048} * 640 * 4)};
    for (auto& b : img.rgba) b = static_cast<uint8_t>(r.Range(0, 256));
    return img;
  };
  return s;
}

class LevelsLeftOut : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    rt::Object* canvas = rt_.CreateObject("Canvas");
    // Reference pixels are the window's own.
    canvas->AddComponent<rt::Canvas>()->referenceResolution = {kShotW, kShotH};
    rt::Object* o = rt_.CreateObject("Picture", canvas);
    rect_ = o->AddComponent<rt::RectTransform>();
    image_ = o->AddComponent<rt::UIImage>();
    sdlfe::WindowOptions w;
    w.width = kShotW, w.height = kShotH, w.fitScreen = false;
    std::string err;
    if (!fe_.Open(w, &err)) GTEST_SKIP() << err;
    // Every frame drawn whole, so a changed texture cannot go unseen.
    fe_.renderer().SetKeptFrames(false);
    Draw();  // the renderer learns the window's size
  }
  rt::Image Draw() {
    fe_.PumpEvents();
    fe_.StepAndDraw(1.0f / 60);
    return fe_.ReadPixels();
  }
  rt::Image DrawWith(const std::shared_ptr<rt::Sprite>& s, float w, float h) {
    image_->sprite = s;
    rect_->Place({0.5f, 0.5f}, {0, 0}, {w, h});
    return Draw();
  }
  rt::Runtime rt_;
  sdlfe::Frontend fe_{rt_};
  rt::RectTransform* rect_ = nullptr;
  rt::UIImage* image_ = nullptr;
};

TEST_F(LevelsLeftOut, DrawnAtAnySizeItMatchesTheWholePicture) {
  // Within the window (270 wide: the made-ahead one leaves out its two finest levels),
  // across the edges where the GL's level changes, and larger than the window.
  struct Case {
    float w, h;
    bool madeAgain;
  } cases[] = {
      {60, 20, false},  {180, 56, false}, {255, 80, false},  {270, 480, false},
      {200, 300, false}, {350, 109, false}, {362, 113, true}, {700, 220, true},
  };
  for (const Case& c : cases) {
    const auto ahead = Noise("test/ahead"), whole = Noise("test/whole");
    fe_.renderer().Prepare(ahead);
    const long before = fe_.renderer().textureUploads();
    const rt::Image got = DrawWith(ahead, c.w, c.h);
    EXPECT_EQ(fe_.renderer().textureUploads() - before, c.madeAgain ? 1 : 0)
        << c.w << "x" << c.h << ": made again only when drawn larger than it was made for";
    const rt::Image want = DrawWith(whole, c.w, c.h);
    ASSERT_EQ(got.rgba.size(), want.rgba.size());
    size_t differ = 0;
    for (size_t i = 0; i < got.rgba.size(); ++i) differ += got.rgba[i] != want.rgba[i];
    EXPECT_EQ(differ, 0u) << c.w << "x" << c.h << ": channel values that differ";
  }
}

TEST_F(LevelsLeftOut, ItIsMadeAgainOnceWhenTheWorldDrawsIt) {
  const auto ahead = Noise("test/ahead");
  fe_.renderer().Prepare(ahead);
  DrawWith(ahead, 200, 60);
  const long before = fe_.renderer().textureUploads();
  // A world sprite's drawn size is not known, so every level must be there.
  rt::Object* cam = rt_.CreateObject("Main Camera");
  cam->SetPosition({0, 0, -10});
  cam->AddComponent<rt::Camera>()->isMain = true;
  rt::Object* s = rt_.CreateObject("Sprite");
  s->AddComponent<rt::SpriteRenderer>()->sprite = ahead;
  Draw();
  Draw();
  EXPECT_EQ(fe_.renderer().textureUploads() - before, 1);
}

}  // namespace
