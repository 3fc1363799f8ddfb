// Font lookup (fontconfig), glyph checks and text rasterizing (SDL_ttf).
#include "platform/sdl/fonts.h"

#include <fontconfig/fontconfig.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <strings.h>

#include "engine/core/log.h"
#include "platform/sdl/builtin_font.h"

namespace sdlfe {
namespace {
// The colour emoji font's one bitmap size, in points.
constexpr int kEmojiStrike = 109;

// What one fontconfig query answered. A property the answer lacks keeps its default here: face 0
// of the file, and scalable.
struct Match {
  std::string file, family;
  int index = 0;
  bool scalable = true;
};

// Fills *out and returns true only when the answer names a file; otherwise *out stays as it was.
// An answer is not proof of a match: FindFonts checks the family with SameFamily.
bool FindFont(const std::string& family, bool bold, Match* out) {
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  if (!pat) return false;
  if (bold) FcPatternAddInteger(pat, FC_WEIGHT, FC_WEIGHT_BOLD);
  // The configuration's substitutions go in first, then the defaults for what is still unset;
  // FcFontMatch expects both to have been done.
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res;
  FcPattern* m = FcFontMatch(nullptr, pat, &res);
  FcPatternDestroy(pat);
  if (!m) return false;
  FcChar8 *file = nullptr, *fam = nullptr;
  FcBool scalable = FcTrue;
  int index = 0;
  bool ok = FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch;
  if (ok) {
    // The strings belong to the pattern m, so they are copied before it is destroyed below.
    out->file = reinterpret_cast<const char*>(file);
    if (FcPatternGetString(m, FC_FAMILY, 0, &fam) == FcResultMatch) out->family = reinterpret_cast<const char*>(fam);
    if (FcPatternGetInteger(m, FC_INDEX, 0, &index) == FcResultMatch) out->index = index;
    if (FcPatternGetBool(m, FC_SCALABLE, 0, &scalable) == FcResultMatch) out->scalable = scalable;
  }
  FcPatternDestroy(m);
  return ok;
}

// Colour bitmap fonts call themselves scalable; one that comes at the same
// height whatever size is asked has a single fixed size.
bool FixedSize(const std::string& path, int index) {
  // Needs SDL_ttf started, which FindFonts sees to. If either size fails to open, the face does
  // not count as fixed.
  TTF_Font* small = TTF_OpenFontIndex(path.c_str(), 16, index);
  TTF_Font* large = TTF_OpenFontIndex(path.c_str(), 96, index);
  const bool fixed = small && large && TTF_FontHeight(small) == TTF_FontHeight(large);
  if (small) TTF_CloseFont(small);
  if (large) TTF_CloseFont(large);
  return fixed;
}

// Opens the file for real, so one that exists but is no readable font is refused too.
bool Opens(const std::string& path) {
  if (path.empty()) return false;
  TTF_Font* f = TTF_OpenFont(path.c_str(), 16);
  if (f) TTF_CloseFont(f);
  return f != nullptr;
}

// fontconfig always answers with something; only the family says if it is the one asked for.
bool SameFamily(const Match& m, const std::string& family) {
  return strcasecmp(m.family.c_str(), family.c_str()) == 0;
}

// Code points that join or vary glyphs rather than draw one.
bool IsJoiner(char32_t c) {
  // Render leaves these out of its glyph check; otherwise an emoji sequence would be refused
  // because the font lists no picture for its joiner, variation selector or skin tone.
  return c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF) || c == '\n' || c == '\r';
}

// UTF-8 to code points. The lead byte gives the length n and the mask 0x3F >> (n - 1) keeps its
// payload: for E2 82 AC, n is 3, the mask 0x0F leaves 2, and the next two bytes make it 0x82, then
// 0x20AC.
std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = s[i];
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // A byte that cannot lead, or a sequence cut off by the end, becomes U+FFFD and moves on one
    // byte only, so a trailing E2 82 gives two of them.
    if (n == 0 || i + n > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// Gives an empty image for a null surface or a failed conversion. The surface passed in stays the
// caller's to free.
rt::Image FromSurface(SDL_Surface* s) {
  rt::Image img;
  if (!s) return img;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  if (!c) return img;
  img.width = c->w;
  img.height = c->h;
  img.rgba.resize(static_cast<size_t>(c->w) * c->h * 4);
  SDL_LockSurface(c);
  // Row by row, because a surface's pitch may be wider than its pixels while the image is packed.
  for (int y = 0; y < c->h; ++y)
    std::copy_n(static_cast<const uint8_t*>(c->pixels) + static_cast<size_t>(y) * c->pitch, c->w * 4,
                &img.rgba[static_cast<size_t>(y) * c->w * 4]);
  SDL_UnlockSurface(c);
  SDL_FreeSurface(c);
  return img;
}

// Drops the alpha: the result is opaque, and Draw applies the outline's alpha separately.
SDL_Color ToColor(core::Vec4 c) {
  auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), 255};
}
}  // namespace

