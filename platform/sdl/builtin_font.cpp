// The built-in face: glyphs as 5x7 rows of '#', blown up to the asked height.
#include "platform/sdl/builtin_font.h"

#include <algorithm>
#include <vector>

namespace sdlfe {
namespace {

// One character's picture, rows from top to bottom, five columns each. Any mark other than '#'
// counts as blank, and a row shorter than five characters would be read past its end.
struct Glyph {
  char32_t c;
  const char* rows[7];
};

// clang-format off
const Glyph kGlyphs[] = {
    {' ', {"     ", "     ", "     ", "     ", "     ", "     ", "     "}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {':', {"     ", " ##  ", " ##  ", "     ", " ##  ", " ##  ", "     "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {',', {"     ", "     ", "     ", "     ", " ##  ", "  #  ", " #   "}},
    {'-', {"     ", "     ", "     ", " ### ", "     ", "     ", "     "}},
    {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
    {'=', {"     ", "     ", "#####", "     ", "#####", "     ", "     "}},
    {'/', {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "}},
    {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
    {'?', {" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "}},
    {'\'', {"  #  ", "  #  ", "     ", "     ", "     ", "     ", "     "}},
    {'"', {" # # ", " # # ", "     ", "     ", "     ", "     ", "     "}},
    {'(', {"   # ", "  #  ", " #   ", " #   ", " #   ", "  #  ", "   # "}},
    {')', {" #   ", "  #  ", "   # ", "   # ", "   # ", "  #  ", " #   "}},
    {'%', {"##   ", "##  #", "   # ", "  #  ", " #   ", "#  ##", "   ##"}},
    {'*', {"     ", "# # #", " ### ", "#####", " ### ", "# # #", "     "}},
    {'_', {"     ", "     ", "     ", "     ", "     ", "     ", "#####"}},
};
// Drawn for characters the table lacks. It stays outside kGlyphs so that its address alone tells a
// missing character from a found one.
const Glyph kBox = {0, {"#####", "#   #", "#   #", "#   #", "#   #", "#   #", "#####"}};
// clang-format on

constexpr int kCellW = 6, kCellH = 9;  // a column and two rows of space around each glyph

// The table has capitals only, so 'e' is drawn as 'E'. Letters outside a to z pass unchanged.
char32_t Upper(char32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// Returns a reference into the static tables, not a copy, because BuiltinHasGlyph compares
// addresses. The search is linear and always yields something to draw, the box at worst.
const Glyph& Find(char32_t c) {
  c = Upper(c);
  for (const Glyph& g : kGlyphs)
    if (g.c == c) return g;
  return kBox;
}

// Clamps first, so the cast stays in range, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }
}  // namespace

// True for small letters as well, since Find raises them first; a space counts as a glyph too,
// though it has no ink.
bool BuiltinHasGlyph(char32_t c) { return &Find(c) != &kBox; }

// Splits the text into lines, sizes the image from the longest one, marks the ink in a mask, then
// colours each pixel from that mask. Lines break only at '\n' here. The result has straight alpha,
// and it is an empty image when there is nothing to draw or it would be too large.
rt::Image DrawBuiltinText(const std::u32string& text, const TextStyle& s) {
  // Starts with one line, so "A\n" makes two and the empty second still takes height. Dropping
  // '\r' makes "\r\n" a single break.
  std::vector<std::u32string> lines(1);
  for (char32_t c : text) {
    if (c == '\n') lines.emplace_back();
    else if (c != '\r') lines.back() += c;
  }
  size_t longest = 0;
  for (const auto& l : lines) longest = std::max(longest, l.size());
  // Text made of line breaks alone ends here; spaces count as characters and give a transparent
  // image.
  if (longest == 0) return {};
  // Glyphs grow by whole factors only, to the nearest multiple of the nine-row cell: height 22
  // gives 26 / 9 = 2, height 23 gives 27 / 9 = 3. Anything smaller than a cell still gets 1.
  const int scale = std::max(1, (s.pixelHeight + kCellH / 2) / kCellH);
  // The margin goes on all four sides, so that the outline of the outermost glyphs is not cut off.
  // It is half a glyph pixel but at least 1: scale 5 gives 2.
  const int pad = s.outline.a > 0 ? std::max(1, scale / 2) : 0;
  // "AB" at scale 2 without an outline is 2 * 6 * 2 = 24 wide and 9 * 2 = 18 high.
  const int w = static_cast<int>(longest) * kCellW * scale + 2 * pad;
  const int h = static_cast<int>(lines.size()) * kCellH * scale + 2 * pad;
  // Checked before the buffers below are allocated from these sizes.
  if (w > 8192 || h > 8192) return {};
  // Ink mask first; the outline is the mask grown by `pad` pixels.
  std::vector<uint8_t> ink(static_cast<size_t>(w) * h);
  for (size_t li = 0; li < lines.size(); ++li) {
    const auto& line = lines[li];
    const int lineW = static_cast<int>(line.size()) * kCellW * scale;
    const int fullW = w - 2 * pad;
    // Each line is placed by its own width: at scale 2, a line of two characters under one of four
    // has 24 of 48 pixels, so it starts at 12 when centred and at 24 when right-aligned, plus the
    // margin.
    const int x0 = pad + (s.align == rt::TextAlign::Left ? 0 : s.align == rt::TextAlign::Right ? fullW - lineW
                                                                                                 : (fullW - lineW) / 2);
    // The last term leaves one blank row above the glyph; with its seven rows, the other blank row
    // falls below.
    const int y0 = pad + static_cast<int>(li) * kCellH * scale + scale;
    for (size_t ci = 0; ci < line.size(); ++ci) {
      const Glyph& g = Find(line[ci]);
      for (int gy = 0; gy < 7; ++gy)
        for (int gx = 0; gx < 5; ++gx) {
          if (g.rows[gy][gx] != '#') continue;
          const int px = x0 + (static_cast<int>(ci) * kCellW + gx) * scale, py = y0 + gy * scale;
          // Bold takes one more pixel column per glyph column.
          const int extra = s.bold ? std::max(1, scale / 3) : 0;
          // The bold columns spill into the blank column after the glyph: scale 6 adds 2 of its 6
          // pixels, while scale 1 fills it, so neighbours may touch. Overlapping writes do no
          // harm, as the mask only holds 0 or 1.
          for (int y = py; y < py + scale; ++y)
            for (int x = px; x < std::min(w, px + scale + extra); ++x) ink[static_cast<size_t>(y) * w + x] = 1;
        }
    }
  }
  // The bytes start at zero, so pixels with neither ink nor outline stay transparent.
  rt::Image img{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* q = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
      const core::Vec4* col = nullptr;
      // Ink is tested first, so the outline does not cover the letters, even where two glyphs are
      // close.
      if (ink[static_cast<size_t>(y) * w + x]) {
        col = &s.color;
      } else if (pad > 0) {
        // Looks for ink in a square around the pixel, which gives the outline square corners. Both
        // loops stop at the first hit; a pixel with none nearby costs the full square, 25 lookups
        // for a margin of 2.
        for (int dy = -pad; dy <= pad && !col; ++dy)
          for (int dx = -pad; dx <= pad && !col; ++dx) {
            const int yy = y + dy, xx = x + dx;
            if (yy >= 0 && yy < h && xx >= 0 && xx < w && ink[static_cast<size_t>(yy) * w + xx]) col = &s.outline;
          }
      }
      if (!col) continue;
      q[0] = Byte(col->r), q[1] = Byte(col->g), q[2] = Byte(col->b);
      // Ink is written opaque whatever s.color.a is, because EmitText applies the text's alpha to
      // the whole quad; using it here too would fade the text twice. The pointer, not the colour,
      // tells the outline apart, so equal colours still work.
      q[3] = col == &s.outline ? Byte(s.outline.a) : 255;
    }
  return img;
}

}  // namespace sdlfe
