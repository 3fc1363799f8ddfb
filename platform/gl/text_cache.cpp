// Text texture cache keyed by text and style, with eviction of texts no longer shown.
#include "platform/gl/text_cache.h"

#include <algorithm>

#include "platform/gl/textures.h"

namespace sdlfe {
namespace {
uint32_t Pack(core::Vec4 c) {
  auto b = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
  return b(c.r) << 24 | b(c.g) << 16 | b(c.b) << 8 | b(c.a);
}
}  // namespace

TextCache::~TextCache() {
  for (auto& [k, e] : entries_)
    if (e.t.tex) glDeleteTextures(1, &e.t.tex);
}

const TextTexture& TextCache::Get(const std::string& text, const TextStyle& s, long frame) {
  // Alpha is applied when drawing, so fading a text does not re-render it.
  core::Vec4 rgb = s.color;
  rgb.a = 1;
  const Key key{text, s.pixelHeight, Pack(rgb), static_cast<int>(s.font), s.bold,
                s.outline.a > 0 ? Pack(s.outline) : 0u, s.wrapWidth, static_cast<int>(s.align)};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry e;
    TextStyle opaque = s;
    opaque.color = rgb;
    const rt::Image img = fonts_.RenderStyled(text, opaque, &e.t.drawScale);
    e.t.tex = UploadTexture(img, e.t.drawScale != 1.0f);
    e.t.width = img.width;
    e.t.height = img.height;
    it = entries_.emplace(key, e).first;
  }
  it->second.lastUsed = frame;
  return it->second.t;
}

void TextCache::Evict(long frame, long keep) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame - it->second.lastUsed > keep) {
      if (it->second.t.tex) glDeleteTextures(1, &it->second.t.tex);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace sdlfe
