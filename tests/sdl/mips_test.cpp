// Mip levels made on the CPU: the very texels of the GL's own, in atlas pages and in textures of their own.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/random.h"
#include "platform/gl/mips.h"
#include "platform/gl/textures.h"
#include "platform/sdl/frontend.h"

namespace {

// The caller must list w * h * 4 values, row by row, as the count is not checked here. Each value
// is cut to a byte, so it must lie in 0 to 255.
sdlfe::PixelLevel Level(int w, int h, std::initializer_list<int> values) {
  sdlfe::PixelLevel l{w, h, {}};
  for (int v : values) l.rgba.push_back(static_cast<uint8_t>(v));
  return l;
}

// Each channel of a new texel is the mean of its block, with halves rounded up. In the 2x2 case
// red is (0 + 1 + 0 + 1) / 4 = 0.5, kept as 1, and blue is 7 / 4 = 1.75, kept as 2. Three texels
// across fold into one, so reds 0, 30 and 60 give 30, and a side of 1 stays 1.
TEST(HalfLevel, MeansOfBlocksWithOddSidesFolded) {
  struct Case {
    const char* what;
    sdlfe::PixelLevel in;
    int w, h;
    std::vector<uint8_t> out;
  } cases[] = {
      {"2x2 rounds to nearest", Level(2, 2, {0, 0, 0, 255, 1, 2, 3, 255, 0, 0, 0, 255, 1, 2, 4, 254}), 1, 1,
       {1, 1, 2, 255}},
      {"3x1 keeps one texel of all three", Level(3, 1, {0, 0, 0, 0, 30, 60, 90, 120, 60, 120, 180, 240}), 1, 1,
       {30, 60, 90, 120}},
      {"1x1 stays", Level(1, 1, {9, 8, 7, 6}), 1, 1, {9, 8, 7, 6}},
      {"4x1 halves across only", Level(4, 1, {10, 0, 0, 0, 20, 0, 0, 0, 0, 0, 100, 0, 0, 0, 50, 0}), 2, 1,
       {15, 0, 0, 0, 0, 0, 75, 0}},
  };
  for (const Case& c : cases) {
    const sdlfe::PixelLevel got = sdlfe::HalfLevel(c.in);
    EXPECT_EQ(got.width, c.w) << c.what;
    EXPECT_EQ(got.height, c.h) << c.what;
    EXPECT_EQ(got.rgba, c.out) << c.what;
  }
}

// The tests call GL directly, so they need the context that the frontend's window brings. `rt_`
// must stay declared before `fe_`, which is built with a reference to it and is destroyed first.
class GlMips : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last 0 leaves a driver already set in the environment as it is.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    sdlfe::WindowOptions o;
    o.width = 64, o.height = 64, o.fitScreen = false;
    std::string err;
    if (!fe_.Open(o, &err)) GTEST_SKIP() << err;
    glGenFramebuffers(1, &fbo_);
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp; `fbo_` is then still 0 and no GL call is made.
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
  }
  // Texels of one level of a texture, rows as GL reads them.
  std::vector<uint8_t> Read(GLuint tex, int level, int x, int y, int w, int h) {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    // With one level attached, x, y, w and h count in that level's own texels, not in those of
    // level 0.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, level);
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return px;
  }
  // The same level 0 with the GL's own mip levels under it.
  GLuint GlMade(GLuint tex, int w, int h, int levels) {
    // Level 0 is copied from `tex` itself, so a comparison with the result tests only how the
    // smaller levels were made. The caller deletes the returned texture.
    GLuint ref = 0;
    glGenTextures(1, &ref);
    glBindTexture(GL_TEXTURE_2D, ref);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, w, h);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, w, h);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glGenerateMipmap(GL_TEXTURE_2D);
    return ref;
  }
  static rt::Image Noise(int w, int h, uint64_t seed) {
    core::Random r;
    r.Seed(seed);
    rt::Image img{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (auto& b : img.rgba) b = static_cast<uint8_t>(r.Range(0, 256));
    return img;
  }
  static std::shared_ptr<rt::Sprite> NoiseSprite(int w, int h) {
    auto sprite = std::make_shared<rt::Sprite>();
    // The seed is the area, so a given size has the same noise in every run.
    sprite->make = [w, h](rt::TextRasterizer*) { return Noise(w, h, static_cast<uint64_t>(w * h)); };
    return sprite;
  }
  rt::Runtime rt_;
  sdlfe::Frontend fe_{rt_};
  GLuint fbo_ = 0;
};

