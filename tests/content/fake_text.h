// A text rasterizer for tests: solid blocks instead of glyphs, with a choice of which glyphs exist.
#pragma once
#include <algorithm>
#include <functional>
#include <string>

#include "content/art/art_canvas.h"
#include "engine/runtime/assets.h"

namespace testing_art {

class BlockText : public rt::TextRasterizer {
 public:
  // Which glyphs the fonts have; all by default.
  std::function<bool(rt::FontKind, char32_t)> has = [](rt::FontKind, char32_t) { return true; };
  bool emptyRenders = false;  // Render gives nothing even for glyphs it claims to have
  int renders = 0;

  rt::Image Render(const std::string& utf8, rt::FontKind font, int px, core::Vec4 color, bool) override {
    ++renders;
    rt::Image img;
    if (emptyRenders) return img;
    // The colour font ignores the colour; give its glyphs one of their own.
    const core::Vec4 c = font == rt::FontKind::Emoji ? core::Vec4{1, 0, 1, 1} : color;
    const int w = font == rt::FontKind::Emoji ? 136 : std::max(1, static_cast<int>(utf8.size()) * px / 2);
    const int h = font == rt::FontKind::Emoji ? 128 : px;
    img = art::Canvas(w, h, art::Color{c.r, c.g, c.b, 1}).ToImage();
    return img;
  }
  bool HasGlyph(rt::FontKind font, char32_t cp) override { return has(font, cp); }
};

}  // namespace testing_art
