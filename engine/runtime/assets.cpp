#include "engine/runtime/assets.h"

namespace rt {

const Image& Sprite::Pixels(TextRasterizer* text) const {
  if (!image_) image_ = std::make_shared<Image>(make ? make(text) : Image{});
  return *image_;
}

const std::vector<float>& AudioClip::Samples() const {
  if (!samples_) samples_ = std::make_shared<std::vector<float>>(make ? make() : std::vector<float>{});
  return *samples_;
}

}  // namespace rt
