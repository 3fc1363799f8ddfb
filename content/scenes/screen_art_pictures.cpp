// Screen pictures composed from the art library: HUD bars, counter badge, the closable help sheet.
#include <algorithm>
#include <cmath>

#include "content/art/art.h"
#include "content/art/art_palette.h"
#include "content/scenes/screen_art.h"
#include "game/state.h"
#include "engine/runtime/runtime.h"

namespace content {

using art::Box;
using art::Canvas;
using art::Color;
using art::Linear;
using art::Rgb;
using art::Solid;
using art::Tint;
using art::WithAlpha;
namespace pal = art::pal;

// Nothing is drawn here: the function is stored in the sprite and runs later, so whatever it
// captures must still be alive then. Each call makes a separate sprite, and callers share a
// picture by passing the same pointer around.
std::shared_ptr<rt::Sprite> ArtSprite(std::function<rt::Image(rt::TextRasterizer*)> draw, float worldW,
                                      float worldH) {
  auto s = std::make_shared<rt::Sprite>();
  s->worldSize = {worldW, worldH};
  s->make = std::move(draw);
  return s;
}

// An exact match: any other value, an empty one included, means not Chinese. The state is read
// anew on each call, so a deferred drawing gets the language of the moment it is drawn.
bool ChineseScreens(rt::Runtime& rt) { return rt.State<game::Choice>().language == "Chinese"; }

// Paints from back to front: plank, pale sign in the evening theme, then the slots. `edges` must
// hold cells + 1 rising shares of the width; nothing checks this.
rt::Image HudTopBar(int w, int h, bool evening, const float* edges, int cells) {
  Canvas c(w, h);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const rt::Image plank = art::TopBar(w, h);
  c.Blit(plank, {0, 0, fw, fh});
  if (evening) {
    // The harvest theme writes dark blue values: a pale birch sign keeps them readable.
    c.FillRoundRect({12, 6, fw - 12, fh - 18}, fh * 0.25f, Solid(WithAlpha(pal::kCream, 0.92f)));
  }
  for (int i = 0; i < cells; ++i) {
    // The 6 pixel inset on each side leaves 12 between neighbours. At 1080 x 250 the first slot,
    // from 0.02 to 0.2, runs from x 27.6 to 210 and from y 50 to 215.
    const Box slot{fw * edges[i] + 6, fh * 0.2f, fw * edges[i + 1] - 6, fh * 0.86f};
    const Color well = evening ? Rgb(0xE9D7B0) : Tint(pal::kWoodDark, -0.25f);
    c.FillRoundRect(slot, fh * 0.14f, Solid(WithAlpha(well, evening ? 0.9f : 0.55f)));
    // Shifted 2 pixels down, so the light line falls lowest along the bottom edge and the slot
    // looks sunken.
    c.RoundRectOutline(slot.Moved({0, 2}), fh * 0.14f, 2, Solid(WithAlpha(pal::kWhite, 0.18f)));
  }
  return c.ToImage();
}

// The shelf starts 8% down, and the strip above it stays transparent except for the shadow and the
// grass. At height 230 that strip is 18.4 pixels.
rt::Image HudBottomBar(int w, int h, bool evening) {
  Canvas c(w, h);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const Box shelf{0, fh * 0.08f, fw, fh};
  const Color top = evening ? Rgb(0xE9D7B0) : Tint(pal::kWood, 0.1f), low = evening ? Rgb(0xC9AE80) : pal::kWoodDark;
  // The shadow is shifted up, not down, since the shelf fills the canvas to its bottom edge.
  c.FillRoundRect(shelf.Moved({0, -6}), fh * 0.18f, Solid(WithAlpha(pal::kSoilDeep, 0.3f)));
  c.FillRoundRect(shelf, fh * 0.18f, Linear({0, shelf.y0}, top, {0, fh}, low));
  c.Line({fh * 0.15f, shelf.y0 + 5}, {fw - fh * 0.15f, shelf.y0 + 5}, 3, Solid(WithAlpha(pal::kWhite, 0.3f)));
  // Grass tufts on the shelf's top edge tie it to the lawn above.
  pal::Scatter rnd(5);
  // Each tuft is jittered inside its own fortieth of the width, so the row is uneven but has no
  // large gaps. The constant seed repeats the same row at each drawing.
  for (int i = 0; i < 40; ++i) {
    // The tallest radius, 0.08 of the height, equals the strip above the shelf, so no tuft is cut
    // off at the top. Position is drawn before radius; swapping them changes the whole row.
    const float x = fw * (i + rnd.Range(0.1f, 0.9f)) / 40, r = fh * rnd.Range(0.05f, 0.08f);
    c.FillEllipse({x, shelf.y0 + 1}, {r * 1.3f, r}, Solid(i % 3 ? pal::kGrass : pal::kLeaf));
  }
  return c.ToImage();
}

// Draws no number, only the disc. The shadow reaches 0.5 + 0.04 + 0.46 = 1.0 of the size, exactly
// the bottom edge, so a larger offset or radius would be clipped.
rt::Image CounterBadge(int size) {
  Canvas c(size, size);
  const float s = static_cast<float>(size);
  const art::Vec2 mid{s / 2, s / 2};
  c.FillCircle(mid + art::Vec2{0, s * 0.04f}, s * 0.46f, Solid(WithAlpha(pal::kSoilDeep, 0.35f)));
  c.FillCircle(mid, s * 0.45f, Solid(pal::kWhite));
  c.FillCircle(mid, s * 0.38f, Linear({0, s * 0.1f}, Tint(pal::kRed, 0.2f), {0, s * 0.9f}, Tint(pal::kRed, -0.2f)));
  return c.ToImage();
}

rt::Image Sunburst(int size) {
  Canvas c(size, size);
  const float s = static_cast<float>(size);
  const art::Vec2 mid{s / 2, s / 2};
  // The glow and the rays both fade to alpha 0 at half the size, where the canvas ends, so no
  // square border shows.
  c.FillCircle(mid, s * 0.5f, art::Radial(mid, s * 0.5f, WithAlpha(pal::kSun, 0.55f), WithAlpha(pal::kSun, 0)));
  for (int k = 0; k < 16; ++k) {
    // Sixteen rays stand 22.5 degrees apart. Half a ray is 5.625 degrees, so rays and gaps are
    // equally wide.
    const float a = 6.2831853f * k / 16, half = 3.14159265f / 32;
    const art::Vec2 p1 = mid + art::Vec2{std::cos(a - half), std::sin(a - half)} * (s * 0.5f);
    const art::Vec2 p2 = mid + art::Vec2{std::cos(a + half), std::sin(a + half)} * (s * 0.5f);
    c.FillPolygon({mid, p1, p2}, art::Radial(mid, s * 0.5f, WithAlpha(pal::kWhite, 0.4f), WithAlpha(pal::kWhite, 0)));
  }
  return c.ToImage();
}

rt::Image Blossom(int size) {
  Canvas c(size, size);
  const float s = static_cast<float>(size);
  const art::Vec2 mid{s / 2, s / 2};
  for (int k = 0; k < 5; ++k) {
    // The quarter turn back puts the first petal straight up, as y grows downward. The others
    // follow every 72 degrees.
    const float a = 6.2831853f * k / 5 - 1.5707963f;
    const art::Vec2 p = mid + art::Vec2{std::cos(a), std::sin(a)} * (s * 0.22f);
    // The gradient is centred on the blossom, not on the petal, so each petal runs from white at
    // the heart to pink at its tip. Petals reach 0.22 + 0.2 = 0.42 of the size, inside the canvas.
    c.FillCircle(p, s * 0.2f, art::Radial(mid, s * 0.45f, Rgb(0xFFFFFF), Rgb(0xF7A8C4)));
  }
  c.FillCircle(mid, s * 0.12f, Solid(pal::kGold));
  c.FillCircle(mid - art::Vec2{s * 0.03f, s * 0.03f}, s * 0.04f, Solid(WithAlpha(pal::kWhite, 0.6f)));
  return c.ToImage();
}

rt::Image HelpSheet(bool chinese, rt::TextRasterizer* text) {
  rt::Image sheet = art::HelpPicture(chinese, text);
  // The help picture holds kSharp pixels per reference unit. Dividing here and giving the canvas
  // the same scale keeps its sharpness, while the mark below is placed in reference units.
  const float w = sheet.width / art::kSharp, h = sheet.height / art::kSharp;
  Canvas c(static_cast<int>(w), static_cast<int>(h), {}, art::kSharp);
  c.Blit(sheet, {0, 0, w, h});
  // A tap anywhere closes the help; the mark says so.
  const art::Vec2 at{w - 62.0f, 62};
  c.FillCircle(at + art::Vec2{0, 3}, 32, Solid(WithAlpha(pal::kSoilDeep, 0.3f)));
  c.FillCircle(at, 30, Solid(pal::kRed));
  c.Ring(at, 30, 4, Solid(pal::kWhite));
  // Each arm reaches about 15.6 from the centre, well inside the disc of radius 30, so the cross
  // stays clear of the white ring.
  c.Line(at - art::Vec2{11, 11}, at + art::Vec2{11, 11}, 7, Solid(pal::kWhite));
  c.Line(at + art::Vec2{-11, 11}, at + art::Vec2{11, -11}, 7, Solid(pal::kWhite));
  return c.ToImage();
}

}  // namespace content
