// Tile faces: one fruit or vegetable emoji per picture on a cream face, or a drawn fallback face.
#include <algorithm>
#include <cmath>

#include "content/art/art.h"
#include "content/art/art_measure.h"
#include "content/art/art_palette.h"
#include "content/art/art_text.h"

namespace art {
namespace {

// Chosen by the art tool's closest-pair figures, in grey and as a deuteranope sees them: of each
// look-alike pair one is kept (melon and garlic went, too near the pear and onion), the carrot and the
// tangerine face the other way from the chilli and the apple, and the mushroom is left to the obstacle.
// Garden fruit and vegetables only, all from Unicode 15.0 or earlier. 34..39 are never dealt.
const FaceFruit kFruits[kFacePictures] = {
    {"\U0001F34E", 0x1F34E, "red apple"},   {"\U0001F350", 0x1F350, "pear"},
    {"\U0001F34A", 0x1F34A, "tangerine", true},   {"\U0001F34B", 0x1F34B, "lemon"},
    {"\U0001F34C", 0x1F34C, "banana"},      {"\U0001F349", 0x1F349, "watermelon"},
    {"\U0001F347", 0x1F347, "grapes"},      {"\U0001F353", 0x1F353, "strawberry"},
    {"\U0001FAD0", 0x1FAD0, "blueberries"}, {"\U0001F352", 0x1F352, "cherries"},
    {"\U0001F33F", 0x1F33F, "herb"},       {"\U0001F34D", 0x1F34D, "pineapple"},
    {"\U0001F96D", 0x1F96D, "mango"},       {"\U0001F965", 0x1F965, "coconut"},
    {"\U0001F95D", 0x1F95D, "kiwi"},        {"\U0001FAD2", 0x1FAD2, "olive"},
    {"\U0001F951", 0x1F951, "avocado"},     {"\U0001F346", 0x1F346, "eggplant"},
    {"\U0001F955", 0x1F955, "carrot", true},      {"\U0001F33D", 0x1F33D, "corn"},
    {"\U0001F336", 0x1F336, "hot pepper"},  {"\U0001FAD1", 0x1FAD1, "bell pepper"},
    {"\U0001F952", 0x1F952, "cucumber"},    {"\U0001F96C", 0x1F96C, "leafy green"},
    {"\U0001F966", 0x1F966, "broccoli"},    {"\U0001F351", 0x1F351, "peach"},
    {"\U0001F9C5", 0x1F9C5, "onion"},       {"\U0001F95C", 0x1F95C, "peanuts"},
    {"\U0001F330", 0x1F330, "chestnut"},    {"\U0001FADA", 0x1FADA, "ginger"},
    {"\U0001FADB", 0x1FADB, "pea pod"},     {"\U0001F360", 0x1F360, "sweet potato"},
    {"\U0001FAD8", 0x1FAD8, "beans"},       {"\U0001F954", 0x1F954, "potato"},
    {"\U0001F345", 0x1F345, "tomato"},      {"\U0001F34F", 0x1F34F, "green apple"},
    {"\U0001F348", 0x1F348, "melon"},       {"\U0001F9C4", 0x1F9C4, "garlic"},
    {"\U0001F383", 0x1F383, "pumpkin"},     {"\U0001F33B", 0x1F33B, "sunflower"},
};

// Fallback colours, picked for different greyness as well as hue.
const uint32_t kFallbackColors[7] = {0xE5534B, 0xF39A34, 0xF2C530, 0x5BAE4A, 0x4FA9DE, 0x8E5AA8, 0xF07AA0};

int Wrap(int picture) { return ((picture % kFacePictures) + kFacePictures) % kFacePictures; }

// The cream face every picture sits on.
Canvas FaceBase() {
  Canvas c(kFaceSize, kFaceSize);
  const Box face{3, 3, 125, 125};
  c.FillRoundRect(face, 20, Linear({0, 3}, Tint(pal::kCream, 0.3f), {0, 125}, pal::kCreamShade));
  c.RoundRectOutline(face.Inset(1.5f), 18.5f, 3, Solid(WithAlpha(pal::kFaceBorder, 0.9f)));
  c.RoundRectOutline(face.Inset(5), 15, 1.5f, Solid(WithAlpha(pal::kWhite, 0.6f)));
  return c;
}

std::vector<Vec2> HeartPoints(Vec2 c, float r) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 48; ++i) {
    const float t = 6.2831853f * i / 48;
    const float x = 16 * std::pow(std::sin(t), 3.0f);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    pts.push_back({c.x + x * r / 17, c.y - y * r / 17 - r * 0.1f});
  }
  return pts;
}