rt::Image ScaleImage(const rt::Image& src, int w, int h) {
  rt::Image out{w, h, std::vector<uint8_t>(static_cast<size_t>(std::max(w, 0)) * std::max(h, 0) * 4)};
  if (src.empty() || w <= 0 || h <= 0) return out;
  const float sx = static_cast<float>(src.width) / w, sy = static_cast<float>(src.height) / h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The block of source pixels under this one, at least one wide: shrinking 4 to 2, x = 1
      // averages columns 2 and 3; enlarging 2 to 4, x = 1 takes column 0 alone.
      const int x0 = static_cast<int>(x * sx), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * sx));
      const int y0 = static_cast<int>(y * sy), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * sy));
      double r = 0, g = 0, b = 0, a = 0;
      int n = 0;
      for (int yy = y0; yy < std::min(y1, src.height); ++yy)
        for (int xx = x0; xx < std::min(x1, src.width); ++xx, ++n) {
          const uint8_t* p = &src.rgba[(static_cast<size_t>(yy) * src.width + xx) * 4];
          r += p[0] * p[3], g += p[1] * p[3], b += p[2] * p[3], a += p[3];
        }
      uint8_t* q = &out.rgba[(static_cast<size_t>(y) * w + x) * 4];
      // A wholly transparent block stays zero, which also avoids dividing by a zero alpha. Opaque
      // red beside a clear pixel gives full red at alpha 128, not a darker red.
      if (n == 0 || a <= 0) continue;
      q[0] = static_cast<uint8_t>(r / a + 0.5), q[1] = static_cast<uint8_t>(g / a + 0.5);
      q[2] = static_cast<uint8_t>(b / a + 0.5), q[3] = static_cast<uint8_t>(a / n + 0.5);
    }
  return out;
}

