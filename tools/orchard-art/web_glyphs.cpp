// The emoji glyph page: every emoji picture the art asked for, on shelves of one PNG, with an index.
#include "web_glyphs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace artfile {

// Gathers emoji pictures while other code draws, then packs them into one PNG with a text index.
// Render passes each call on to fonts_ and keeps the tallest picture seen for each emoji text;
// WriteEmojiPage reads that map, so the drawing has to be done before it is called.
rt::Image EmojiRecorder::Render(const std::string& utf8, rt::FontKind font, int pixelHeight, core::Vec4 color,
                                bool bold) {
  rt::Image img = fonts_ ? fonts_->Render(utf8, font, pixelHeight, color, bold) : rt::Image{};
  // The page answers by text alone; the largest asked-for picture serves every size.
  if (font == rt::FontKind::Emoji && !img.empty() && img.height > emoji_[utf8].height) emoji_[utf8] = img;
  return img;
}

bool EmojiRecorder::HasGlyph(rt::FontKind font, char32_t codepoint) {
  return fonts_ && fonts_->HasGlyph(font, codepoint);
}

bool WriteEmojiPage(const std::filesystem::path& out, const EmojiRecorder& rec,
                    const std::function<bool(const std::string&, const rt::Image&)>& writePng) {
  constexpr int kPageWidth = 1024;
  int x = 0, y = 0, shelf = 0;
  struct Place {
    const std::string* text;
    const rt::Image* img;
    int x, y;
  };
  // The entries point into rec's map, so nothing may be recorded while the page is built.
  std::vector<Place> places;
  for (const auto& [text, img] : rec.emoji()) {
    // A picture that would cross the right edge opens a new shelf below the tallest one of the
    // last. With widths 500, 500 and 100, the third goes to x 0, since 1000 + 100 > 1024.
    if (x + img.width > kPageWidth) x = 0, y += shelf, shelf = 0;
    places.push_back({&text, &img, x, y});
    x += img.width;
    shelf = std::max(shelf, img.height);
  }
  // At least one row high, so without any emoji the page is 1024 by 1 clear pixels and not an
  // empty image.
  rt::Image page{kPageWidth, std::max(1, y + shelf), {}};
  page.rgba.assign(static_cast<size_t>(page.width) * page.height * 4, 0);
  std::ofstream index(out / "emoji.txt");
  for (const Place& p : places) {
    for (int row = 0; row < p.img->height; ++row)
      std::memcpy(&page.rgba[(static_cast<size_t>(p.y + row) * page.width + p.x) * 4],
                  &p.img->rgba[static_cast<size_t>(row) * p.img->width * 4], static_cast<size_t>(p.img->width) * 4);
    index << p.x << ' ' << p.y << ' ' << p.img->width << ' ' << p.img->height << ' ' << *p.text << '\n';
  }
  // Closing flushes the buffered lines, so a write that fails only now still shows in the tests
  // below.
  index.close();
  if (!index) std::fprintf(stderr, "orchard-art: could not write %s\n", (out / "emoji.txt").c_str());
  return writePng((out / "emoji.png").string(), page) && static_cast<bool>(index);
}

}  // namespace artfile
