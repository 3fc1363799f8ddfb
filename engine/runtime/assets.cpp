/*
 * Produces pictures and sound samples on first use and holds them behind shared pointers. A
 * sprite's pixels come from memory, else from the picture cache, else from make, whose result is
 * saved back to the cache. The Take methods hand pixels to the caller and leave the sprite holding
 * none, so a later request loads or draws them again.
 */
#include "engine/runtime/assets.h"

#include "engine/runtime/picture_cache.h"

namespace rt {
namespace {
// Which fonts a picture could draw with: a face drawn without the emoji font differs.
std::string FontsKey(TextRasterizer* text) {
  // Probes one glyph per font: all present gives "fonts LCE", no emoji gives "fonts LC-". The
  // result is part of the cache key, so pictures drawn with different fonts are kept apart.
  if (!text) return "no fonts";
  std::string k = "fonts ";
  k += text->HasGlyph(FontKind::Latin, U'A') ? 'L' : '-';
  k += text->HasGlyph(FontKind::CJK, U'\u4e2d') ? 'C' : '-';
  k += text->HasGlyph(FontKind::Emoji, U'\U0001F34E') ? 'E' : '-';
  return k;
}
}  // namespace

std::string Sprite::CacheKey(TextRasterizer* text) const { return path + " [" + FontsKey(text) + "]"; }

// Without a path there is no name to file the picture under, so it bypasses the cache.
const PictureCache* Sprite::KeptIn() const { return path.empty() || !make ? nullptr : cache.get(); }

const Image& Sprite::Pixels(TextRasterizer* text) const {
  // Held pixels are returned whatever text is passed; fonts count only when they are loaded or
  // drawn.
  if (image_) return *image_;
  const PictureCache* cache = KeptIn();
  if (!cache) {
    // With no make an empty image is stored, so holdsPixels() is true but KeptSize() returns
    // false.
    image_ = std::make_shared<Image>(make ? make(text) : Image{});
    return *image_;
  }
  const std::string key = CacheKey(text);
  auto img = std::make_shared<Image>();
  if (!cache->Load(key, img.get())) {
    *img = make(text);
    cache->Save(key, *img);
  }
  image_ = std::move(img);
  return *image_;
}

Image Sprite::TakePixels(TextRasterizer* text) const {
  Pixels(text);
  // A copied sprite shares the pixels; only the last holder may move them out.
  Image out = image_.use_count() == 1 ? std::move(*image_) : *image_;
  // Drops only this sprite's hold; copies keep theirs.
  image_.reset();
  return out;
}

bool Sprite::KeptSize(TextRasterizer* text, int* width, int* height) const {
  if (image_) {
    *width = image_->width, *height = image_->height;
    return !image_->empty();
  }
  const PictureCache* cache = KeptIn();
  return cache && cache->Peek(CacheKey(text), width, height);
}

Image Sprite::TakeReduced(TextRasterizer* text, const std::string& how,
                          const std::function<Image(Image)>& reduce) const {
  const PictureCache* cache = KeptIn();
  // Different reductions need different values of how, or one would be loaded in place of another.
  const std::string key = CacheKey(text) + " " + how;
  Image out;
  if (cache && cache->Load(key, &out)) {
    // Leaves the sprite without pixels, just as TakePixels does on the other path.
    image_.reset();
    return out;
  }
  out = reduce(TakePixels(text));
  if (cache) cache->Save(key, out);
  return out;
}

const std::vector<float>& AudioClip::Samples() const {
  // Even an empty result is stored, so make is not called again.
  if (!samples_) samples_ = std::make_shared<std::vector<float>>(make ? make() : std::vector<float>{});
  return *samples_;
}

}  // namespace rt
