// Screen furniture: raised buttons, the wooden top bar, end panels, logo, title and the end-of-game words.
#include <algorithm>
#include <cmath>

#include "content/art/art.h"
#include "content/art/art_icons.h"
#include "content/art/art_palette.h"
#include "content/art/art_scenery.h"
#include "content/art/art_text.h"

namespace art {
namespace {

struct ButtonStyle {
  const char* name;
  uint32_t color;
};

// Indexed by the numeric value of ButtonKind, so the entries must stay in the order of that enum.
// With too few entries the rest would have a null name and colour 0.
const ButtonStyle kButtons[kButtonKinds] = {
    {"hint", 0xF5B72E},      {"reshuffle", 0x4FA9DE}, {"sound_on", 0x6DBB4B},  {"sound_off", 0xA08C7A},
    {"home", 0xE9893A},      {"again", 0x6DBB4B},     {"next", 0xE9893A},      {"play_easy", 0x6DBB4B},
    {"play_hard", 0xE5604B}, {"play_random", 0x9A6CC0}, {"help", 0x4FA9DE},
    {"undo", 0x9A6CC0},
};

// Big friendly words: a dark rim under a white rim under the colour.
void BigWords(Canvas& c, rt::TextRasterizer* text, const std::string& s, Vec2 at, float px, float maxW, Color fill,
              const std::string& fallback) {
  // Outline and rim follow the requested size, not the size after shrinking: px = 100 gives 7 and
  // 6 pixels even when DrawText has to make the letters smaller to fit maxW.
  TextLook look = Outlined(fill, pal::kWhite, px * 0.07f);
  look.rim = pal::kSoilDark;
  look.rimWidth = px * 0.06f;
  DrawText(c, text, s, at, px, maxW, look, fallback);
}

}  // namespace

const char* ButtonName(ButtonKind k) { return kButtons[static_cast<int>(k)].name; }

namespace {
// The face of a button without the depth under it.
Box ButtonFace(float fw, float fh) { return {2, 2, fw - 2, fh - 2 - fh * 0.07f}; }
// The icon's centre lies 0.55 of the face's height from the left edge. On a face 100 high and
// wider than that, the icon is 62 wide and starts 24 from the edge.
Box WideIcon(const Box& face) {
  const float size = std::min(face.w(), face.h()) * 0.62f;
  return BoxAt({face.x0 + face.h() * 0.55f, face.center().y}, {size, size});
}
}  // namespace

float ButtonIconRoom(float h) {
  const Box face = ButtonFace(h * 2, h);
  return WideIcon(face).x1 + face.h() * 0.1f;
}

// Builds the button from the bottom up: dark depth, face, gloss, edge, icon, label. The label is
// drawn on wide buttons alone; on others the icon takes the centre and the text is ignored.
rt::Image Button(ButtonKind kind, int w, int h, rt::TextRasterizer* text, const std::string& label) {
  Canvas c(w, h);
  const Color base = Rgb(kButtons[static_cast<int>(kind)].color);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // The depth must equal the 7% that ButtonFace leaves free. The moved copy then ends 2 pixels
  // above the bottom of the picture.
  const float depth = fh * 0.07f, r = std::min(fw, fh) * 0.3f;
  const Box face = ButtonFace(fw, fh);
  c.FillRoundRect(face.Moved({0, depth}), r, Solid(Tint(base, -0.35f)));
  c.FillRoundRect(face, r, Linear({0, face.y0}, Tint(base, 0.25f), {0, face.y1}, Tint(base, -0.08f)));
  c.FillRoundRect({face.x0 + r * 0.4f, face.y0 + 3, face.x1 - r * 0.4f, face.y0 + face.h() * 0.45f}, r * 0.8f,
                  Solid(WithAlpha(pal::kWhite, 0.22f)));
  c.RoundRectOutline(face.Inset(1.5f), r, 3, Solid(WithAlpha(Tint(base, -0.4f), 0.8f)));
  const float iconSize = std::min(fw, face.h()) * 0.62f;
  // A wide button keeps its icon at the left, for a label drawn here or laid over it.
  const bool wide = fw > fh * 1.6f;
  // A 200 by 100 button counts as wide and a 150 by 100 one does not, since the limit is 1.6 times
  // the height.
  const Box icon = wide ? WideIcon(face) : BoxAt(face.center(), {iconSize, iconSize});
  // The icon with a soft dark copy under it, so it reads on any button colour.
  Canvas iconLayer(w, h);
  DrawIcon(iconLayer, kind, icon, pal::kWhite);
  const rt::Image iconImg = iconLayer.ToImage();
  // The shadow is made from the icon's own layer, shifted 1 right and 3 down, so it follows the
  // icon's shape whatever DrawIcon paints.
  c.BlitShadow(iconImg, {1, 3, fw + 1, fh + 3}, WithAlpha(Tint(base, -0.6f), 0.5f), 2);
  c.Blit(iconImg, {0, 0, fw, fh});
  if (wide && !label.empty()) {
    // Written centred on a layer of its own first, then slid right if it reaches the icon.
    const float left = ButtonIconRoom(fh), right = face.x1 - r * 0.3f;
    Canvas words(w, h);
    const Box took = DrawText(words, text, label, face.center(), face.h() * 0.5f, right - left,
                              Outlined(pal::kWhite, WithAlpha(Tint(base, -0.55f), 0.9f), face.h() * 0.05f));
    // took.x0 tells where the centred words really began. If the icon needs room up to 87 and the
    // words start at 60, they move 27 to the right; words that are clear of the icon stay centred.
    // As the text was fitted to right - left, it still ends before `right` after the move.
    const float dx = std::max(0.0f, left - took.x0);
    // The layer keeps its size and moves as a whole, so the letters are not scaled.
    c.Blit(words.ToImage(), {dx, 0, fw + dx, fh});
  }
  return c.ToImage();
}

// The plank stops 8 pixels above the bottom of the picture, which leaves room for the shadow moved
// down by 6.
rt::Image TopBar(int w, int h) {
  Canvas c(w, h);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const Box plank{4, 0, fw - 4, fh - 8};
  const float r = fh * 0.3f;
  c.FillRoundRect(plank.Moved({0, 6}), r, Solid(WithAlpha(pal::kSoilDeep, 0.35f)));
  c.FillRoundRect(plank, r, Linear({0, 0}, Tint(pal::kWood, 0.15f), {0, fh}, pal::kWoodDark));
  pal::Scatter rnd(3);
  for (int i = 0; i < 5; ++i) {
    // The grain lines start at 20, 34, 48, 62 and 76% of the height, each shifted by up to 3
    // pixels, so they look uneven but keep their order on a bar of normal height.
    const float y = fh * (0.2f + 0.14f * i) + rnd.Range(-3, 3);
    c.Line({fw * rnd.Range(0.05f, 0.2f), y}, {fw * rnd.Range(0.5f, 0.95f), y + rnd.Range(-2, 2)}, 2,
           Solid(WithAlpha(pal::kWoodDark, 0.35f)));
  }
  c.RoundRectOutline(plank.Inset(2), r, 4, Solid(WithAlpha(pal::kSoilDeep, 0.5f)));
  c.RoundRectOutline(plank.Inset(6), r - 4, 2, Solid(WithAlpha(Tint(pal::kWood, 0.4f), 0.6f)));
  // Leaves at both ends tie the bar to the garden.
  for (const float x : {fw * 0.02f + r * 0.3f, fw * 0.98f - r * 0.3f}) {
    // Turns the row of leaves inward at both ends: it grows to the right from the left end and to
    // the left from the right end.
    const float dir = x < fw / 2 ? 1.0f : -1.0f;
    for (int k = 0; k < 3; ++k) {
      // On a bar 100 high the leaves are 18 apart at heights 90, 78 and 90, so the middle one sits
      // above its neighbours.
      const Vec2 p{x + dir * k * fh * 0.18f, fh - 10.0f - (k % 2) * fh * 0.12f};
      c.FillEllipse(p, {fh * 0.16f, fh * 0.09f}, Solid(k == 1 ? pal::kGrass : pal::kLeaf));
    }
  }
  return c.ToImage();
}

rt::Image Panel(PanelKind kind, int w, int h, rt::TextRasterizer* text, bool chinese) {
  // Decided once, before anything is drawn, and the parameter is overwritten so that the code
  // below can't pick Chinese words without a font for them.
  chinese = ChineseDrawable(chinese, text);
  Canvas c(w, h);
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const bool cleared = kind == PanelKind::Cleared;
  // The board starts 12% down because the ribbon and the ornament above it need that space. At h =
  // 1000 the board begins at 120 and the ribbon, 130 high and centred at 152.5, covers 87.5 to
  // 217.5.
  const float top = fh * 0.12f;
  const Box board{10, top, fw - 10, fh - 16};
  c.FillRoundRect(board.Moved({0, 8}), 36, Solid(WithAlpha(pal::kSoilDeep, 0.35f)));
  c.FillRoundRect(board, 36, Linear({0, board.y0}, pal::kWood, {0, board.y1}, pal::kWoodDark));
  // The inset leaves an 18 pixel frame of wood around the cream sheet.
  c.FillRoundRect(board.Inset(18), 24, Linear({0, board.y0}, Tint(pal::kCream, 0.4f), {0, board.y1}, pal::kCreamShade));
  c.RoundRectOutline(board.Inset(18), 24, 3, Solid(WithAlpha(pal::kFaceBorder, 0.9f)));
  // Header ribbon with tails.
  const Color ribbon = cleared ? Rgb(0x5DAE4A) : Rgb(0x8A6F9E);
  const float rw = fw * 0.78f, rh = fh * 0.13f, cx = fw / 2, cy = top + rh * 0.25f;
  for (const float side : {-1.0f, 1.0f}) {
    const float x = cx + side * rw / 2;
    // Multiplying x offsets by `side` mirrors one set of points into both tails. The middle point
    // lies at 0.55 rh between outer corners at 0.9 rh, which cuts the notch. The inner ends reach
    // 0.2 rh under the band, which is painted afterwards and hides them.
    c.FillPolygon({{x - side * rh * 0.2f, cy - rh * 0.2f}, {x + side * rh * 0.9f, cy - rh * 0.2f},
                   {x + side * rh * 0.55f, cy + rh * 0.3f}, {x + side * rh * 0.9f, cy + rh * 0.8f},
                   {x - side * rh * 0.2f, cy + rh * 0.8f}},
                  Solid(Tint(ribbon, -0.3f)));
  }
  const Box band = BoxAt({cx, cy}, {rw, rh});
  c.FillRoundRect(band, rh * 0.25f, Linear({0, band.y0}, Tint(ribbon, 0.2f), {0, band.y1}, Tint(ribbon, -0.1f)));
  c.RoundRectOutline(band.Inset(4), rh * 0.2f, 2, Solid(WithAlpha(pal::kWhite, 0.5f)));
  const Words& head = Wording(cleared ? Phrase::PanelCleared : Phrase::PanelGameOver);
  // head.en is the fallback because the stroke font knows Latin letters alone.
  DrawText(c, text, Pick(head, chinese), {cx, cy}, rh * 0.62f, rw * 0.85f,
           Outlined(pal::kWhite, Tint(ribbon, -0.5f), rh * 0.05f), head.en);
  if (cleared) {
    DrawStar(c, {cx - rw * 0.3f, top - rh * 0.45f}, rh * 0.38f);
    DrawStar(c, {cx, top - rh * 0.62f}, rh * 0.5f);
    DrawStar(c, {cx + rw * 0.3f, top - rh * 0.45f}, rh * 0.38f);
  } else {
    // A wilted sprout: the garden ran out of pairs. A seedling on its little heap of earth, its stem
    // bowed over and its two seed leaves hanging, in a tired olive green.
    const float u = rh * 0.13f;
    // The sprout is measured in u from this foot, with negative y going up. At h = 1000, u is 16.9
    // and the foot lies at about 105, so the stem's highest point, 5.2 u up, is still 17 pixels
    // below the top of the picture.
    const Vec2 foot{cx, top - u * 0.9f};
    const Color stem = Rgb(0x8A9A4E), leaf = Rgb(0x9DAA55), vein = Rgb(0x6E7B3A);
    c.FillEllipse(foot + Vec2{0, u * 0.2f}, {u * 3.2f, u * 1.1f}, Solid(pal::kSoil));
    c.FillEllipse(foot + Vec2{-u * 0.6f, -u * 0.1f}, {u * 1.4f, u * 0.5f}, Solid(Tint(pal::kSoil, 0.25f)));
    const Vec2 bow = foot + Vec2{u * 0.4f, -u * 5.2f}, tip = foot + Vec2{u * 2.4f, -u * 4.2f};
    // The points climb to 5.2 u at the bow and then sink to 4.2 u at the tip, which makes the stem
    // hang over.
    c.Polyline({foot, foot + Vec2{0, -u * 2.6f}, foot + Vec2{u * 0.1f, -u * 4.4f}, bow, foot + Vec2{u * 1.6f, -u * 5.0f},
                tip},
               u * 0.75f, Solid(stem));
    for (const float side : {-1.0f, 1.0f}) {
      // Each seed leaf droops from the stem's tip, pointing at the ground.
      const Vec2 mid = tip + Vec2{side * u * 0.9f, u * 1.3f};
      // The leaf's upper end reaches 0.2 u above the tip, so leaf and stem overlap and show no
      // gap.
      c.FillEllipse(mid, {u * 0.75f, u * 1.5f}, Solid(leaf));
      c.Line(tip, mid + Vec2{0, u * 0.8f}, u * 0.22f, Solid(vein));
    }
  }
  return c.ToImage();
}

// The picture has a fixed size, so the coordinates are plain pixels. The mole fills the left half
// up to x = 252, and the words, centred at 372 and at most 240 wide, start exactly there and stay
// inside the badge.
rt::Image Logo(bool chinese, rt::TextRasterizer* text) {
  chinese = ChineseDrawable(chinese, text);
  Canvas c(512, 256, {}, kSharp);
  const Box badge{8, 8, 504, 248};
  c.FillRoundRect(badge.Moved({0, 6}), 60, Solid(WithAlpha(pal::kSoilDeep, 0.3f)));
  c.FillRoundRect(badge, 60, Linear({0, 8}, pal::kSkyLow, {0, 248}, pal::kGrassLight));
  c.RoundRectOutline(badge.Inset(3), 57, 6, Solid(pal::kLeaf));
  c.Blit(MoleScene(MolePose::Front, 1), {16, 10, 252, 246});
  const Words& name = Wording(Phrase::GameName);
  BigWords(c, text, Pick(name, chinese), {372, 128}, chinese ? 104 : 84, 240, pal::kRed, name.en);
  return c.ToImage();
}

// The name may take 152 to 872. The fruits, with radius 58 around x = 82 and 942, end at 140 and
// begin at 884, so a gap of 12 remains on both sides; a wider name or bigger fruits would use it
// up.
rt::Image Title(bool chinese, rt::TextRasterizer* text) {
  chinese = ChineseDrawable(chinese, text);
  Canvas c(1024, 320, {}, kSharp);
  // Leaves and fruits either side of the name.
  for (const float side : {-1.0f, 1.0f}) {
    const Vec2 at{512 + side * 430, 170};
    // Leaves come before the fruit so that it overlaps their lower parts.
    c.FillEllipse(at + Vec2{side * -20, -40}, {52, 26}, Solid(pal::kLeaf));
    c.FillEllipse(at + Vec2{side * 25, -58}, {40, 20}, Solid(pal::kGrass));
    DrawFruit(c, side < 0 ? 0 : 3, at + Vec2{0, 20}, 58);
  }
  const Words& name = Wording(Phrase::TitleName);
  BigWords(c, text, Pick(name, chinese), {512, 150}, chinese ? 150 : 170, 720, pal::kRed, name.en);
  const Words& sub = Wording(Phrase::TitleTagline);
  DrawText(c, text, Pick(sub, chinese), {512, 280}, 44, 600, Outlined(pal::kLeaf, pal::kWhite, 5), sub.en);
  return c.ToImage();
}

rt::Image CloseButton() {
  Canvas c(128, 128, {}, kSharp);
  const Vec2 mid{64, 68};
  c.FillCircle(mid + Vec2{0, 4}, 50, Solid(WithAlpha(pal::kSoilDeep, 0.35f)));
  // A leaf on a stem makes it an apple of the garden rather than a system button.
  c.Line(mid - Vec2{0, 44}, mid - Vec2{-4, 60}, 6, Solid(pal::kWoodDark));
  c.Fill([mid](Vec2 p) { return sdf::Ellipse(p, mid + Vec2{20, -56}, {17, 8}); }, BoxAt(mid + Vec2{20, -56}, {40, 20}),
         Linear(mid + Vec2{4, -56}, pal::kGrassLight, mid + Vec2{36, -56}, pal::kLeaf));
  c.FillCircle(mid, 48, Solid(pal::kWhite));
  // A radius of 41 on a white disc of 48 leaves a white ring 7 pixels wide.
  c.FillCircle(mid, 41, Radial(mid - Vec2{14, 16}, 64, Tint(pal::kRed, 0.25f), Tint(pal::kRed, -0.25f)));
  c.FillEllipse(mid - Vec2{16, 20}, {12, 7}, Solid(WithAlpha(pal::kWhite, 0.35f)));
  const Paint ink = Solid(pal::kWhite);
  // A dark cross goes first, 2 pixels lower and 1 pixel thicker than the white one. What still
  // shows below the white strokes reads as their shadow.
  c.Line(mid - Vec2{16, 16}, mid + Vec2{16, 16}, 12, Solid(WithAlpha(Tint(pal::kRed, -0.5f), 0.5f)));
  c.Line(mid + Vec2{-16, 16}, mid + Vec2{16, -16}, 12, Solid(WithAlpha(Tint(pal::kRed, -0.5f), 0.5f)));
  c.Line(mid - Vec2{16, 18}, mid + Vec2{16, 14}, 11, ink);
  c.Line(mid + Vec2{-16, 14}, mid + Vec2{16, -18}, 11, ink);
  return c.ToImage();
}

// Takes the same phrase as the header of the lost panel, so a change of wording shows in both
// pictures. The words may use 490 of the 512 pixels, 11 being left at each end.
rt::Image GameOverText(bool chinese, rt::TextRasterizer* text) {
  chinese = ChineseDrawable(chinese, text);
  Canvas c(512, 128);
  const Words& w = Wording(Phrase::PanelGameOver);
  BigWords(c, text, Pick(w, chinese), {256, 64}, 80, 490, Rgb(0x9A6CC0), w.en);
  return c.ToImage();
}

rt::Image NewRecordText(bool chinese, rt::TextRasterizer* text) {
  chinese = ChineseDrawable(chinese, text);
  Canvas c(512, 128);
  DrawStar(c, {40, 64}, 30);
  DrawStar(c, {472, 64}, 30);
  const Words& w = Wording(Phrase::NewRecord);
  // The stars' inner tips reach at most x = 70 and 442, and words 370 wide around 256 run from 71
  // to 441. The two limits depend on each other, so change the star size and this width together.
  BigWords(c, text, Pick(w, chinese), {256, 64}, 70, 370, pal::kGold, w.en);
  return c.ToImage();
}

}  // namespace art
