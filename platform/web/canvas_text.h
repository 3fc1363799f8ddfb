// The web page's glyph source: labels drawn by the browser's canvas in the fonts the page
// ships, colour emoji from the glyph page the native art tool renders at build time.
#pragma once
#include <string>

#include "platform/gl/glyphs.h"

namespace webfe {

class CanvasText : public sdlfe::GlyphSource {
 public:
  rt::Image Render(const std::string& utf8, rt::FontKind font, int pixelHeight, core::Vec4 color,
                   bool bold = false) override;
  bool HasGlyph(rt::FontKind font, char32_t codepoint) override;
  rt::Image RenderStyled(const std::string& utf8, const sdlfe::TextStyle& style, float* drawScale = nullptr) override;
};

}  // namespace webfe
