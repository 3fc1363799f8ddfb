// What the GL renderer asks of a front end's text: styled UI labels and sprite glyphs.
#pragma once
#include <string>

#include "engine/runtime/assets.h"
#include "engine/runtime/ui.h"

namespace sdlfe {

// How a UI text is drawn.
struct TextStyle {
  rt::FontKind font = rt::FontKind::Latin;
  int pixelHeight = 32;
  core::Vec4 color{1, 1, 1, 1};
  bool bold = false;
  core::Vec4 outline{0, 0, 0, 0};  // alpha 0: none
  int wrapWidth = 0;               // pixels; 0: break at newlines only
  rt::TextAlign align = rt::TextAlign::Center;
};

// Width in pixels of a text's outline: a sixteenth of its height, and never under two
// pixels once the text is big enough to hold them, so small labels on light buttons
// keep a dark edge their letters stand out on.
inline int OutlinePixels(int pixelHeight) {
  const int o = pixelHeight / 16;
  return pixelHeight >= 14 ? (o > 2 ? o : 2) : 1;
}

class GlyphSource : public rt::TextRasterizer {
 public:
  // UI text at its own size; a source whose pictures come larger than asked
  // (colour emoji) sets *drawScale to shrink them on the GPU.
  virtual rt::Image RenderStyled(const std::string& utf8, const TextStyle& style, float* drawScale = nullptr) = 0;
};

}  // namespace sdlfe