// The shape of fallback picture `shape` as a distance, around c with size r.
Sdf FallbackShape(int shape, Vec2 c, float r) {
  switch (shape) {
    case 0:
      return [=](Vec2 p) { return sdf::Circle(p, c, r); };
    case 1:
      return [=](Vec2 p) { return sdf::RoundRect(p, BoxAt(c, {1.7f * r, 1.7f * r}), r * 0.25f); };
    case 2: {
      auto pts = StarPoints(c + Vec2{0, r * 0.15f}, r * 1.15f, r * 1.15f, 3);
      return [pts](Vec2 p) { return sdf::Polygon(p, pts) - 4; };
    }
    case 3: {
      auto pts = StarPoints(c, r * 1.1f, r * 1.1f, 4);
      return [pts](Vec2 p) { return sdf::Polygon(p, pts) - 3; };
    }
    case 4: {
      auto pts = StarPoints(c, r * 1.1f, r * 0.5f, 5);
      return [pts](Vec2 p) { return sdf::Polygon(p, pts) - 2; };
    }
    case 5: {
      auto pts = StarPoints(c, r, r, 6, 0.5235988f);
      return [pts](Vec2 p) { return sdf::Polygon(p, pts) - 2; };
    }
    case 6: {
      auto pts = HeartPoints(c, r);
      return [pts](Vec2 p) { return sdf::Polygon(p, pts); };
    }
    default:
      return [=](Vec2 p) {
        float d = sdf::Circle(p, c, r * 0.35f);
        for (int k = 0; k < 4; ++k) {
          const float a = 1.5707963f * k;
          d = std::min(d, sdf::Circle(p, c + Vec2{std::cos(a), std::sin(a)} * (r * 0.55f), r * 0.45f));
        }
        return d;
      };
  }
}

// The tangerine's emoji is a round orange fruit with a leaf, like the apple's, and
// in greyscale the two merge: pale pores over its peel set it apart in shape and tone.
void PeelPores(Canvas& c, const rt::Image& fruit) {
  const Vec2 body{60, 72};
  auto inside = [&fruit, body](Vec2 p) {
    const float a = AlphaAt(fruit, static_cast<int>(p.x), static_cast<int>(p.y)) / 255.0f;
    return std::max(0.5f - a, sdf::Circle(p, body, 40));
  };
  const Box area = BoxAt(body, {84, 84});
  c.Fill(
      [inside](Vec2 p) {
        // A staggered grid, each pore nudged and sized by its cell, so the peel looks grown, not printed.
        constexpr float kStep = 6.5f;
        const int row = static_cast<int>(std::floor(p.y / kStep));
        const float x = p.x + (row % 2 ? kStep / 2 : 0.0f);
        const int col = static_cast<int>(std::floor(x / kStep));
        const uint32_t h = (static_cast<uint32_t>(row) * 73856093u) ^ (static_cast<uint32_t>(col) * 19349663u);
        const float jx = ((h & 255) / 255.0f - 0.5f) * 2.4f, jy = (((h >> 8) & 255) / 255.0f - 0.5f) * 2.4f;
        const float r = 0.9f + ((h >> 16) & 255) / 255.0f * 0.7f;
        const Vec2 cell{(col + 0.5f) * kStep + jx, (row + 0.5f) * kStep + jy};
        return std::max(glm::length(Vec2{x, p.y} - cell) - r, inside(p));
      },
      area, Solid(WithAlpha(Rgb(0xFFF1C8), 0.8f)));
}

void Mirror(rt::Image& img) {
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width / 2; ++x)
      for (int ch = 0; ch < 4; ++ch)
        std::swap(img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + ch],
                  img.rgba[(static_cast<size_t>(y) * img.width + img.width - 1 - x) * 4 + ch]);
}

}  // namespace

FaceFruit FaceFruitOf(int picture) { return kFruits[Wrap(picture)]; }

