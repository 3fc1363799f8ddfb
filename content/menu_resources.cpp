// Pictures and prefabs of the start screen, the menu, the decorations, the bonus cards and the house ads.
#include <algorithm>
#include <cmath>
#include <vector>

#include "content/parts.h"
#include "platform/runtime/render.h"

namespace content {
namespace {

using core::Vec4;

// One row of text, which Picture renders on its own and never wraps, so long sentences must be
// split into several of these by hand.
struct Line {
  std::string text;
  rt::FontKind font = rt::FontKind::Latin;
  int px = 64;
  Vec4 color{1, 1, 1, 1};
  bool bold = false;
};

// The centre is scaled by the picture's width and height, but the radius by the shorter side, so a
// blob stays round on an oblong card.
struct Blob {  // a filled circle, in 0..1 picture units
  float x, y, r;
  Vec4 color;
};

// Lays colour `c` over what the pixel already holds, weighting it by its alpha. Half-opaque white
// over opaque black gives 0.5 * 255 = 127 in each colour channel and keeps alpha at 255. Points
// outside the image are dropped here, so the drawing loops may run past the edges without checks
// of their own.
void Blend(rt::Image& img, int x, int y, Vec4 c) {
  if (x < 0 || y < 0 || x >= img.width || y >= img.height || c.a <= 0) return;
  uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
  const float a = c.a, keep = 1 - a;
  const float da = p[3] / 255.0f;
  p[0] = static_cast<uint8_t>(std::clamp(c.r * 255 * a + p[0] * keep, 0.0f, 255.0f));
  p[1] = static_cast<uint8_t>(std::clamp(c.g * 255 * a + p[1] * keep, 0.0f, 255.0f));
  p[2] = static_cast<uint8_t>(std::clamp(c.b * 255 * a + p[2] * keep, 0.0f, 255.0f));
  p[3] = static_cast<uint8_t>(std::clamp((a + da * keep) * 255, 0.0f, 255.0f));
}

// Coverage of a rounded rectangle inset by `inset` at pixel (x, y).
float RoundedCover(int w, int h, float radius, float inset, int x, int y) {
  // The pixel's centre is pulled to the nearest point of the inner rectangle whose corners are the
  // arc centres. A pixel within that rectangle gets distance 0 and full cover. std::clamp needs
  // low <= high, so radius plus inset must not exceed half of either side.
  const float cx = std::clamp(x + 0.5f, radius + inset, w - radius - inset);
  const float cy = std::clamp(y + 0.5f, radius + inset, h - radius - inset);
  const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
  // The edge is softened over one pixel: with radius 10, a distance of 9.5 gives 1, 10 gives 0.5
  // and 10.5 gives 0.
  return std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
}

// A rounded card with a border, some round fruit-like blobs and centred lines of text.
std::shared_ptr<rt::Sprite> Picture(int w, int h, Vec4 fill, Vec4 border, std::vector<Line> lines,
                                    std::vector<Blob> blobs, float worldW = 1, float worldH = 1) {
  auto s = std::make_shared<rt::Sprite>();
  s->worldSize = {worldW, worldH};
  // Everything is captured by copy because the drawing runs when `make` is called, after this
  // function's arguments are gone.
  s->make = [=](rt::TextRasterizer* text) {
    rt::Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    // The shorter side sets both sizes: a 960 x 420 title gets radius 50.4 and border 10.5, while
    // a 128 x 128 picture would get a border of 3.2 and is raised to 4.
    const float radius = std::min(w, h) * 0.12f, edge = std::max(4.0f, std::min(w, h) * 0.025f);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const float outer = RoundedCover(w, h, radius, 0, x, y);
        // Taking `edge` off the radius while adding it as inset leaves the arc centres where they
        // were, so the border keeps one width around the corners.
        const float inner = RoundedCover(w, h, radius - edge, edge, x, y);
        // The border colour covers the whole card and the fill then goes over it, so a translucent
        // fill would let the border colour through.
        if (outer > 0) Blend(img, x, y, {border.r, border.g, border.b, border.a * outer});
        if (inner > 0) Blend(img, x, y, {fill.r, fill.g, fill.b, fill.a * inner});
      }
    // Blobs go over the card and under the text, in list order, so a later blob covers an earlier
    // one where they meet.
    for (const Blob& b : blobs) {
      const float cx = b.x * w, cy = b.y * h, r = b.r * std::min(w, h);
      // The box is a pixel larger than the circle on each side to take in its soft rim.
      for (int y = static_cast<int>(cy - r) - 1; y <= cy + r + 1; ++y)
        for (int x = static_cast<int>(cx - r) - 1; x <= cx + r + 1; ++x) {
          const float a = std::clamp(r + 0.5f - std::hypot(x + 0.5f - cx, y + 0.5f - cy), 0.0f, 1.0f);
          Blend(img, x, y, {b.color.r, b.color.g, b.color.b, b.color.a * a});
        }
    }
    if (!text) return img;  // headless: the card and blobs are enough
    std::vector<rt::Image> rendered;
    int total = 0;
    // All lines are rendered before any is placed, since centring the block needs the sum of their
    // real heights, which need not equal `px`.
    for (const Line& l : lines) {
      rendered.push_back(text->Render(l.text, l.font, l.px, l.color, l.bold));
      total += rendered.back().height;
    }
    // Text taller than the card makes this negative; the overflow is then cut at top and bottom by
    // Blend. The same holds for `x0` and a line that is too wide.
    int y0 = (h - total) / 2;
    for (const rt::Image& r : rendered) {
      const int x0 = (w - r.width) / 2;
      for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
          const uint8_t* p = &r.rgba[(static_cast<size_t>(y) * r.width + x) * 4];
          Blend(img, x0 + x, y0 + y, {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
        }
      y0 += r.height;
    }
    return img;
  };
  return s;
}

const Vec4 kCream{1.0f, 0.97f, 0.86f, 1};
const Vec4 kLeaf{0.27f, 0.55f, 0.22f, 1};
const Vec4 kBark{0.45f, 0.28f, 0.14f, 1};
const Vec4 kApple{0.86f, 0.18f, 0.16f, 1};
const Vec4 kPear{0.75f, 0.82f, 0.25f, 1};
const Vec4 kOrange{0.98f, 0.6f, 0.12f, 1};
const Vec4 kPlum{0.48f, 0.22f, 0.58f, 1};
const Vec4 kBerry{0.2f, 0.35f, 0.8f, 1};

// Spaces the blobs evenly with a full step free at both ends: four colours give a step of 0.2 and
// centres at 0.2, 0.4, 0.6 and 0.8. An empty list gives an empty row.
std::vector<Blob> FruitRow(float y, float r, std::vector<Vec4> colors) {
  std::vector<Blob> out;
  const float step = 1.0f / (colors.size() + 1);
  for (size_t i = 0; i < colors.size(); ++i) out.push_back({step * (i + 1), y, r, colors[i]});
  return out;
}

// Each picture has a Chinese twin under the same path with `_zh` added. The twins share size and
// fruit, so a change to one layout usually has to be made in both.
void RegisterTitlesAndHelp(rt::Runtime& rt) {
  const auto fruits = FruitRow(0.16f, 0.09f, {kApple, kPear, kOrange, kPlum});
  rt.RegisterSprite("Menu/title", Picture(960, 420, kCream, kLeaf,
                                          {{"Orchard", rt::FontKind::Latin, 150, kBark, true},
                                           {"fruit pairs", rt::FontKind::Latin, 64, kLeaf}},
                                          fruits));
  rt.RegisterSprite("Menu/title_zh", Picture(960, 420, kCream, kLeaf,
                                             {{"果园连连看", rt::FontKind::CJK, 150, kBark, true},
                                              {"水果配对", rt::FontKind::CJK, 64, kLeaf}},
                                             fruits));
  const Vec4 ink{0.2f, 0.16f, 0.1f, 1};
  // The rows are centred as one block, so adding or removing one shifts all the others by half its
  // height. Rows holding a single space serve as gaps.
  rt.RegisterSprite("Menu/help", Picture(960, 1400, kCream, kLeaf,
                                         {{"How to play", rt::FontKind::Latin, 96, kBark, true},
                                          {" ", rt::FontKind::Latin, 40, ink},
                                          {"Tap two fruits of one kind.", rt::FontKind::Latin, 52, ink},
                                          {"If a path with at most two turns", rt::FontKind::Latin, 52, ink},
                                          {"joins them through free cells,", rt::FontKind::Latin, 52, ink},
                                          {"both are picked.", rt::FontKind::Latin, 52, ink},
                                          {" ", rt::FontKind::Latin, 40, ink},
                                          {"The path may run around the board.", rt::FontKind::Latin, 52, ink},
                                          {"Clear the board to win; Hint shows a pair.", rt::FontKind::Latin, 46, ink},
                                          {" ", rt::FontKind::Latin, 40, ink},
                                          {"Tap anywhere to close", rt::FontKind::Latin, 48, kLeaf, true}},
                                         FruitRow(0.08f, 0.035f, {kApple, kPear, kOrange, kPlum, kBerry})));
  rt.RegisterSprite("Menu/help_zh", Picture(960, 1400, kCream, kLeaf,
                                            {{"玩法", rt::FontKind::CJK, 96, kBark, true},
                                             {" ", rt::FontKind::Latin, 40, ink},
                                             {"点击两个相同的水果。", rt::FontKind::CJK, 56, ink},
                                             {"若能用不超过两个转弯的", rt::FontKind::CJK, 56, ink},
                                             {"通路连接，两者即被消除。", rt::FontKind::CJK, 56, ink},
                                             {"通路可以绕到棋盘外圈。", rt::FontKind::CJK, 56, ink},
                                             {" ", rt::FontKind::Latin, 40, ink},
                                             {"点击任意处关闭", rt::FontKind::CJK, 52, kLeaf, true}},
                                            FruitRow(0.08f, 0.035f, {kApple, kPear, kOrange, kPlum, kBerry})));
}

void RegisterGeneral(rt::Runtime& rt) {
  // At 512 pixels the radius is 66.6 and the centres are 128 apart, so neighbours overlap by about
  // 5 pixels, the right one on top.
  const auto badge = FruitRow(0.22f, 0.13f, {kApple, kPear, kOrange});
  rt.RegisterSprite("General/logo_en", Picture(512, 512, kLeaf, kBark,
                                               {{"Orchard", rt::FontKind::Latin, 110, kCream, true}}, badge, 2.4f,
                                               2.4f));
  rt.RegisterSprite("General/logo_zh", Picture(512, 512, kLeaf, kBark,
                                               {{"果园", rt::FontKind::CJK, 150, kCream, true}}, badge, 2.4f, 2.4f));
  rt.RegisterSprite("General/MyStyle0",
                    Picture(256, 256, kCream, kLeaf, {}, FruitRow(0.5f, 0.14f, {kApple, kPear, kOrange}), 1.2f,
                            1.2f));
  rt.RegisterSprite("General/MyStyle1",
                    Picture(256, 256, {0.9f, 0.92f, 1, 1}, kBerry, {}, FruitRow(0.5f, 0.14f, {kPlum, kBerry, kApple}),
                            1.2f, 1.2f));
  // Soft rays behind the title card.
  std::vector<Blob> rays;
  // Twelve rays 30 degrees apart, each a string of six blobs that grow outwards. The last is
  // centred 0.42 from the middle with radius 0.044, so it ends at 0.464, inside the picture's half
  // width of 0.5.
  for (int i = 0; i < 12; ++i) {
    const float a = i * 3.14159265f / 6;
    for (int k = 1; k <= 6; ++k)
      rays.push_back({0.5f + std::cos(a) * k * 0.07f, 0.5f + std::sin(a) * k * 0.07f, 0.02f + k * 0.004f,
                      {1, 0.95f, 0.6f, 0.35f}});
  }
  // With fill and border at alpha 0, Blend skips the card entirely and the blobs stand on a
  // transparent ground.
  rt.RegisterSprite("General/Sunburst", Picture(512, 512, {0, 0, 0, 0}, {0, 0, 0, 0}, {}, rays, 6, 6));
  // The yellow middle comes last so that it lies over the four petals.
  rt.RegisterSprite("General/Blossom", Picture(128, 128, {0, 0, 0, 0}, {0, 0, 0, 0}, {},
                                               {{0.5f, 0.25f, 0.2f, {1, 0.8f, 0.88f, 1}},
                                                {0.25f, 0.5f, 0.2f, {1, 0.8f, 0.88f, 1}},
                                                {0.75f, 0.5f, 0.2f, {1, 0.8f, 0.88f, 1}},
                                                {0.5f, 0.75f, 0.2f, {1, 0.8f, 0.88f, 1}},
                                                {0.5f, 0.5f, 0.14f, {1, 0.85f, 0.3f, 1}}},
                                               0.6f, 0.6f));
}

void RegisterBonusCards(rt::Runtime& rt) {
  // The three tables are read with one index, so a new card needs an entry at the same place in
  // each of them and a higher loop bound below.
  const char* names[] = {"BonusCard01", "BonusCard02", "BonusCard03", "BonusCard04", "BonusCard10", "BonusCard20"};
  const char* values[] = {"1", "2", "3", "4", "10", "20"};
  const Vec4 tints[] = {kPear, kOrange, kApple, kPlum, kBerry, {0.95f, 0.78f, 0.2f, 1}};
  // A single back sprite serves all six prefabs. Its world size of 0.2 x 0.3 keeps the 2:3 shape
  // of the 160 x 240 pixels, as does that of the faces.
  auto back = Picture(160, 240, kLeaf, kBark, {}, FruitRow(0.5f, 0.18f, {kCream}), 0.2f, 0.3f);
  rt.RegisterSprite("Bonus/CardBack", back);
  for (int k = 0; k < 6; ++k) {
    auto face = Picture(160, 240, kCream, tints[k], {{values[k], rt::FontKind::Latin, 110, kBark, true}},
                        {{0.5f, 0.18f, 0.1f, tints[k]}}, 0.2f, 0.3f);
    const std::string path = std::string("Bonus/") + names[k];
    rt.RegisterSprite(path + "/Face", face);
    // The lambda holds shared pointers to both sprites, which keeps them alive for as long as the
    // prefab can be built.
    rt.RegisterPrefab(path, [face, back](rt::Runtime& r, rt::Object& root) {
      // Face-up reads the face from the camera side; the back is the other side.
      rt::Object* f = r.CreateObject("Card", &root);
      f->SetLocalPosition({0, 0, -0.001f});
      f->AddComponent<rt::SpriteRenderer>()->sprite = face;
      rt::Object* b = r.CreateObject("Back", &root);
      b->SetLocalPosition({0, 0, 0.001f});
      // Half a turn about y points the back's picture along the opposite z direction to the
      // face's.
      b->SetLocalRotation(core::AngleAxis(180, {0, 1, 0}));
      b->AddComponent<rt::SpriteRenderer>()->sprite = back;
    });
  }
}

void RegisterHouseAds(rt::Runtime& rt) {
  // The blobs have radius 0.3 * 170 = 51 and end at about x = 105 and begin again at 975, so text
  // wider than some 870 pixels would run over them.
  rt.RegisterSprite("Ads/HouseBanner",
                    Picture(1080, 170, {0.99f, 0.93f, 0.72f, 1}, kOrange,
                            {{"Sixteen random orchards await: try R-1 to R-16!", rt::FontKind::Latin, 50, kBark, true}},
                            {{0.05f, 0.5f, 0.3f, kApple}, {0.95f, 0.5f, 0.3f, kPear}}));
  // Five fruits of radius 72 stand 150 pixels apart, which leaves 6 between them; a sixth at this
  // radius would make them overlap.
  rt.RegisterSprite("Ads/HouseInterstitial",
                    Picture(900, 1400, kCream, kOrange,
                            {{"The Hard board", rt::FontKind::Latin, 110, kBark, true},
                             {"90 fruits, one hint.", rt::FontKind::Latin, 64, kLeaf},
                             {"Can you beat your best time?", rt::FontKind::Latin, 56, kLeaf}},
                            FruitRow(0.2f, 0.08f, {kApple, kPear, kOrange, kPlum, kBerry})));
  rt.RegisterSprite("Ads/HouseRewarded",
                    Picture(900, 1400, kCream, kBerry,
                            {{"A free hint", rt::FontKind::Latin, 110, kBark, true},
                             {"Close this card after a moment", rt::FontKind::Latin, 56, kLeaf},
                             {"to collect it.", rt::FontKind::Latin, 56, kLeaf}},
                            FruitRow(0.2f, 0.08f, {kBerry, kPlum, kApple})));
}

}  // namespace

// The four groups use separate path prefixes and none loads what another registers, so their order
// is free.
void RegisterMenuResources(rt::Runtime& rt) {
  RegisterTitlesAndHelp(rt);
  RegisterGeneral(rt);
  RegisterBonusCards(rt);
  RegisterHouseAds(rt);
}

}  // namespace content
