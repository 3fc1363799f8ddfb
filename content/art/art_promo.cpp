// Orchard's own promotions (banner and full screen) and the bonus cards.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/art.h"
#include "content/art/art_icons.h"
#include "content/art/art_palette.h"
#include "content/art/art_scenery.h"
#include "content/art/art_text.h"

namespace art {
namespace {

// Builds the promotion pictures in two formats and the bonus cards with their back. AdCreative and
// the bonus functions first bring their index into range, and the helpers and tables rely on that.
// The creative number selects the pitch here and also the scene in FullScreen, so the order of
// this list and the branches there must stay in step.
const Words kPitch[kAdCreatives] = {Wording(Phrase::PromoHardBoard), Wording(Phrase::PromoGardenBoards),
                                    Wording(Phrase::PromoBestTime)};
// These and the pitches are filled before main starts, so Wording has to work during static
// initialisation.
const Words kPlay = Wording(Phrase::PromoPlay), kPlayNow = Wording(Phrase::PromoPlayNow);

// Indexed by bonus kind, as is the colour table below; a new kind needs an entry in both.
const int kBonusValues[kBonusKinds] = {1, 2, 3, 4, 10, 20};
const uint32_t kBonusColors[kBonusKinds] = {0x6DBB4B, 0x4FA9DE, 0x9A6CC0, 0xE9893A, 0xE5534B, 0xF5B72E};

void Stopwatch(Canvas& c, Vec2 at, float r) {
  // The button reaches slightly into the case, from 1.27 r to 0.97 r above the centre, and is
  // drawn first so the case covers the joint.
  c.FillRoundRect(BoxAt(at - Vec2{0, r * 1.12f}, {r * 0.36f, r * 0.3f}), r * 0.06f, Solid(pal::kWoodDark));
  c.FillCircle(at, r, Solid(pal::kWoodDark));
  c.FillCircle(at, r * 0.86f, Radial(at - Vec2{r * 0.3f, r * 0.3f}, r * 1.2f, pal::kWhite, pal::kCreamShade));
  // Twelve marks, 30 degrees apart.
  for (int k = 0; k < 12; ++k) {
    const float a = 6.2831853f * k / 12;
    const Vec2 d{std::cos(a), std::sin(a)};
    c.Line(at + d * (r * 0.68f), at + d * (r * 0.78f), r * 0.05f, Solid(pal::kInk));
  }
  c.Line(at, at + Vec2{r * 0.35f, -r * 0.45f}, r * 0.08f, Solid(pal::kRed));
  c.Line(at, at + Vec2{0, -r * 0.6f}, r * 0.06f, Solid(pal::kInk));
  c.FillCircle(at, r * 0.08f, Solid(pal::kInk));
}

rt::Image Banner(int n, rt::TextRasterizer* text, bool zh) {
  Canvas c(640, 100);
  c.FillRoundRect({0, 0, 640, 100}, 0, Linear({0, 0}, pal::kGrassLight, {0, 100}, pal::kGrass));
  // The remainder and quotient by 2 place four tiles as a 2 x 2 block, with centres at x 40 and 84
  // and y 30 and 72.
  for (int i = 0; i < 4; ++i) DrawMiniTile(c, BoxAt({40.0f + (i % 2) * 44, 30.0f + (i / 2) * 42}, {38, 38}), i);
  DrawText(c, text, Pick(kPitch[n], zh), {330, 50}, 36, 330, Outlined(pal::kWhite, pal::kLeaf, 3), kPitch[n].en);
  const Box play{510, 18, 628, 82};
  c.FillRoundRect(play.Moved({0, 4}), 26, Solid(Tint(pal::kOrange, -0.35f)));
  c.FillRoundRect(play, 26, Linear({0, 18}, Tint(pal::kOrange, 0.25f), {0, 82}, pal::kOrange));
  DrawText(c, text, Pick(kPlay, zh), play.center(), 32, 100, Outlined(pal::kWhite, Tint(pal::kOrange, -0.5f), 2),
           kPlay.en);
  return c.ToImage();
}

rt::Image FullScreen(int n, rt::TextRasterizer* text, bool zh) {
  Canvas c(576, 1024);
  DrawGarden(c, {0, 0, 576, 1024}, n == 2);
  c.Blit(Logo(zh, text), BoxAt({288, 150}, {400, 200}));
  const Box card{48, 330, 528, 800};
  c.FillRoundRect(card.Moved({0, 8}), 40, Solid(WithAlpha(pal::kSoilDeep, 0.3f)));
  c.FillRoundRect(card, 40, Solid(WithAlpha(pal::kCream, 0.95f)));
  c.RoundRectOutline(card.Inset(4), 36, 6, Solid(pal::kWood));
  DrawText(c, text, Pick(kPitch[n], zh), {288, 400}, 44, 440, Outlined(pal::kRed, pal::kWhite, 4), kPitch[n].en);
  // In the pattern below, a step right adds 3 and a step down adds 5, neither a multiple of 4, so
  // tiles side by side or one above the other never show the same picture.
  if (n == 0) {
    // A crowded 9 x 10 board says "hard" at a glance.
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 9; ++x) DrawMiniTile(c, BoxAt({128.0f + x * 40, 460.0f + y * 32}, {36, 30}), (x * 3 + y * 5) % 4);
  } else if (n == 1) {
    // Sixteen little boards, four to a row. Each has 3 x 2 places, and the test on (i + k) % 3
    // leaves one column empty: the left one for i = 0, the right one for i = 1, the middle one for
    // i = 2.
    for (int i = 0; i < 16; ++i) {
      const Box b = BoxAt({123.0f + (i % 4) * 110, 500.0f + (i / 4) * 76}, {96, 64});
      c.FillRoundRect(b, 12, Solid(pal::kGrass));
      for (int k = 0; k < 6; ++k)
        if ((i + k) % 3) DrawMiniTile(c, BoxAt({b.x0 + 18 + (k % 3) * 30.0f, b.y0 + 18 + (k / 3) * 28.0f}, {24, 22}), -1);
    }
  } else {
    // Reached for any n but 0 and 1, so a further creative would show the stopwatch too until it
    // has its own branch.
    Stopwatch(c, {288, 600}, 130);
  }
  c.Blit(Button(ButtonKind::PlayEasy, 320, 110, text, Pick(kPlayNow, zh)), BoxAt({288, 900}, {320, 110}));
  return c.ToImage();
}

}  // namespace

