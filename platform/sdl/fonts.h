// Fonts found through fontconfig and drawn with SDL_ttf; the window's text rasterizer.
#pragma once
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/gl/glyphs.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/ui.h"

struct _TTF_Font;

namespace sdlfe {

// Family names asked of fontconfig, one per font kind.
struct FontFamilies {
  std::string latin = "DejaVu Sans";
  std::string cjk = "WenQuanYi Micro Hei";
  std::string emoji = "Noto Color Emoji";
  // Tried by path when fontconfig offers nothing at all (fonts-dejavu-core);
  // without it too, UI texts draw in the built-in face.
  std::string latinFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string latinBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

// Resizes with an area filter weighted by alpha, so edges do not darken.
rt::Image ScaleImage(const rt::Image& src, int width, int height);

// The font files found for each kind, and what to log about them. Finding them (fontconfig
// reads its whole configuration first) may run on another thread while the window opens.
struct FoundFonts {
  struct File {
    std::string path, boldPath;
    int index = 0, boldIndex = 0;
    bool own = false;
    bool bitmap = false;
  };
  File files[3];
  std::vector<std::string> notes;  // log lines, written by the Fonts made from this
  bool ttf = false;  // SDL_ttf could be started
};
FoundFonts FindFonts(const FontFamilies& families = {});

class Fonts : public GlyphSource {
 public:
  // A family that is missing gets one log line and the Latin font (or any
  // font fontconfig offers, or the Latin file by path) in its place. With no
  // font at all, UI texts draw in the built-in face and sprite texts draw nothing.
  explicit Fonts(const FontFamilies& families = {});
  // From fonts found elsewhere; logs nothing, so that it may be made on another thread:
  // notes() are then the caller's to log.
  explicit Fonts(FoundFonts found);
  const std::vector<std::string>& notes() const { return notes_; }
  ~Fonts() override;
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The colour emoji font only comes at one size; the picture is scaled to pixelHeight.
  rt::Image Render(const std::string& utf8, rt::FontKind font, int pixelHeight, core::Vec4 color,
                   bool bold = false) override;
  bool HasGlyph(rt::FontKind font, char32_t codepoint) override;

  // UI text at its own size; colour emoji come at the font's fixed size and
  // *drawScale tells how much to shrink them on the GPU.
  rt::Image RenderStyled(const std::string& utf8, const TextStyle& style, float* drawScale = nullptr) override;
  // Whether the kind has a font file of its own (not a fallback).
  bool HasOwnFont(rt::FontKind font) const { return files_[Index(font)].own; }
  // Texts rasterized so far (the UI cache keeps this low).
  long renders() const { return renders_; }

 private:
  using File = FoundFonts::File;
  static int Index(rt::FontKind k) { return static_cast<int>(k); }
  _TTF_Font* Open(rt::FontKind kind, int px, bool bold, int outline);
  rt::Image Draw(const std::string& utf8, const TextStyle& s, float* drawScale);
  bool ttf_ = false;
  File files_[3];
  std::map<std::tuple<int, int, bool, int>, _TTF_Font*> open_;
  long renders_ = 0;
  std::vector<std::string> notes_;
};

}  // namespace sdlfe