TEST_F(GlMips, AtlasPicturesMatchTheGlsLevels) {
  sdlfe::TextureStore store;
  store.Init();
  // Odd sizes, so blocks do not fall on the mip grid by themselves; small ones share a
  // page, larger ones have a page of their own.
  std::vector<std::shared_ptr<rt::Sprite>> sprites;
  for (const auto& [w, h] : {std::pair{37, 29}, {101, 13}, {64, 64}, {301, 99}, {640, 150}}) {
    auto sprite = NoiseSprite(w, h);
    sprites.push_back(sprite);
    const sdlfe::TexRegion r = store.Get(sprite, nullptr);
    ASSERT_TRUE(r.valid());
    const int pw = r.texWidth, ph = r.texHeight;
    EXPECT_EQ(pw % 8 + ph % 8, 0) << "the page halves into whole texels three times";
    // Made anew for each picture, since a shared page's level 0 changes as pictures join it.
    const GLuint ref = GlMade(r.tex, pw, ph, 4);
    for (int level = 1; level < 4; ++level) {
      // uv times the page's size is a level 0 texel, and each shift halves it, rounding down. The
      // shortest side here, 13, is longer than the 8 texels one level 3 texel spans, so even that
      // picture has a row to compare.
      const int x0 = static_cast<int>(r.uv.x * pw) >> level, y0 = static_cast<int>(r.uv.y * ph) >> level;
      const int x1 = static_cast<int>(r.uv.z * pw) >> level, y1 = static_cast<int>(r.uv.w * ph) >> level;
      ASSERT_GT(x1, x0);
      ASSERT_GT(y1, y0);
      EXPECT_EQ(Read(r.tex, level, x0, y0, x1 - x0, y1 - y0), Read(ref, level, x0, y0, x1 - x0, y1 - y0))
          << w << "x" << h << " level " << level;
    }
    glDeleteTextures(1, &ref);
  }
  // Asked again, as a shared page's texture is made anew when it grows.
  std::vector<GLuint> pages;
  for (const auto& sprite : sprites) pages.push_back(store.Get(sprite, nullptr).tex);
  EXPECT_EQ(pages[0], pages[1]) << "small pictures share a page";
  EXPECT_EQ(pages[1], pages[2]);
  EXPECT_NE(pages[3], pages[0]) << "a larger one has its own";
  EXPECT_NE(pages[4], pages[3]);
}

// A shared page's texture covers only what its pictures reach and grows as more come: the
// pictures placed before keep every texel of every level, and their corners the same texels.
TEST_F(GlMips, AGrowingPageKeepsItsPictures) {
  sdlfe::TextureStore store;
  store.Init();
  auto levels = [&](const sdlfe::TexRegion& r) {
    std::vector<std::vector<uint8_t>> out;
    const int x0 = static_cast<int>(r.uv.x * r.texWidth), y0 = static_cast<int>(r.uv.y * r.texHeight);
    // Both ends are shifted before they are subtracted, so the size follows the mip grid: 37
    // texels from x0 = 8 give (45 >> 3) - (8 >> 3) = 4 columns at level 3.
    for (int l = 0; l < 4; ++l)
      out.push_back(Read(r.tex, l, x0 >> l, y0 >> l, ((x0 + r.width) >> l) - (x0 >> l), ((y0 + r.height) >> l) - (y0 >> l)));
    return out;
  };
  const auto first = NoiseSprite(37, 29);
  const sdlfe::TexRegion before = store.Get(first, nullptr), discBefore = store.disc();
  // Read now, while `before.tex` is still the page's texture, to have something to compare with
  // after it grows.
  const auto texels = levels(before), disc = levels(discBefore);
  std::vector<std::shared_ptr<rt::Sprite>> more;
  // Widths of 200 to 211 give each picture its own seed, and together they cover more than 360,000
  // texels.
  for (int i = 0; i < 12; ++i) store.Get(more.emplace_back(NoiseSprite(200 + i, 150)), nullptr);
  const sdlfe::TexRegion after = store.Get(first, nullptr);
  ASSERT_NE(after.tex, before.tex) << "the page grew";
  ASSERT_GT(after.texWidth * after.texHeight, before.texWidth * before.texHeight);
  EXPECT_EQ(after.tex, store.disc().tex);
  // uv is a fraction of the texture, so it shrinks as the page grows while the texel stays: texel
  // 64 is 0.25 of 256 and 0.125 of 512. Regions fetched before the growth must be asked for again.
  EXPECT_EQ(after.uv.x * after.texWidth, before.uv.x * before.texWidth);
  EXPECT_EQ(after.uv.w * after.texHeight, before.uv.w * before.texHeight);
  EXPECT_EQ(levels(after), texels);
  EXPECT_EQ(levels(store.disc()), disc);
  store.DropRetired();
  EXPECT_FALSE(glIsTexture(before.tex)) << "the outgrown texture is let go";
}

// Even sides: an odd one the GL resamples rather than halves.
TEST_F(GlMips, OwnTexturesHaveTheirWholeChain) {
  const rt::Image img = Noise(64, 32, 7);
  const GLuint tex = sdlfe::UploadTexture(img, true);
  ASSERT_NE(tex, 0u);
  GLuint ref = 0;
  glGenTextures(1, &ref);
  glBindTexture(GL_TEXTURE_2D, ref);
  // The reference starts from premultiplied texels, because the levels match only if both textures
  // have the same level 0.
  const auto px = sdlfe::Premultiply(img);
  glTexStorage2D(GL_TEXTURE_2D, 7, GL_RGBA8, 64, 32);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 64, 32, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  // 64x32 halves to 32x16, 16x8, 8x4, 4x2, 2x1 and 1x1, seven levels with level 0. The floor of 1
  // keeps the height from reaching 0 at the last one.
  for (int level = 1, w = 32, h = 16; level < 7; ++level, w = std::max(1, w / 2), h = std::max(1, h / 2))
    EXPECT_EQ(Read(tex, level, 0, 0, w, h), Read(ref, level, 0, 0, w, h)) << "level " << level;
  glDeleteTextures(1, &ref);
  glDeleteTextures(1, &tex);
}

}  // namespace
