// Atlas pages with padded, edge-extruded pictures, and single textures.
#include "platform/gl/textures.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/runtime/ui.h"
#include "platform/gl/mips.h"

namespace sdlfe {
namespace {
// A Hard board's small pictures fill a third of a 1024 square; a whole page is 2.8 MiB on the GPU.
constexpr int kPageWidth = 1024, kPageHeight = 512;
constexpr int kFirstSide = 128;  // a shared page's texture to begin with; the disc alone fills most of it
constexpr int kPad = 8;       // keeps neighbours apart down to mip level 3
constexpr int kLevels = 4;
constexpr int kAlign = 1 << (kLevels - 1);  // blocks on this grid halve into whole texels
constexpr int kOwnAbove = 1024;  // larger pictures get a texture of their own
// Larger pictures get a page of their own, just their block's size: a shared page they fill
// badly costs more memory than a few more textures cost draw calls.
constexpr int kSharedUpTo = 256;
constexpr size_t kGiveBackFrom = 4u << 20;  // bytes of pictures made
constexpr int kMostLeftOut = 12;  // levels: a 4096-texel side drawn at one pixel
// The finer mip levels of a w x h picture drawn at `shown` pixels that are never sampled:
// nearest-level sampling reaches level k only while minified by less than 2^(k + 0.5).
// A little margin, as the GL's lambda comes from rounded derivatives.
int LevelsOutOfReach(int w, int h, core::Vec2 shown, bool fitted = false) {
  if (shown.x <= 0 || shown.y <= 0 || w <= 0 || h <= 0) return 0;
  if (fitted) {
    const float k = std::min(shown.x / w, shown.y / h);
    shown = {w * k, h * k};
  }
  const float rho = std::max(w / shown.x, h / shown.y);
  int k = 0;
  while (k < kMostLeftOut && rho > std::exp2(k + 0.5f) * 1.02f) ++k;
  return k;
}

// The coarsest level a w x h picture drawn at `least` pixels (its box, stretched or fitted:
// the same most texels a pixel) is sampled at; -1 when not known. Level k serves
// minification up to 2^(k + 0.5); the margin as above.
int CoarsestReached(int w, int h, core::Vec2 least) {
  if (least.x <= 0 || least.y <= 0 || w <= 0 || h <= 0) return -1;
  const float rho = std::max(w / least.x, h / least.y);
  int k = 0;
  while (k < kMostLeftOut && rho * 1.02f > std::exp2(k + 0.5f)) ++k;
  return k;
}

void SetFilters(bool mip) {
  // One mip level per pixel: bilinear where pictures are shown near 1:1, and
  // half the texel reads of trilinear, which a CPU renderer feels in every frame.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mip ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GLuint PageTexture(int w, int h, int levels) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, w, h);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  SetFilters(true);
  return t;
}

// Levels 0..levels-1 of a w x h texture into the same places of `to`, by the GPU: the
// pictures' CPU pixels are gone once uploaded.
void CopyLevels(GLuint from, GLuint to, int w, int h, int levels) {
  GLint read = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
  glBindTexture(GL_TEXTURE_2D, to);
  for (int l = 0; l < levels; ++l) {
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, l);
    glCopyTexSubImage2D(GL_TEXTURE_2D, l, 0, 0, 0, 0, std::max(1, w >> l), std::max(1, h >> l));
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
  glDeleteFramebuffers(1, &fbo);
}

rt::Image DiscImage(int n) {
  rt::Image img{n, n, std::vector<uint8_t>(static_cast<size_t>(n) * n * 4)};
  const float r = n * 0.5f;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      const float a = std::clamp(r - d, 0.0f, 1.0f);
      uint8_t* p = &img.rgba[(static_cast<size_t>(y) * n + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(a * 255 + 0.5f);
    }
  return img;
}
}  // namespace

namespace {
void PremultiplyInPlace(std::vector<uint8_t>* rgba) {
  auto& px = *rgba;
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    const unsigned a = px[i + 3];
    if (a == 255) continue;  // (c * 255 + 127) / 255 is c: most of a backdrop's pixels
    for (int c = 0; c < 3; ++c) px[i + c] = static_cast<uint8_t>((px[i + c] * a + 127) / 255);
  }
}
}  // namespace

std::vector<uint8_t> Premultiply(const rt::Image& img) {
  std::vector<uint8_t> out = img.rgba;
  PremultiplyInPlace(&out);
  return out;
}

namespace {
// Left-out levels must halve exactly, or the levels under them would differ.
int OwnSkip(int w, int h, core::Vec2 reach) {
  int k = LevelsOutOfReach(w, h, reach);
  while (k > 0 && (w % (1 << k) != 0 || h % (1 << k) != 0)) --k;
  return k;
}

int LevelsFor(int w, int h) {
  int n = 1;
  for (int side = std::max(w, h); side > 1; side /= 2) ++n;
  return n;
}
}  // namespace

namespace {
// `most` levels at the most (0: the whole chain).
GLuint UploadPremultiplied(PixelLevel base, bool mipmaps, int most = 0) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  int levels = mipmaps ? LevelsFor(base.width, base.height) : 1;
  if (most > 0) levels = std::min(levels, most);
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, base.width, base.height);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, base.width, base.height, GL_RGBA, GL_UNSIGNED_BYTE, base.rgba.data());
  SetFilters(mipmaps);
  if (mipmaps) UploadLowerLevels(std::move(base), 0, 0, levels);
  return t;
}

