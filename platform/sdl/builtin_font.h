// A face the game always has: 5x7 pixel capitals, digits and signs, for when no font file is found.
#pragma once
#include <string>

#include "platform/gl/glyphs.h"

namespace sdlfe {

// Whether the built-in face draws this code point as itself (lower case draws
// as capitals); anything else draws as a box.
bool BuiltinHasGlyph(char32_t codepoint);
// The text in the built-in face at about style.pixelHeight per line, with the
// style's colour and outline; lines break at '\n' only.
rt::Image DrawBuiltinText(const std::u32string& text, const TextStyle& style);

}  // namespace sdlfe