FoundFonts FindFonts(const FontFamilies& fam) {
  FoundFonts found;
  // Started here only to look into font files; the Fonts made from this start their own.
  if (TTF_Init() != 0) {
    found.notes.push_back(std::string("Text cannot be drawn: ") + TTF_GetError());
    return found;
  }
  found.ttf = true;
  FcInit();
  // Latin must come first, as the other kinds fall back to files[0], and the order must be that of
  // rt::FontKind, whose value Fonts uses as the index.
  const std::string* names[3] = {&fam.latin, &fam.cjk, &fam.emoji};
  const char* kinds[3] = {"Latin", "CJK", "emoji"};
  auto& files = found.files;
  for (int k = 0; k < 3; ++k) {
    Match m;
    FoundFonts::File& f = files[k];
    if (FindFont(*names[k], false, &m) && SameFamily(m, *names[k])) {
      f.path = m.file;
      f.index = m.index;
      f.own = true;
      f.bitmap = !m.scalable || FixedSize(f.path, f.index);
      Match b;
      // A family with no bold face (WenQuanYi Micro Hei) answers the bold query with its regular
      // face: that one is drawn with a synthetic bold instead, or Chinese labels come out thin.
      if (FindFont(*names[k], true, &b) && SameFamily(b, *names[k]) && (b.file != m.file || b.index != m.index))
        f.boldPath = b.file, f.boldIndex = b.index;
      continue;
    }
    // Fall back to the Latin font, or to whatever fontconfig offers.
    if (k > 0 && !files[0].path.empty()) {
      // Takes the Latin bold face and bitmap flag along; only own is cleared, so HasOwnFont still
      // tells the truth.
      f = files[0];
      f.own = false;
    } else if (FindFont("sans-serif", false, &m)) {
      f.path = m.file;
      f.index = m.index;
      f.bitmap = !m.scalable;
    } else if (k == 0 && Opens(fam.latinFile)) {
      f.path = fam.latinFile;
      if (Opens(fam.latinBoldFile)) f.boldPath = fam.latinBoldFile;
    }
    // An empty path makes Fonts::Open return null, and that sends Draw to the built-in face.
    found.notes.push_back(std::string("Font not found for ") + kinds[k] + " text: " + *names[k] + "; using " +
                          (f.path.empty() ? std::string("the built-in face") : f.path));
  }
  TTF_Quit();
  return found;
}

Fonts::Fonts(const FontFamilies& fam) : Fonts(FindFonts(fam)) {
  for (const std::string& line : notes_) core::Log(line);
}

// When SDL_ttf did not start, files_ stays empty and each Open returns null; the reason is already
// in the notes.
Fonts::Fonts(FoundFonts found) : notes_(std::move(found.notes)) {
  // counted: every Fonts balances it with TTF_Quit
  if (!found.ttf) return;
  if (TTF_Init() != 0) {
    notes_.push_back(std::string("Text cannot be drawn: ") + TTF_GetError());
    return;
  }
  ttf_ = true;
  for (int k = 0; k < 3; ++k) files_[k] = found.files[k];
}

Fonts::~Fonts() {
  if (!ttf_) return;
  // Fonts must be closed before TTF_Quit. Null entries are openings that failed.
  for (auto& [key, font] : open_)
    if (font) TTF_CloseFont(font);
  TTF_Quit();
}

// The font returned belongs to open_ and lives until the destructor; callers must not close it.
TTF_Font* Fonts::Open(rt::FontKind kind, int px, bool bold, int outline) {
  const File& f = files_[Index(kind)];
  if (!ttf_ || f.path.empty()) return nullptr;
  // Whatever size is asked, a bitmap face shares the one strike.
  if (f.bitmap) px = kEmojiStrike, outline = 0;
  px = std::clamp(px, 1, 1024);
  // Outline and bold are part of the key because both are set on the font itself, so each
  // combination needs its own.
  const auto key = std::make_tuple(Index(kind), px, bold, outline);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  const bool ownBold = bold && !f.boldPath.empty();
  TTF_Font* font = TTF_OpenFontIndex((ownBold ? f.boldPath : f.path).c_str(), px, ownBold ? f.boldIndex : f.index);
  if (!font) {
    core::Log("Font cannot be opened: " + f.path + ": " + TTF_GetError());
  } else {
    if (bold && !ownBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(font, outline);
  }
  // Failures are stored too, so a broken file is logged once per key and not tried again for each
  // text.
  open_[key] = font;
  return font;
}

// Coverage does not depend on size, so one regular face at 32 serves for the check.
bool Fonts::HasGlyph(rt::FontKind kind, char32_t cp) {
  TTF_Font* f = Open(kind, 32, false, 0);
  return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) != 0;
}