// The picture's own pixels, premultiplied where they lie: no second copy of a large picture.
PixelLevel Premultiplied(rt::Image img) {
  PixelLevel px{img.width, img.height, std::move(img.rgba)};
  PremultiplyInPlace(&px.rgba);
  return px;
}
}  // namespace

GLuint UploadTexture(const rt::Image& img, bool mipmaps) {
  if (img.empty()) return 0;
  return UploadPremultiplied({img.width, img.height, Premultiply(img)}, mipmaps);
}

TextureStore::~TextureStore() {
  DropRetired();
  for (auto& p : pages_) glDeleteTextures(1, &p.tex);
  if (!own_.empty()) glDeleteTextures(static_cast<GLsizei>(own_.size()), own_.data());
}

void TextureStore::Init() {
  disc_ = Place(Premultiplied(DiscImage(64)));
  const float cu = (disc_.uv.x + disc_.uv.z) * 0.5f, cv = (disc_.uv.y + disc_.uv.w) * 0.5f;
  white_ = disc_;
  white_.uv = {cu, cv, cu, cv};
}

TexRegion TextureStore::Get(const std::shared_ptr<rt::Sprite>& sprite, rt::TextRasterizer* text, core::Vec2 shown,
                            bool fitted, core::Vec2 least) {
  if (!sprite) return {};
  auto it = bySprite_.find(sprite.get());
  // A freed sprite's address can come back for a new one; the weak owner tells.
  if (it != bySprite_.end() && it->second.owner.lock() == sprite) {
    const Entry& e = it->second;
    const int w = e.region.width, h = e.region.height;
    auto coarseEnough = [&] {
      const int coarsest = CoarsestReached(w, h, least.x > 0 ? least : shown);
      return coarsest >= 0 && coarsest <= e.coarsest;
    };
    if ((e.skipped == 0 || LevelsOutOfReach(w, h, shown, fitted) >= e.skipped) && (e.coarsest < 0 || coarseEnough()))
      return e.region;
    // Drawn larger or smaller than it was made for: all its levels are wanted after all.
    Forget(e);
    bySprite_.erase(it);
    return Upload(sprite, text, {});
  }
  if (least.x > 0 && shown.x <= 0) return Upload(sprite, text, {}, least);
  // A picture the world draws first may be drawn any size: all its finer levels. One the UI
  // draws first is made, like one made ahead, for what the window holds; should the
  // world draw it next (the logo is both), it is made again once, whole.
  if (shown.x <= 0 || shown.y <= 0) return Upload(sprite, text, {});
  const core::Vec2 madeFor = MadeFor(*sprite);
  return Upload(sprite, text, {std::max(shown.x, madeFor.x), std::max(shown.y, madeFor.y)});
}

core::Vec2 TextureStore::MadeFor(const rt::Sprite& sprite) const {
  if (sprite.uiSize.x <= 0 || sprite.uiSize.y <= 0) return window_;
  return sprite.uiSize * rt::Canvas().ScaleFor(window_.x, window_.y);
}

core::Vec2 TextureStore::KeptSize(const std::shared_ptr<rt::Sprite>& sprite, rt::TextRasterizer* text) const {
  // Once tried (a picture with no pixels has no size), never read again.
  const auto it = sprite ? bySprite_.find(sprite.get()) : bySprite_.end();
  if (it != bySprite_.end() && it->second.owner.lock() == sprite) return {};
  int w = 0, h = 0;
  if (!sprite || !sprite->KeptSize(text, &w, &h)) return {};
  return {static_cast<float>(w), static_cast<float>(h)};
}

