// UI text textures kept by everything that changes their pixels, so unchanged text is never re-rendered.
#pragma once
#include <map>
#include <string>
#include <tuple>

#include "platform/gl/gl.h"
#include "platform/gl/glyphs.h"

namespace sdlfe {

struct TextTexture {
  GLuint tex = 0;
  int width = 0, height = 0;
  float drawScale = 1;  // colour emoji come larger than asked and are shrunk on the GPU
};

class TextCache {
 public:
  explicit TextCache(GlyphSource& fonts) : fonts_(fonts) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The texture for this text and style; rendered on the first request only.
  const TextTexture& Get(const std::string& text, const TextStyle& style, long frame);
  // Frees textures that have not been asked for in `keepFrames` frames.
  void Evict(long frame, long keepFrames = 120);
  size_t size() const { return entries_.size(); }

 private:
  using Key = std::tuple<std::string, int, uint32_t, int, bool, uint32_t, int, int>;
  struct Entry {
    TextTexture t;
    long lastUsed = 0;
  };
  GlyphSource& fonts_;
  std::map<Key, Entry> entries_;
};

}  // namespace sdlfe