// Common path of Render and RenderStyled. *drawScale stays 1 except for a bitmap face, whose
// picture comes back unscaled.
rt::Image Fonts::Draw(const std::string& utf8, const TextStyle& s, float* drawScale) {
  if (drawScale) *drawScale = 1;
  TTF_Font* font = Open(s.font, s.pixelHeight, s.bold, 0);
  if (utf8.empty()) return {};
  if (!font) {
    // No font file at all: the HUD must still read.
    ++renders_;
    return DrawBuiltinText(Decode(utf8), s);
  }
  ++renders_;
  const bool bitmap = files_[Index(s.font)].bitmap;
  if (drawScale && bitmap) *drawScale = static_cast<float>(s.pixelHeight) / std::max(1, TTF_FontHeight(font));
  // The wrap width is turned into the strike's own pixels: at height 32 with a font height of 128
  // the scale is 0.25, so a width of 200 wraps at 800.
  const int wrap = bitmap && s.wrapWidth > 0 && drawScale ? static_cast<int>(s.wrapWidth / *drawScale) : s.wrapWidth;
  const int align = s.align == rt::TextAlign::Left ? TTF_WRAPPED_ALIGN_LEFT
                    : s.align == rt::TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER;
  // Set before each rendering, since the cached font keeps the alignment of the text before.
  TTF_SetFontWrappedAlign(font, align);
  SDL_Surface* fill = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), ToColor(s.color), wrap);
  if (!fill) return {};
  const int o = OutlinePixels(s.pixelHeight);
  // The outline is the same text from a second, stroked font laid behind the fill. If any step of
  // it fails, the plain fill is still returned.
  TTF_Font* ofont = s.outline.a > 0 && !bitmap ? Open(s.font, s.pixelHeight, s.bold, o) : nullptr;
  if (ofont) {
    TTF_SetFontWrappedAlign(ofont, align);
    SDL_Surface* back = TTF_RenderUTF8_Blended_Wrapped(ofont, utf8.c_str(), ToColor(s.outline), wrap);
    if (back) {
      SDL_SetSurfaceAlphaMod(back, static_cast<Uint8>(std::clamp(s.outline.a, 0.0f, 1.0f) * 255));
      SDL_Surface* both = SDL_CreateRGBSurfaceWithFormat(0, back->w, back->h, 32, SDL_PIXELFORMAT_RGBA32);
      if (both) {
        SDL_FillRect(both, nullptr, 0);
        SDL_BlitSurface(back, nullptr, both, nullptr);
        // Stroked glyphs grow by o on each side, so the fill is moved in by o to sit in their
        // middle.
        SDL_Rect at{o, o, fill->w, fill->h};
        SDL_BlitSurface(fill, nullptr, both, &at);
        SDL_FreeSurface(fill);
        fill = both;
      }
      SDL_FreeSurface(back);
    }
  }
  rt::Image img = FromSurface(fill);
  SDL_FreeSurface(fill);
  return img;
}

rt::Image Fonts::RenderStyled(const std::string& utf8, const TextStyle& s, float* drawScale) {
  return Draw(utf8, s, drawScale);
}

rt::Image Fonts::Render(const std::string& utf8, rt::FontKind kind, int pixelHeight, core::Vec4 color, bool bold) {
  if (pixelHeight <= 0) return {};
  // One missing glyph refuses the whole text, so the caller gets an empty image rather than a
  // picture with boxes in it.
  for (char32_t c : Decode(utf8))
    if (!IsJoiner(c) && !HasGlyph(kind, c)) return {};
  TextStyle s;
  s.font = kind;
  s.pixelHeight = pixelHeight;
  s.color = color;
  s.bold = bold;
  float scale = 1;
  rt::Image img = Draw(utf8, s, &scale);
  if (img.empty() || scale == 1) return img;
  // Only a bitmap face gets here: a picture 128 high at scale 0.25 becomes 32. A tiny result is
  // kept at one pixel or more.
  const int h = std::max(1, static_cast<int>(std::lround(img.height * scale)));
  const int w = std::max(1, static_cast<int>(std::lround(img.width * scale)));
  return ScaleImage(img, w, h);
}

}  // namespace sdlfe