core::Vec2 TextureStore::MadeSize(const std::shared_ptr<rt::Sprite>& sprite) const {
  const auto it = sprite ? bySprite_.find(sprite.get()) : bySprite_.end();
  if (it == bySprite_.end() || it->second.owner.lock() != sprite) return {};
  return {static_cast<float>(it->second.region.width), static_cast<float>(it->second.region.height)};
}

TexRegion TextureStore::Prepare(const std::shared_ptr<rt::Sprite>& sprite, rt::TextRasterizer* text) {
  if (!sprite) return {};
  auto it = bySprite_.find(sprite.get());
  if (it != bySprite_.end() && it->second.owner.lock() == sprite) return it->second.region;
  // Made for a later screen, which fits it in the window; a draw that reaches a
  // left-out level makes it again.
  return Upload(sprite, text, MadeFor(*sprite));
}

TexRegion TextureStore::Upload(const std::shared_ptr<rt::Sprite>& sprite, rt::TextRasterizer* text,
                               core::Vec2 reach, core::Vec2 least) {
  Entry e{sprite, {}, 0, 0};
  // A large picture that leaves out levels is read as its first kept level, when the picture
  // cache has it: the whole picture (5 MiB for the menu's title) was the peak of the start.
  int w = 0, h = 0, k = 0;
  std::optional<PixelLevel> first;
  if (sprite->KeptSize(text, &w, &h) && (w > kOwnAbove || h > kOwnAbove) && (k = OwnSkip(w, h, reach)) > 0) {
    rt::Image level = sprite->TakeReduced(text, "premultiplied, " + std::to_string(k) + " levels down",
                                          [k](rt::Image img) {
                                            PixelLevel px = Premultiplied(std::move(img));
                                            for (int i = 0; i < k; ++i) px = HalfLevel(px);
                                            return rt::Image{px.width, px.height, std::move(px.rgba)};
                                          });
    // Another picture under the same name (a damaged or stale cache) is made as it is.
    if (level.width << k == w && level.height << k == h) first = PixelLevel{level.width, level.height, std::move(level.rgba)};
  }
  // The texture holds them from now on; a CPU copy of every picture was half the memory.
  rt::Image img = first ? rt::Image{w, h, {}} : sprite->TakePixels(text);
  if (!img.empty()) {
    ++uploads_;
    w = img.width, h = img.height;
    if (w > kOwnAbove || h > kOwnAbove) {
      if (!first) {
        k = OwnSkip(w, h, reach);
        first = Premultiplied(std::move(img));
        for (int i = 0; i < k; ++i) first = HalfLevel(*first);
      }
      PixelLevel px = std::move(*first);
      // Down to the coarsest level the world's first draw reaches: the menu's backdrop,
      // drawn about 1:1, never samples the third of its texels below its first level.
      int levels = 0;
      if (const int coarsest = CoarsestReached(w, h, least); coarsest >= 0) levels = std::max(coarsest, k) - k + 1;
      e.coarsest = levels > 0 ? k + levels - 1 : -1;
      e.region.texWidth = px.width;
      e.region.texHeight = px.height;
      e.region.tex = e.own = UploadPremultiplied(std::move(px), true, levels);
      e.region.width = w;
      e.region.height = h;
      e.skipped = k;
      own_.push_back(e.own);
    } else if (w > kSharedUpTo || h > kSharedUpTo) {
      // A page of its own leaves out its finer levels too: the menu's buttons at 540x960
      // never reach their finest, three quarters of their page.
      const int k = std::min(LevelsOutOfReach(w, h, reach), kLevels - 1);
      e.region = Place(Premultiplied(std::move(img)), k);
      e.region.tex = e.own = ownPage_;
      e.skipped = k;
      own_.push_back(e.own);
    } else {
      // Shared pages keep every level: the menu draws some of them in its 3D world too,
      // where the size they are drawn at is not known here.
      e.region = Place(Premultiplied(std::move(img)));
    }
  }
  bySprite_[sprite.get()] = e;
  madeBytes_ += static_cast<size_t>(e.region.width) * e.region.height * 4;
  return e.region;
}

