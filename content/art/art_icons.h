// Button icons drawn as shapes in a square area, one per button kind.
#pragma once
#include "content/art/art.h"
#include "content/art/art_canvas.h"

namespace art {

void DrawIcon(Canvas& c, ButtonKind kind, Box area, Color color);
// A tick or a cross, for pictures that say yes or no.
void DrawCheck(Canvas& c, Box area, bool yes);

}  // namespace art
