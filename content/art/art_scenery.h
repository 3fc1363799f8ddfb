// Pieces of scenery shared by several pictures (backgrounds, previews, promotions).
#pragma once
#include "content/art/art_canvas.h"

namespace art {

// Sky, sun, hills, fruit trees and lawn filling `area`; the evening look is the harvest theme.
void DrawGarden(Canvas& c, Box area, bool evening);
// A garden seen face on, for screens whose width varies: everything that matters lies in the
// middle 40% of the width; `horizon` is the share of the height above the lawn.
rt::Image Backdrop(int w, int h, bool evening, float horizon);
// A small drawn fruit (0 apple, 1 pear, 2 lemon, 3 cherries) in a circle of radius r.
void DrawFruit(Canvas& c, int kind, Vec2 at, float r);
// A small tile: cream face on a honey block, with a drawn fruit.
void DrawMiniTile(Canvas& c, Box b, int fruit);
// Five-pointed gold star.
void DrawStar(Canvas& c, Vec2 at, float r);

}  // namespace art
