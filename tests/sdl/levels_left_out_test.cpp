// A picture made ahead or first drawn by the UI leaves out mip levels the window cannot reach: drawn, it matches the whole picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/random.h"
#include "engine/runtime/camera.h"
#include "engine/runtime/picture_cache.h"
#include "engine/runtime/render.h"
#include "engine/runtime/ui.h"
#include "platform/sdl/frontend.h"

namespace {

constexpr int kShotW = 270, kShotH = 480;

// Larger than an atlas page, so it has a texture of its own (or larger than the shared
// pages take, so it has a page of its own); noise, so any other mip level than the whole
// picture's would show in every pixel.
std::shared_ptr<rt::Sprite> Noise(const char* path, int w = 2048, int h = 640) {
  auto s = std::make_shared<rt::Sprite>();
  s->path = path;
  s->make = [w, h](rt::TextRasterizer*) {
    core::Random r;
    r.Seed(11);
    rt::Image img{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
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
    // The world draws a sprite only when asked to, through `world_`.
    rt::Object* cam = rt_.CreateObject("Main Camera");
    cam->SetPosition({0, 0, -10});
    cam->AddComponent<rt::Camera>()->isMain = true;
    world_ = rt_.CreateObject("Sprite")->AddComponent<rt::SpriteRenderer>();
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
  // Drawn once by the world, which makes it with every level.
  void MakeWhole(const std::shared_ptr<rt::Sprite>& s) {
    world_->sprite = s;
    Draw();
    world_->sprite = nullptr;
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
  rt::SpriteRenderer* world_ = nullptr;
};

TEST_F(LevelsLeftOut, DrawnAtAnySizeItMatchesTheWholePicture) {
  // Within the window (270x480), across the edges where the GL's level changes, and
  // larger than the window. 2048x640 made for the window leaves out two levels, a page
  // of its own (600x200) one.
  struct Case {
    int pw, ph;
    bool ahead;  // made ahead, else first drawn by the UI at its case's size
    float w, h;
    bool madeAgain;
  } cases[] = {
      {2048, 640, true, 60, 20, false},   {2048, 640, true, 180, 56, false},  {2048, 640, true, 255, 80, false},
      {2048, 640, true, 270, 480, false}, {2048, 640, true, 200, 300, false}, {2048, 640, true, 350, 109, false},
      {2048, 640, true, 362, 113, true},  {2048, 640, true, 700, 220, true},  {2048, 640, false, 200, 60, false},
      {600, 200, true, 30, 10, false},    {600, 200, true, 150, 50, false},   {600, 200, true, 270, 90, false},
      {600, 200, true, 410, 137, false},  {600, 200, true, 420, 140, true},   {600, 200, true, 900, 300, true},
      {600, 200, false, 100, 33, false},  {600, 200, false, 270, 480, false},
  };
  for (const Case& c : cases) {
    const auto ahead = Noise("test/ahead", c.pw, c.ph), whole = Noise("test/whole", c.pw, c.ph);
    MakeWhole(whole);
    const long before = fe_.renderer().textureUploads();
    if (c.ahead) fe_.renderer().Prepare(ahead);
    const rt::Image got = DrawWith(ahead, c.w, c.h);
    EXPECT_EQ(fe_.renderer().textureUploads() - before, c.madeAgain ? 2 : 1)
        << c.pw << "x" << c.ph << " at " << c.w << "x" << c.h << ": made again only when drawn larger than it was made for";
    const rt::Image want = DrawWith(whole, c.w, c.h);
    ASSERT_EQ(got.rgba.size(), want.rgba.size());
    size_t differ = 0;
    for (size_t i = 0; i < got.rgba.size(); ++i) differ += got.rgba[i] != want.rgba[i];
    EXPECT_EQ(differ, 0u) << c.pw << "x" << c.ph << " at " << c.w << "x" << c.h << ": channel values that differ";
  }
}

TEST_F(LevelsLeftOut, ReadFromThePictureCacheAsItsFirstLevelItMatchesTheWholePicture) {
  const std::string root = ::testing::TempDir() + "levels_left_out_" + std::to_string(::getpid());
  std::filesystem::remove_all(root);
  const auto cache = rt::PictureCache::Open(root, "1.0", "test");
  ASSERT_NE(cache, nullptr);
  int draws = 0;
  auto launch = [&] {  // a sprite as a fresh launch has it
    auto s = Noise("Sprite/test/ahead");
    s->cache = cache;
    s->make = [&draws, make = s->make](rt::TextRasterizer* t) { ++draws; return make(t); };
    return s;
  };
  fe_.renderer().Prepare(launch());
  ASSERT_EQ(draws, 1);
  const auto ahead = launch(), whole = Noise("test/whole");
  fe_.renderer().Prepare(ahead);
  EXPECT_EQ(draws, 1) << "read from the cache";
  EXPECT_FALSE(ahead->holdsPixels());
  MakeWhole(whole);
  for (const auto& [w, h] : {std::pair{200.0f, 60.0f}, {255.0f, 80.0f}}) {
    const rt::Image got = DrawWith(ahead, w, h), want = DrawWith(whole, w, h);
    ASSERT_EQ(got.rgba.size(), want.rgba.size());
    EXPECT_TRUE(got.rgba == want.rgba) << w << "x" << h;
  }
  std::filesystem::remove_all(root);
}

TEST_F(LevelsLeftOut, MadeForTheSizeTheUiShowsItAtItMatchesTheWholePicture) {
  // A UI size of 800x264 reference pixels is 200x66 in this window, where a 600x200 picture
  // needs no more than its second level: drawn smaller, there, a little larger and much
  // larger, made ahead or first drawn larger than its UI size.
  struct Case {
    bool ahead;
    float w, h;
  } cases[] = {{true, 100, 33}, {true, 200, 66}, {true, 250, 83}, {true, 600, 200}, {false, 200, 66}, {false, 420, 140}};
  for (const Case& c : cases) {
    const auto sized = Noise("test/sized", 600, 200), whole = Noise("test/whole", 600, 200);
    sized->uiSize = {800, 264};
    MakeWhole(whole);
    if (c.ahead) fe_.renderer().Prepare(sized);
    const rt::Image got = DrawWith(sized, c.w, c.h), want = DrawWith(whole, c.w, c.h);
    ASSERT_EQ(got.rgba.size(), want.rgba.size());
    EXPECT_TRUE(got.rgba == want.rgba) << (c.ahead ? "made ahead" : "first drawn") << ", at " << c.w << "x" << c.h;
  }
}

TEST_F(LevelsLeftOut, FirstDrawnByTheWorldItMatchesTheWholePictureAtAnySizeAfter) {
  // A world sprite of one unit is 42 pixels tall here. Its size known, a 2048x640 picture
  // the world draws first is made down to the coarsest level that draw reaches; drawn then
  // smaller, by the world or the UI, it must have the levels under it. The whole picture,
  // made ahead, keeps every coarser level.
  struct Case {
    float first, then;  // world scales; `then` 0: drawn by the UI at w x h instead
    float w, h;
  } cases[] = {{40, 1, 0, 0}, {40, 0, 200, 60}, {1, 0.5f, 0, 0}, {1, 2, 0, 0}, {4, 0, 255, 80}, {4, 0, 30, 10}};
  auto world = [&](const std::shared_ptr<rt::Sprite>& s, float scale) {
    image_->gameObject()->SetActive(false);  // an image with no picture is a plain rectangle
    world_->gameObject()->SetLocalScale({scale, scale, 1});
    world_->sprite = s;
    const rt::Image img = Draw();
    world_->sprite = nullptr;
    image_->gameObject()->SetActive(true);
    return img;
  };
  for (const Case& c : cases) {
    const auto sized = Noise("test/sized"), whole = Noise("test/whole");
    sized->Pixels(nullptr);  // held, so its size is known before it is made
    fe_.renderer().Prepare(whole);
    EXPECT_TRUE(world(sized, c.first).rgba == world(whole, c.first).rgba) << "first drawn at " << c.first;
    const bool ui = c.then <= 0;
    const rt::Image got = ui ? DrawWith(sized, c.w, c.h) : world(sized, c.then);
    const rt::Image want = ui ? DrawWith(whole, c.w, c.h) : world(whole, c.then);
    EXPECT_TRUE(got.rgba == want.rgba) << "first drawn at " << c.first << ", then at " << c.then << " " << c.w << "x"
                                       << c.h;
  }
  world_->gameObject()->SetLocalScale({1, 1, 1});
}

TEST_F(LevelsLeftOut, TheWorldMakesItAgainOnlyWhenItDrawsItLarger) {
  // A world sprite of one unit is 42 pixels tall here; forty of them reach every level.
  for (const auto& [w, h] : {std::pair{2048, 640}, {600, 200}})
    for (const bool ahead : {true, false})
      for (const float scale : {0.5f, 40.0f}) {
        const auto sprite = Noise("test/ahead", w, h);
        if (ahead) fe_.renderer().Prepare(sprite);
        DrawWith(sprite, 200, 60);
        const long before = fe_.renderer().textureUploads();
        world_->gameObject()->SetLocalScale({scale, scale, 1});
        world_->sprite = sprite;
        Draw();
        Draw();
        EXPECT_EQ(fe_.renderer().textureUploads() - before, scale > 1 ? 1 : 0)
            << w << "x" << h << (ahead ? " made ahead" : " drawn first") << ", world scale " << scale;
        world_->sprite = nullptr;
      }
  world_->gameObject()->SetLocalScale({1, 1, 1});
}

}  // namespace
