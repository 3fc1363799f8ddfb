// Text drawing: rasterized glyphs with outline and shadow, and a small stroke font for when no font exists.
#include "content/art/art_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <vector>

namespace art {
namespace {

// Glyphs on a 4 x 6 grid (y down) as strokes of digit pairs "xy", strokes split by '|'.
const std::map<char, const char*>& Glyphs() {
  // Built on the first call and kept, so the returned reference stays valid. In a pair the first
  // digit is x, 0 to 4, and the second y, 0 to 6: L, "00 06 46", goes down the left side and then
  // along the base. A pair written twice, as in the full stop, makes a dot.
  static const std::map<char, const char*> g = {
      {'A', "06 01 10 30 41 46|04 44"},
      {'B', "00 06 36 45 44 33 03|33 42 41 30 00"},
      {'C', "41 30 10 01 05 16 36 45"},
      {'D', "00 06 26 44 42 20 00"},
      {'E', "40 00 06 46|03 33"},
      {'F', "40 00 06|03 33"},
      {'G', "41 30 10 01 05 16 36 45 43 23"},
      {'H', "00 06|40 46|03 43"},
      {'I', "10 30|20 26|16 36"},
      {'J', "40 45 36 16 05"},
      {'K', "00 06|40 03 46"},
      {'L', "00 06 46"},
      {'M', "06 00 23 40 46"},
      {'N', "06 00 46 40"},
      {'O', "10 30 41 45 36 16 05 01 10"},
      {'P', "06 00 30 41 42 33 03"},
      {'Q', "10 30 41 45 36 16 05 01 10|25 46"},
      {'R', "06 00 30 41 42 33 03|23 46"},
      {'S', "41 30 10 01 02 13 33 44 45 36 16 05"},
      {'T', "00 40|20 26"},
      {'U', "00 05 16 36 45 40"},
      {'V', "00 26 40"},
      {'W', "00 16 23 36 40"},
      {'X', "00 46|40 06"},
      {'Y', "00 23 40|23 26"},
      {'Z', "00 40 06 46"},
      {'0', "10 30 41 45 36 16 05 01 10"},
      {'1', "11 20 26|16 36"},
      {'2', "01 10 30 41 42 06 46"},
      {'3', "01 10 30 41 42 33 13|33 44 45 36 16 05"},
      {'4', "30 04 44|30 36"},
      {'5', "40 00 03 33 44 45 36 06"},
      {'6', "30 10 01 05 16 36 45 44 33 03"},
      {'7', "00 40 16"},
      {'8', "10 30 41 42 33 13 04 05 16 36 45 44 33|13 02 01 10"},
      {'9', "43 13 02 01 10 30 41 45 36 16"},
      {'!', "20 24|26 26"},
      {'?', "01 10 30 41 42 23 24|26 26"},
      {':', "22 22|25 25"},
      {'-', "13 33"},
      {'.', "26 26"},
      {',', "25 16"},
      {'\'', "20 21"},
      {'/', "06 40"},
      {'+', "13 33|22 24"},
  };
  return g;
}

constexpr float kAdvance = 5.6f;  // grid units per letter, spacing included

// The lead byte tells the length n, and the mask keeps its payload bits. For the bytes C3 A9, n is
// 2, C3 & 1F gives 3, and (3 << 6) | 29 hex gives E9 hex, the letter é. A byte that is no lead
// byte counts as one code point, and a sequence cut off by the end of the string yields the bits
// read so far.
std::vector<char32_t> Decode(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = s[i];
    const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// The range takes in kana as well as the common ideographs. Full-width forms such as U+FF01 lie
// outside it, so a text made of these alone is treated as Latin.
bool IsCjkPoint(char32_t c) { return c >= 0x2E80 && c < 0xA000; }

// Layers go from the outside in: shadow, rim, outline, then the glyphs, which already carry their
// fill colour from Render. Another order would let the wide copies cover the narrow ones.
void DrawImageWithLook(Canvas& c, const rt::Image& img, Box dst, const TextLook& look) {
  if (look.shadow.a > 0) {
    const float d = std::max(2.0f, dst.h() * 0.06f);
    c.BlitShadow(img, dst.Moved({d * 0.5f, d}), look.shadow, d);
  }
  // Outlines as copies of the glyphs on rings around them: the image is alpha only, so no distance field.
  auto ring = [&](Color col, float r) {
    // The copies per ring grow with the radius to keep the edge smooth: 16 at least, 30 for r =
    // 20. The second ring at half the radius fills the space between the glyph and the outer ring.
    const int steps = std::max(16, static_cast<int>(r * 1.5f));
    std::vector<Vec2> offsets;
    for (float rr : {r, r * 0.5f})
      for (int i = 0; i < steps; ++i) {
        const float a = 6.2831853f * i / steps;
        offsets.push_back({rr * std::cos(a), rr * std::sin(a)});
      }
    c.BlitTinted(img, dst, col, offsets);
  };
  // The rim is measured from the outline's outer edge. With an outline of 7 and a rim of 6 the
  // rim's ring has radius 13, and the outline then covers its inner 7.
  const float inner = look.outline.a > 0 ? look.outlineWidth : 0;
  if (look.rim.a > 0 && look.rimWidth > 0) ring(look.rim, inner + look.rimWidth);
  if (inner > 0) ring(look.outline, inner);
  c.Blit(img, dst);
}

}  // namespace

bool HasCjk(const std::string& utf8) {
  for (char32_t cp : Decode(utf8))
    if (IsCjkPoint(cp)) return true;
  return false;
}

// One font has to serve the whole string, so a single missing glyph rejects it and the words are
// never half drawn. Spaces and control characters are not checked, and an empty string passes.
bool CanRender(rt::TextRasterizer* text, const std::string& utf8) {
  if (!text) return false;
  const rt::FontKind kind = HasCjk(utf8) ? rt::FontKind::CJK : rt::FontKind::Latin;
  for (char32_t cp : Decode(utf8))
    if (cp > ' ' && !text->HasGlyph(kind, cp)) return false;
  return true;
}

TextLook Outlined(Color fill, Color outline, float width) {
  TextLook look;
  look.fill = fill;
  look.outline = outline;
  look.outlineWidth = width;
  look.shadow = WithAlpha(Color{0.23f, 0.14f, 0.09f, 1}, 0.35f);
  return look;
}

bool ChineseDrawable(bool chinese, rt::TextRasterizer* text) {
  // The first glyph of the game's Chinese name stands for the font.
  return chinese && text && text->HasGlyph(rt::FontKind::CJK, Decode(Wording(Phrase::GameName).zh).front());
}

// Falls through to the stroke font both when a glyph is missing and when Render returns an empty
// image. The returned box is that of the letters, without outline, rim or shadow.
Box DrawText(Canvas& c, rt::TextRasterizer* text, const std::string& utf8, Vec2 center, float px, float maxWidth,
             const TextLook& look, const std::string& fallback) {
  if (CanRender(text, utf8)) {
    const rt::FontKind kind = HasCjk(utf8) ? rt::FontKind::CJK : rt::FontKind::Latin;
    // Glyphs are rendered at the canvas's pixel size, so scaled pictures get sharp words.
    const float s = c.scale();
    // Rendering happens in device pixels and the size is divided by the scale afterwards. At px =
    // 84 and scale 2 the font size is 168, and an image 400 wide takes 200 on the canvas.
    rt::Image img = text->Render(utf8, kind, static_cast<int>(std::lround(px * s)), ToVec4(look.fill), look.bold);
    if (!img.empty()) {
      float w = img.width / s, h = img.height / s;
      // Outline and rim stick out on both sides: with maxWidth 240 and widths of 6 and 5, the
      // letters get 218.
      const float room = maxWidth - 2 * (look.outlineWidth + look.rimWidth);
      if (w > room && room > 0) {
        // Render again at the smaller size: fonts hint better than a downscale.
        const float k = room / w;
        rt::Image small =
            text->Render(utf8, kind, std::max(6, static_cast<int>(px * k * s)), ToVec4(look.fill), look.bold);
        if (!small.empty()) img = std::move(small);
        // The second image can still be slightly too wide, or be the first one if rendering
        // failed. Clamping the width and deriving the height from it fits either without
        // distortion.
        w = std::min<float>(room, img.width / s);
        h = img.height * w / img.width;
      }
      const Box dst = BoxAt(center, {w, h});
      DrawImageWithLook(c, img, dst, look);
      return dst;
    }
  }
  // The stroke font is sized by the height of its capitals, not by font size, hence the factor.
  return DrawStrokeText(c, fallback.empty() ? utf8 : fallback, center, px * 0.72f, maxWidth, look);
}

// The glyph table has no small letters, so the text is raised to capitals. It is read byte by
// byte; a character without a glyph leaves a blank of normal width. Empty text gives an empty box.
Box DrawStrokeText(Canvas& c, const std::string& text, Vec2 center, float capHeight, float maxWidth,
                   const TextLook& look) {
  std::string up;
  for (char ch : text) up.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
  const int n = static_cast<int>(up.size());
  if (n == 0) return {};
  float unit = capHeight / 6.0f;
  const float stroke = look.bold ? 1.05f : 0.8f;  // grid units
  // The last letter needs no gap after it, but the stroke's thickness counts: three bold letters
  // take 16.8 - 1.6 + 1.05 = 16.25 units.
  const float widthUnits = n * kAdvance - (kAdvance - 4) + stroke;
  const float edge = 2 * (look.outlineWidth + look.rimWidth);
  // A maxWidth of 0 or less means no limit. The floor of 0.5 wins over the limit, so very long
  // text may run wider.
  if (maxWidth > 0 && widthUnits * unit + edge > maxWidth) unit = std::max(0.5f, (maxWidth - edge) / widthUnits);
  const Vec2 origin{center.x - (n * kAdvance - (kAdvance - 4)) * unit / 2, center.y - 3 * unit};
  std::vector<std::pair<Vec2, Vec2>> segs;
  for (int i = 0; i < n; ++i) {
    auto it = Glyphs().find(up[i]);
    if (it == Glyphs().end()) continue;
    const std::string def = it->second;
    std::vector<Vec2> stroke_pts;
    auto flush = [&] {
      // A stroke of one point becomes a segment of no length, which the distance function turns
      // into a round dot.
      if (stroke_pts.size() == 1) segs.push_back({stroke_pts[0], stroke_pts[0]});
      for (size_t k = 1; k < stroke_pts.size(); ++k) segs.push_back({stroke_pts[k - 1], stroke_pts[k]});
      stroke_pts.clear();
    };
    for (size_t k = 0; k < def.size(); ++k) {
      if (def[k] == '|') flush();
      if (std::isdigit(static_cast<unsigned char>(def[k])) && k + 1 < def.size()) {
        const Vec2 g{static_cast<float>(def[k] - '0'), static_cast<float>(def[k + 1] - '0')};
        stroke_pts.push_back(origin + Vec2{(i * kAdvance + g.x) * unit, g.y * unit});
        // Skips the second digit of the pair; without it that digit would be read as the x of
        // another point.
        ++k;
      }
    }
    // The last stroke has no '|' after it, so it is flushed here.
    flush();
  }
  const float hw = stroke * unit / 2;
  const Box box{origin.x - hw, origin.y - hw, origin.x + (n * kAdvance - (kAdvance - 4)) * unit + hw,
                origin.y + 6 * unit + hw};
  // The nearest segment decides, which merges the strokes into one shape without visible joints.
  // With no segments the distance stays huge and nothing is painted.
  auto dist = [&segs, hw](Vec2 p) {
    float d = 1e9f;
    for (const auto& s : segs) d = std::min(d, sdf::Segment(p, s.first, s.second, hw));
    return d;
  };
  if (look.shadow.a > 0) c.Shadow(dist, box, look.shadow, std::max(1.5f, unit), {unit * 0.4f, unit * 0.8f});
  const float inner = look.outline.a > 0 ? look.outlineWidth : 0;
  // Subtracting a width from the distance grows the letters by that much. The box grows along with
  // it through the negative inset, or the added edge would be cut off.
  if (look.rim.a > 0 && look.rimWidth > 0)
    c.Fill([&dist, r = inner + look.rimWidth](Vec2 p) { return dist(p) - r; }, box.Inset(-inner - look.rimWidth),
           Solid(look.rim));
  if (inner > 0) c.Fill([&dist, inner](Vec2 p) { return dist(p) - inner; }, box.Inset(-inner), Solid(look.outline));
  c.Fill(dist, box, Solid(look.fill));
  return box;
}

}  // namespace art
