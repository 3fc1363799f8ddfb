/*
 * Builds sprites and clips that carry only their size or length at first, and whose pixels or
 * samples are computed from captured values when `make` is called.
 */
#include "content/placeholder.h"

#include <cmath>

namespace content {

std::shared_ptr<rt::Sprite> FlatSprite(core::Vec4 c, int w, int h, float worldW, float worldH) {
  auto s = std::make_shared<rt::Sprite>();
  s->worldSize = {worldW, worldH};
  s->make = [c, w, h](rt::TextRasterizer*) {
    rt::Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
      img.rgba[i] = static_cast<uint8_t>(c.r * 255);
      img.rgba[i + 1] = static_cast<uint8_t>(c.g * 255);
      img.rgba[i + 2] = static_cast<uint8_t>(c.b * 255);
      img.rgba[i + 3] = static_cast<uint8_t>(c.a * 255);
    }
    return img;
  };
  return s;
}

std::shared_ptr<rt::AudioClip> BeepClip(float hz, float seconds) {
  auto c = std::make_shared<rt::AudioClip>();
  c->lengthSeconds = seconds;
  c->make = [hz, seconds, rate = c->sampleRate] {
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) {
      const float t = static_cast<float>(i) / rate;
      // The tone fades linearly from 0.3 to nothing, so it ends without a click; halfway through,
      // its peak is 0.15. A zero length gives no samples, so the division is never reached.
      s[i] = 0.3f * std::sin(6.2831853f * hz * t) * (1.0f - t / seconds);
    }
    return s;
  };
  return c;
}

}  // namespace content
