// Text through a 2D canvas (fill, outline, wrap, align as SDL_ttf draws them) and emoji from the glyph page.
#include "platform/web/canvas_text.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace webfe {
namespace {

// Pixels come back as [width, height, rgba...] in one malloc'd block, or null.
EM_JS(uint8_t*, js_draw_text, (const char* text, int cjk, int px, int bold, const float* fill, const float* outline,
                               int outlinePx, int wrap, int align), {
  const s = UTF8ToString(text);
  const c = Module.orchardTextCanvas || (Module.orchardTextCanvas = document.createElement("canvas"));
  const g = c.getContext("2d", {willReadFrequently : true});
  const family = cjk ? '"WenQuanYi Micro Hei", "Noto Sans CJK SC", sans-serif' : '"Orchard Sans", "DejaVu Sans", sans-serif';
  const font = (bold ? "bold " : "") + px + "px " + family;
  g.font = font;
  const m = g.measureText("Hg");
  const ascent = Math.ceil(m.fontBoundingBoxAscent || px * 0.93);
  const lineH = ascent + Math.ceil(m.fontBoundingBoxDescent || px * 0.24);
  const lines = [];
  for (const para of s.split("\n")) {
    // Without a wrap width each paragraph stays one line, however wide.
    if (wrap <= 0) { lines.push(para); continue; }
    let line = "";
    // Words are packed greedily: each joins the line while the measured width stays within wrap,
    // otherwise it opens the next line.
    for (const word of para.split(" ")) {
      const next = line ? line + " " + word : word;
      // The check for a non-empty line lets a word wider than wrap stand alone and overrun it,
      // instead of pushing an empty line before it. The bitmap is sized from the measured lines,
      // so such a word is not cut off.
      if (line && g.measureText(next).width > wrap) { lines.push(line); line = word; } else { line = next; }
    }
    // The last line is still pending here. An empty paragraph pushes an empty line, so a blank
    // line in the text keeps its height.
    lines.push(line);
  }
  const widths = lines.map(l => Math.ceil(g.measureText(l).width));
  const inner = Math.max(1, wrap > 0 && lines.length > 1 ? Math.max(...widths) : Math.max(...widths));
  const o = outlinePx;
  const w = inner + 2 * o, h = lineH * lines.length + 2 * o;
  if (w <= 0 || h <= 0 || s.length == 0) return 0;
  c.width = w;
  c.height = h;
  g.font = font;
  g.textBaseline = "alphabetic";
  g.clearRect(0, 0, w, h);
  const css = (p, a) => "rgba(" + Math.round(HEAPF32[p >> 2] * 255) + "," + Math.round(HEAPF32[(p >> 2) + 1] * 255) + "," +
                        Math.round(HEAPF32[(p >> 2) + 2] * 255) + "," + a + ")";
  lines.forEach((l, i) => {
    const x = align == 0 ? o : align == 2 ? o + inner - widths[i] : o + (inner - widths[i]) / 2;
    const y = o + ascent + i * lineH;
    if (o > 0) {
      g.lineJoin = "round";
      // A stroke is centred on the glyph's edge, so double the width leaves o pixels outside it:
      // an outline of 3 strokes 6 wide. The inner half is hidden by the fill, which must therefore
      // be drawn afterwards.
      g.lineWidth = 2 * o;
      g.strokeStyle = css(outline, HEAPF32[(outline >> 2) + 3]);
      g.strokeText(l, x, y);
    }
    g.fillStyle = css(fill, 1);
    g.fillText(l, x, y);
  });
  const data = g.getImageData(0, 0, w, h).data;
  const out = _malloc(8 + data.length);
  HEAP32[out >> 2] = w;
  HEAP32[(out >> 2) + 1] = h;
  HEAPU8.set(data, out + 8);
  return out;
});

// The glyph page: Module.orchardEmoji maps text to {x, y, w, h} on Module.orchardEmojiPixels.
EM_JS(uint8_t*, js_emoji, (const char* text), {
  const page = Module.orchardEmoji;
  const at = page && page.glyphs.get(UTF8ToString(text));
  if (!at) return 0;
  const out = _malloc(8 + at.w * at.h * 4);
  HEAP32[out >> 2] = at.w;
  HEAP32[(out >> 2) + 1] = at.h;
  for (let y = 0; y < at.h; ++y) {
    // Byte offset of this row in the page, at 4 bytes a pixel: a glyph at x 10, y 2 on a page 100
    // wide starts its row 1 at (3 * 100 + 10) * 4 = 1240.
    const from = ((at.y + y) * page.width + at.x) * 4;
    HEAPU8.set(page.pixels.subarray(from, from + at.w * 4), out + 8 + y * at.w * 4);
  }
  return out;
});

EM_JS(int, js_emoji_has, (int codepoint), {
  const page = Module.orchardEmoji;
  return page && page.codepoints.has(codepoint) ? 1 : 0;
});

// Takes ownership of a block from the JavaScript side and frees it; null gives an empty image. The
// pixels start after two 4-byte sizes, so a 2 x 3 picture is the 24 bytes from offset 8.
rt::Image Take(uint8_t* block) {
  rt::Image img;
  if (!block) return img;
  std::memcpy(&img.width, block, 4);
  std::memcpy(&img.height, block + 4, 4);
  img.rgba.assign(block + 8, block + 8 + static_cast<size_t>(img.width) * img.height * 4);
  std::free(block);
  return img;
}

// These numbers must match the align tests in js_draw_text, where anything but 0 and 2 is centred.
int AlignCode(rt::TextAlign a) { return a == rt::TextAlign::Left ? 0 : a == rt::TextAlign::Right ? 2 : 1; }
}  // namespace

