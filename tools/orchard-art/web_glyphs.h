// What the web page ships in place of the emoji font it cannot reach: one glyph page.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/runtime/assets.h"

namespace artfile {

// Passes everything to `fonts` and keeps each emoji picture it hands out.
class EmojiRecorder : public rt::TextRasterizer {
 public:
  explicit EmojiRecorder(rt::TextRasterizer* fonts) : fonts_(fonts) {}
  rt::Image Render(const std::string& utf8, rt::FontKind font, int pixelHeight, core::Vec4 color,
                   bool bold = false) override;
  bool HasGlyph(rt::FontKind font, char32_t codepoint) override;
  const std::map<std::string, rt::Image>& emoji() const { return emoji_; }

 private:
  rt::TextRasterizer* fonts_;
  std::map<std::string, rt::Image> emoji_;
};

// emoji.png with emoji.txt ("x y w h text" a line); false when a file cannot be written.
bool WriteEmojiPage(const std::filesystem::path& out, const EmojiRecorder& rec,
                    const std::function<bool(const std::string&, const rt::Image&)>& writePng);

}  // namespace artfile