rt::Image AdCreative(AdFormat format, int n, rt::TextRasterizer* text, bool chinese) {
  // The second remainder handles negative numbers: with three creatives, -1 gives -1, then 2, so
  // it wraps to the last one.
  n = ((n % kAdCreatives) + kAdCreatives) % kAdCreatives;
  chinese = ChineseDrawable(chinese, text);
  return format == AdFormat::Banner ? Banner(n, text, chinese) : FullScreen(n, text, chinese);
}

// A kind out of range takes the nearest end: -2 gives 1 and 9 gives 20. BonusCard clamps the same
// way, so value and picture stay matched.
int BonusValue(int kind) { return kBonusValues[std::clamp(kind, 0, kBonusKinds - 1)]; }

rt::Image BonusCard(int kind, rt::TextRasterizer* text) {
  kind = std::clamp(kind, 0, kBonusKinds - 1);
  Canvas c(256, 384);
  const Box card{8, 8, 248, 376};
  const Color color = Rgb(kBonusColors[kind]);
  c.FillRoundRect(card.Moved({0, 5}), 28, Solid(WithAlpha(pal::kSoilDeep, 0.3f)));
  c.FillRoundRect(card, 28, Linear({0, 8}, Tint(pal::kCream, 0.4f), {0, 376}, pal::kCreamShade));
  c.RoundRectOutline(card.Inset(6), 22, 8, Solid(color));
  const Vec2 mid{128, 176};
  c.FillCircle(mid, 86, Radial(mid - Vec2{25, 30}, 120, Tint(color, 0.35f), Tint(color, -0.1f)));
  c.Ring(mid, 86, 6, Solid(pal::kWhite));
  // The picture says the reward: a hint bulb and "+1" for one more hint, a tick
  // for a winnable deal on the starred cards.
  if (kind >= 4) {
    // The mark brings its own disc, 120 wide, which leaves a ring of the card's colour around it.
    DrawCheck(c, BoxAt(mid, {120, 120}), true);
  } else {
    // The bulb is raised by 18 to make room for the text under it.
    DrawIcon(c, ButtonKind::Hint, BoxAt(mid - Vec2{0, 18}, {100, 100}), pal::kWhite);
    DrawText(c, text, "+1", mid + Vec2{0, 52}, 52, 120, Outlined(pal::kWhite, Tint(color, -0.5f), 4));
  }
  // Fruits along the bottom: more for the richer cards.
  const int fruits = std::min(1 + kind, 5);
  // Offsets are taken from the middle of the row, so it stays centred: two fruits sit at x 108 and
  // 148, five run from 48 to 208.
  for (int i = 0; i < fruits; ++i) DrawFruit(c, i, {128 + (i - (fruits - 1) / 2.0f) * 40, 318}, 20);
  if (kind >= 4) {
    DrawStar(c, {48, 52}, 24);
    DrawStar(c, {208, 52}, 24);
  }
  return c.ToImage();
}

rt::Image BonusCardBack() {
  Canvas c(256, 384);
  const Box card{8, 8, 248, 376};
  c.FillRoundRect(card.Moved({0, 5}), 28, Solid(WithAlpha(pal::kSoilDeep, 0.3f)));
  c.FillRoundRect(card, 28, Linear({0, 8}, pal::kGrass, {0, 376}, pal::kGrassDark));
  // Gives the signed distance to the inner panel, negative inside.
  const Sdf inside = [card](Vec2 p) { return sdf::RoundRect(p, card.Inset(16), 18); };
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 6; ++x) {
      // Odd rows move by 18, about half of the 37 step, which staggers the leaves.
      const Vec2 p{36.0f + x * 37 + (y % 2) * 18, 40.0f + y * 38};
      // Asks for more than 12 pixels of depth because a leaf reaches 11 from its centre, so none
      // is cut by or crosses the panel's edge.
      if (inside(p) < -12) c.FillEllipse(p, {11, 6}, Solid(WithAlpha(pal::kGrassLight, 0.45f)));
    }
  c.RoundRectOutline(card.Inset(12), 20, 5, Solid(WithAlpha(pal::kWhite, 0.8f)));
  c.FillCircle({128, 192}, 62, Solid(pal::kCream));
  // A rise of 1 is the mole fully out of its hole.
  c.Blit(MoleScene(MolePose::Front, 1), BoxAt({128, 188}, {116, 116}));
  return c.ToImage();
}

}  // namespace art
