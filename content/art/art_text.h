// Words on pictures: the rasterizer's fonts when they are there, a drawn stroke font when not.
#pragma once
#include <string>

#include "content/art/art_canvas.h"
#include "content/strings/strings.h"

namespace art {

struct TextLook {
  Color fill{1, 1, 1, 1};
  Color outline{0, 0, 0, 0};  // alpha 0: none
  float outlineWidth = 0;     // pixels
  Color rim{0, 0, 0, 0};      // a second outline outside the first; alpha 0: none
  float rimWidth = 0;
  Color shadow{0, 0, 0, 0};   // alpha 0: none; drawn below and to the right
  bool bold = true;
};

// Filled words with an outline and a soft shadow, the look most pictures use.
TextLook Outlined(Color fill, Color outline, float width);

using content::Phrase;
using content::Pick;
using content::Wording;
using content::Words;
// Chinese pictures need the CJK font; without it the whole picture is drawn in English.
bool ChineseDrawable(bool chinese, rt::TextRasterizer* text);

// Whether the text has any CJK code point (and so needs the CJK font).
bool HasCjk(const std::string& utf8);

// Whether the rasterizer can draw this text with a real font.
bool CanRender(rt::TextRasterizer* text, const std::string& utf8);

// Draws utf8 centred on `center` at a font size of `px`, shrunk to fit maxWidth.
// With no usable font it draws `fallback` (Latin; utf8 when empty) with the stroke font.
// Returns the box the text took.
Box DrawText(Canvas& c, rt::TextRasterizer* text, const std::string& utf8, Vec2 center, float px, float maxWidth,
             const TextLook& look, const std::string& fallback = {});

// The stroke font alone: capitals, digits and a few signs; `capHeight` in pixels.
Box DrawStrokeText(Canvas& c, const std::string& text, Vec2 center, float capHeight, float maxWidth,
                   const TextLook& look);

}  // namespace art
