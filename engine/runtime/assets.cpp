#include "engine/runtime/assets.h"

#include "engine/runtime/picture_cache.h"

namespace rt {
namespace {
// Which fonts a picture could draw with: a face drawn without the emoji font differs.
std::string FontsKey(TextRasterizer* text) {
  if (!text) return "no fonts";
  std::string k = "fonts ";
  k += text->HasGlyph(FontKind::Latin, U'A') ? 'L' : '-';
  k += text->HasGlyph(FontKind::CJK, U'\u4e2d') ? 'C' : '-';
  k += text->HasGlyph(FontKind::Emoji, U'\U0001F34E') ? 'E' : '-';
  return k;
}
}  // namespace

const Image& Sprite::Pixels(TextRasterizer* text) const {
  if (image_) return *image_;
  const PictureCache* cache = path.empty() || !make ? nullptr : this->cache.get();
  if (!cache) {
    image_ = std::make_shared<Image>(make ? make(text) : Image{});
    return *image_;
  }
  const std::string key = path + " [" + FontsKey(text) + "]";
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
  image_.reset();
  return out;
}

const std::vector<float>& AudioClip::Samples() const {
  if (!samples_) samples_ = std::make_shared<std::vector<float>>(make ? make() : std::vector<float>{});
  return *samples_;
}

}  // namespace rt
