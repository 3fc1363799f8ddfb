// The application icon: the logo's badge and mole, square, at any pixel size.
#include "content/art/art.h"
#include "content/art/art_palette.h"

namespace art {

rt::Image AppIcon(int pixels) {
  // Drawn on a 256-unit square so every size is the same picture, only sharper.
  Canvas c(256, 256, {}, pixels / 256.0f);
  const Box badge{8, 6, 248, 242};
  c.FillRoundRect(badge.Moved({0, 6}), 48, Solid(WithAlpha(pal::kSoilDeep, 0.3f)));
  c.FillRoundRect(badge, 48, Linear({0, 6}, pal::kSkyLow, {0, 242}, pal::kGrassLight));
  c.RoundRectOutline(badge.Inset(3), 45, 8, Solid(pal::kLeaf));
  c.Blit(MoleScene(MolePose::Front, 1), {20, 14, 236, 236});
  return c.ToImage();
}

}  // namespace art