void TextureStore::GiveBackFreed() {
  if (madeBytes_ < kGiveBackFrom) return;
  madeBytes_ = 0;
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void TextureStore::Forget(const Entry& e) {
  if (!e.own) return;
  glDeleteTextures(1, &e.own);
  own_.erase(std::remove(own_.begin(), own_.end(), e.own), own_.end());
}

TexRegion TextureStore::Place(PixelLevel img, int skip) {
  // Whole blocks of the grid: each picture's lower levels are made from its own block alone.
  auto grid = [](int n) { return (n + kAlign - 1) / kAlign * kAlign; };
  const int w = grid(img.width + 2 * kPad), h = grid(img.height + 2 * kPad);
  const bool shared = img.width <= kSharedUpTo && img.height <= kSharedUpTo;
  if (shared) skip = 0;
  Page* page = nullptr;
  for (auto& p : pages_) {
    if (!shared || !p.shared) continue;
    if (p.shelfX + w > p.width) {
      p.shelfY += p.shelfH;
      p.shelfX = 0;
      p.shelfH = 0;
    }
    if (p.shelfY + h <= p.height) {
      page = &p;
      break;
    }
  }
  // A page of its own holds the levels from `skip` down: the same texels as the whole
  // page's, as its block halves exactly on the grid. The owner keeps it, not pages_.
  Page alone;
  if (!page) {
    Page& p = shared ? pages_.emplace_back() : alone;
    p.shared = shared;
    p.width = shared ? kPageWidth : w >> skip;
    p.height = shared ? kPageHeight : h >> skip;
    if (!shared) {
      p.tex = PageTexture(p.width, p.height, kLevels - skip);
      p.texW = p.width, p.texH = p.height;
    }
    page = &p;
  }
  if (shared) Cover(*page, page->shelfX + w, page->shelfY + h);
  ownPage_ = shared ? 0 : page->tex;
  // Pad by repeating the edge pixels, so filtering never pulls in a neighbour.
  const std::vector<uint8_t> src = std::move(img.rgba);
  std::vector<uint8_t> buf(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    const int sy = std::clamp(y - kPad, 0, img.height - 1);
    for (int x = 0; x < w; ++x) {
      const int sx = std::clamp(x - kPad, 0, img.width - 1);
      std::copy_n(&src[(static_cast<size_t>(sy) * img.width + sx) * 4], 4, &buf[(static_cast<size_t>(y) * w + x) * 4]);
    }
  }
  PixelLevel block{w, h, std::move(buf)};
  for (int i = 0; i < skip; ++i) block = HalfLevel(block);
  glBindTexture(GL_TEXTURE_2D, page->tex);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexSubImage2D(GL_TEXTURE_2D, 0, page->shelfX, page->shelfY, block.width, block.height, GL_RGBA,
                  GL_UNSIGNED_BYTE, block.rgba.data());
  UploadLowerLevels(std::move(block), page->shelfX, page->shelfY, kLevels - skip);
  TexRegion r;
  r.tex = page->tex;
  r.width = img.width;
  r.height = img.height;
  const float x0 = static_cast<float>(page->shelfX + kPad), y0 = static_cast<float>(page->shelfY + kPad);
  // In the whole page's texels: the corners stay where they were however many levels are left out.
  const float pw = static_cast<float>(page->texW << skip), ph = static_cast<float>(page->texH << skip);
  r.uv = {x0 / pw, y0 / ph, (x0 + img.width) / pw, (y0 + img.height) / ph};
  r.texWidth = page->texW;
  r.texHeight = page->texH;
  page->shelfX += w;
  page->shelfH = std::max(page->shelfH, h);
  return r;
}

void TextureStore::Cover(Page& p, int w, int h) {
  int tw = std::max(p.texW, kFirstSide), th = std::max(p.texH, kFirstSide);
  while (tw < w) tw *= 2;
  while (th < h) th *= 2;
  if (p.tex && tw == p.texW && th == p.texH) return;
  const GLuint t = PageTexture(tw, th, kLevels);
  if (p.tex) {
    CopyLevels(p.tex, t, p.texW, p.texH, kLevels);
    // Halving by powers of two is exact: every corner still falls on the same texel.
    const float su = static_cast<float>(p.texW) / tw, sv = static_cast<float>(p.texH) / th;
    auto move = [&](TexRegion& r) {
      if (r.tex != p.tex) return;
      r.tex = t;
      r.uv = {r.uv.x * su, r.uv.y * sv, r.uv.z * su, r.uv.w * sv};
      r.texWidth = tw, r.texHeight = th;
    };
    for (auto& [sprite, e] : bySprite_) move(e.region);
    move(disc_);
    move(white_);
    retired_.push_back(p.tex);
  }
  p.tex = t, p.texW = tw, p.texH = th;
}

void TextureStore::DropRetired() {
  if (!retired_.empty()) glDeleteTextures(static_cast<GLsizei>(retired_.size()), retired_.data());
  retired_.clear();
}

}  // namespace sdlfe