bool CanvasText::HasGlyph(rt::FontKind font, char32_t codepoint) {
  // The browser falls back across its fonts for words; emoji only come from the page.
  return font != rt::FontKind::Emoji || js_emoji_has(static_cast<int>(codepoint)) != 0;
}

rt::Image CanvasText::Render(const std::string& utf8, rt::FontKind font, int pixelHeight, core::Vec4 color,
                             bool bold) {
  if (pixelHeight <= 0 || utf8.empty()) return {};
  // Emoji come back at the size they have on the page; the height, colour and weight asked for are
  // not applied.
  if (font == rt::FontKind::Emoji) return Take(js_emoji(utf8.c_str()));
  sdlfe::TextStyle s;
  s.font = font;
  s.pixelHeight = pixelHeight;
  s.color = color;
  s.bold = bold;
  return RenderStyled(utf8, s);
}

rt::Image CanvasText::RenderStyled(const std::string& utf8, const sdlfe::TextStyle& s, float* drawScale) {
  // Set before the early returns, so the caller has a usable scale even with an empty image.
  if (drawScale) *drawScale = 1;
  if (utf8.empty() || s.pixelHeight <= 0) return {};
  if (s.font == rt::FontKind::Emoji) {
    rt::Image img = Take(js_emoji(utf8.c_str()));
    // The caller stretches the page's fixed-size picture: 48 pixels wanted from one 64 high gives
    // 0.75. A missing glyph has height 0 and must not be divided by.
    if (drawScale && img.height > 0) *drawScale = static_cast<float>(s.pixelHeight) / img.height;
    return img;
  }
  const int px = std::clamp(s.pixelHeight, 1, 1024);
  const int outline = s.outline.a > 0 ? sdlfe::OutlinePixels(px) : 0;
  // The script reads both colours as consecutive floats from the address of r, so the colour's
  // components must stay adjacent and in r, g, b, a order.
  return Take(js_draw_text(utf8.c_str(), s.font == rt::FontKind::CJK, px, s.bold, &s.color.r, &s.outline.r, outline,
                           s.wrapWidth, AlignCode(s.align)));
}

}  // namespace webfe