rt::Image FallbackFace(int picture) {
  const int i = Wrap(picture);
  Canvas c = FaceBase();
  const int shape = i % 8;
  const Color color = Rgb(kFallbackColors[(i % 8 + i / 8) % 7]);
  const Vec2 mid{64, 62};
  const Sdf d = FallbackShape(shape, mid, 40);
  const Box b = BoxAt(mid, {100, 100});
  c.Shadow(d, b, WithAlpha(pal::kSoilDark, 0.35f), 4, {2, 4});
  c.Fill(d, b, Radial(mid - Vec2{14, 16}, 62, Tint(color, 0.35f), Tint(color, -0.15f)));
  // A pattern per row of eight, so every picture differs in greyscale by shape and pattern alone.
  const Color ink = WithAlpha(Tint(color, -0.5f), 0.75f), light = WithAlpha(pal::kWhite, 0.8f);
  switch (i / 8) {
    case 1:  // stripes
      c.Fill([&d](Vec2 p) { return std::max(d(p) + 2, std::fabs(std::fmod(p.x + p.y + 400, 16.0f) - 8) - 3.5f); }, b,
             Solid(ink));
      break;
    case 2:  // dots
      c.Fill([&d](Vec2 p) {
        const Vec2 q{std::fmod(p.x + 400, 15.0f) - 7.5f, std::fmod(p.y + 400, 15.0f) - 7.5f};
        return std::max(d(p) + 2, glm::length(q) - 3.2f);
      }, b, Solid(light));
      break;
    case 3:  // dark lower half
      c.Fill([&d, mid](Vec2 p) { return std::max(d(p) + 2, mid.y - p.y); }, b, Solid(ink));
      break;
    case 4:  // white ring inside
      c.Fill([&d](Vec2 p) { return std::max(d(p) + 2, -(d(p) + 9)); }, b, Solid(light));
      break;
    default:
      break;
  }
  c.Fill([&d](Vec2 p) { return std::fabs(d(p) + 1.5f) - 1.5f; }, b, Solid(WithAlpha(Tint(color, -0.45f), 0.8f)));
  const char letter = i < 26 ? static_cast<char>('A' + i) : static_cast<char>('1' + (i - 26) % 9);
  TextLook look;
  look.fill = pal::kWhite;
  look.outline = WithAlpha(pal::kInk, 0.95f);
  look.outlineWidth = 3.5f;
  DrawStrokeText(c, std::string(1, letter), mid + Vec2{0, 2}, 34, 80, look);
  return c.ToImage();
}

rt::Image FruitFace(int picture, rt::TextRasterizer* text) {
  const FaceFruit f = FaceFruitOf(picture);
  if (!text || !text->HasGlyph(rt::FontKind::Emoji, f.codepoint)) return FallbackFace(picture);
  rt::Image glyph = text->Render(f.utf8, rt::FontKind::Emoji, 128, {1, 1, 1, 1});
  if (glyph.empty()) return FallbackFace(picture);
  if (f.mirrored) Mirror(glyph);
  Canvas c = FaceBase();
  // Fit the glyph into the face, keeping its own proportions (136 x 128 in the colour font).
  const float room = 114;  // the glyph has its own margin; this fills the face at tile size
  const float k = room / std::max(glyph.width, glyph.height);
  const Vec2 size{glyph.width * k, glyph.height * k};
  const Box dst = BoxAt({64, 63}, size);
  c.BlitShadow(glyph, dst.Moved({1.5f, 3.5f}), WithAlpha(pal::kSoilDark, 0.35f), 3);
  // A dark sticker outline: pale fruit (pear, banana, garlic, melon) would otherwise melt into the cream
  // face in grey, and the outline gives every kind its silhouette.
  std::vector<Vec2> ring;
  const float w = 3.5f;
  for (int k = 0; k < 16; ++k) ring.push_back(Vec2{std::cos(k * 0.3926991f), std::sin(k * 0.3926991f)} * w);
  c.BlitTinted(glyph, dst, WithAlpha(Rgb(0x3A2414), 0.95f), ring);
  c.Blit(glyph, dst);
  if (f.codepoint == 0x1F34A) {
    Canvas alone(kFaceSize, kFaceSize);
    alone.Blit(glyph, dst);
    PeelPores(c, alone.ToImage());
  }
  return c.ToImage();
}

TileColors TileBody() {
  return {ToVec4(pal::kCream), ToVec4(pal::kHoney), ToVec4(pal::kHoneyDark), ToVec4(WithAlpha(pal::kSoilDeep, 0.35f))};
}

}  // namespace art
