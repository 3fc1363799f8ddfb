// A particle is drawn as the octagon inside its square: with a round picture, the same pixels as the square.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/runtime/camera.h"
#include "engine/runtime/render.h"
#include "platform/sdl/frontend.h"

namespace {

// Draws one round picture as a particle and as a square sprite, then compares the two images
// channel by channel. The fixture loads a scene with both on the same spot and opens a window on
// it; the test then switches them on and off between drawings. The scene callback fills the two
// component pointers, so the scene has to be loaded before they are used. Nothing in the scene
// moves or fades, which leaves the shape drawn as the difference under test.
constexpr int kParticleW = 200, kParticleH = 200;

// A soft white disc filling its picture, clear outside the circle.
std::shared_ptr<rt::Sprite> RoundPicture() {
  auto s = std::make_shared<rt::Sprite>();
  s->path = "test/round";
  s->make = [](rt::TextRasterizer*) {
    const int n = 64;
    rt::Image img{n, n, std::vector<uint8_t>(static_cast<size_t>(n) * n * 4)};
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // Distance from the middle, measured at pixel centres, with 1 at the edge of the circle.
        // The corner pixel gives 44.5 / 32, about 1.39.
        const float d = std::hypot(x + 0.5f - n / 2.0f, y + 0.5f - n / 2.0f) / (n / 2.0f);
        uint8_t* p = &img.rgba[(static_cast<size_t>(y) * n + x) * 4];
        // Green falls from 200 to 50 outward, so a shifted or stretched picture changes colour
        // too. Without the cap at 1 the corner would come to about -8, which doesn't fit a byte.
        p[0] = 255, p[1] = static_cast<uint8_t>(200 - 150 * std::fmin(d, 1.0f)), p[2] = 90;
        // Alpha reaches 0 at the circle and stays there, so the corners that the octagon leaves
        // out add nothing to the square's pixels.
        p[3] = static_cast<uint8_t>(255 * std::fmax(0.0f, 1 - d));
      }
    return img;
  };
  return s;
}

class RoundParticle : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The callback captures this and writes the fixture's pointers; it runs when the scene is
    // loaded below, not here.
    rt_.RegisterScene("Round", [this](rt::Runtime& rt) {
      rt::Object* cam = rt.CreateObject("Main Camera");
      const core::Vec3 eye(0, 3, -4);
      cam->SetPosition(eye);
      cam->SetRotation(glm::quatLookAtLH(glm::normalize(-eye), core::Vec3(0, 1, 0)));
      auto* c = cam->AddComponent<rt::Camera>();
      c->isMain = true;
      c->clearColor = {0.1f, 0.3f, 0.2f, 1};
      // Both face the camera over the same square: the particle's billboard and a sprite
      // turned as the camera is.
      rt::Object* o = rt.CreateObject("Burst");
      o->SetPosition({0.2f, 0.1f, 0.3f});
      particle_ = o->AddComponent<rt::ParticleSystem>();
      particle_->texture = picture_;
      // A single particle with no speed and a life far longer than a few steps of 1/60 looks the
      // same in whichever frame it is drawn. Equal start and end colours keep it from fading.
      particle_->count = 1;
      particle_->duration = 0;
      particle_->startLifetime = 100;
      particle_->speed = 0;
      particle_->size = 1.3f;
      particle_->colorStart = particle_->colorEnd = {1, 1, 1, 0.9f};
      rt::Object* s = rt.CreateObject("Square");
      s->SetPosition(o->position());
      // Copying the camera's rotation keeps the sprite parallel to the billboard; with the same
      // position, size and colour it covers the same square.
      s->SetRotation(cam->rotation());
      sprite_ = s->AddComponent<rt::SpriteRenderer>();
      sprite_->sprite = picture_;
      sprite_->size = {1.3f, 1.3f};
      sprite_->color = {1, 1, 1, 0.9f};
    });
    rt_.LoadSceneNow("Round");
    ASSERT_NE(sprite_, nullptr);
    sdlfe::WindowOptions opt;
    opt.width = kParticleW;
    opt.height = kParticleH;
    std::string err;
    ASSERT_TRUE(fe_.Open(opt, &err)) << err;
  }
  rt::Image Drawn() {
    // Asks for a redraw first, since the test changes just the enabled flags between calls. The
    // pixels are read before Present, as a buffer swap may leave the back buffer undefined.
    fe_.RedrawNext();
    fe_.PumpEvents();
    EXPECT_TRUE(fe_.StepAndDraw(1.0f / 60));
    rt::Image img = fe_.ReadPixels();
    fe_.Present();
    return img;
  }
  std::shared_ptr<rt::Sprite> picture_ = RoundPicture();
  rt::ParticleSystem* particle_ = nullptr;
  rt::SpriteRenderer* sprite_ = nullptr;
  rt::Runtime rt_;
  // Declared after the runtime it refers to, so it is built later and destroyed first.
  sdlfe::Frontend fe_{rt_};
};

TEST_F(RoundParticle, DrawsThePixelsOfItsSquare) {
  sprite_->enabled = false;
  const rt::Image octagon = Drawn();
  sprite_->enabled = true;
  particle_->enabled = false;
  const rt::Image square = Drawn();
  particle_->enabled = false;
  sprite_->enabled = false;
  const rt::Image none = Drawn();
  ASSERT_EQ(octagon.rgba.size(), square.rgba.size());
  // Without this, two drawings that both came out empty would compare as equal.
  EXPECT_FALSE(square.rgba == none.rgba) << "the picture is drawn";
  // Six triangles, not two, over the same plane: a texel weight may round the other way.
  int most = 0;
  long apart = 0;
  for (size_t i = 0; i < square.rgba.size(); ++i) {
    const int d = std::abs(octagon.rgba[i] - square.rgba[i]);
    most = std::max(most, d);
    apart += d > 0;
  }
  EXPECT_LE(most, 1);
  // A 200x200 picture has 160000 channels, so fewer than 160 of them may differ, and those by one
  // step at most.
  EXPECT_LT(apart, static_cast<long>(square.rgba.size() / 1000)) << "of " << square.rgba.size() << " channels";
}

}  // namespace
