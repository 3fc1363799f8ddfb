// Tile faces: the emoji when the font has it, the drawn set when not, all told apart in greyscale.
#include <gtest/gtest.h>

#include <set>

#include "content/art/art.h"
#include "content/art/art_measure.h"
#include "fake_text.h"

namespace art {
namespace {

// Decodes the first UTF-8 character. The lead byte gives the length n, and the mask keeps its
// payload bits; each later byte adds six more. F0 9F 8D 8E has n = 4 and a mask of 7, and gives
// 0x1F34E. The input must be well formed, as continuation bytes are not checked.
char32_t FirstCodepoint(const std::string& s) {
  const unsigned char c = s[0];
  if (c < 0x80) return c;
  const int n = (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
  char32_t cp = c & (0x3F >> (n - 1));
  for (int k = 1; k < n; ++k) cp = (cp << 6) | (s[k] & 0x3F);
  return cp;
}

// Compares the first codepoint of the text, so anything that follows it, such as a variation
// selector, goes unchecked.
TEST(FaceFruits, TextAndCodepointAgreeForEveryPicture) {
  for (int i = 0; i < kFacePictures; ++i) EXPECT_EQ(FirstCodepoint(FaceFruitOf(i).utf8), FaceFruitOf(i).codepoint) << i;
}

TEST(FaceFruits, ShownFruitsAreDistinctAndAvoidLookAlikesAndTheObstacle) {
  // Of each look-alike pair one is shown; the mushroom stands for the obstacle only; the
  // jack-o'-lantern and the sunflower do not grow in a kitchen garden.
  const std::set<char32_t> banned = {0x1F344, 0x1F34F, 0x1F345, 0x1F348, 0x1F9C4, 0x1F383, 0x1F33B};
  std::set<char32_t> seen;
  for (int i = 0; i < kShownFaces; ++i) {
    const char32_t cp = FaceFruitOf(i).codepoint;
    EXPECT_FALSE(banned.count(cp)) << i << " " << FaceFruitOf(i).name;
    // insert reports false for a codepoint that is already in the set, which is how a repeated
    // fruit is found.
    EXPECT_TRUE(seen.insert(cp).second) << i << " " << FaceFruitOf(i).name;
  }
  // The pairs' other halves are the ones kept.
  for (char32_t kept : {0x1F350, 0x1F34E, 0x1F34A, 0x1F330, 0x1F95C, 0x1F9C5}) EXPECT_TRUE(seen.count(kept)) << static_cast<uint32_t>(kept);
}

TEST(FruitFace, EveryPictureIsAFullFaceWithOrWithoutFonts) {
  testing_art::BlockText fonts;
  // Both casts are needed: the elements of a braced list in a range for must share one type.
  for (rt::TextRasterizer* text : {static_cast<rt::TextRasterizer*>(nullptr), static_cast<rt::TextRasterizer*>(&fonts)})
    for (int i = 0; i < kFacePictures; ++i) {
      const rt::Image img = FruitFace(i, text);
      ASSERT_EQ(img.width, kFaceSize) << i;
      ASSERT_EQ(img.height, kFaceSize) << i;
      EXPECT_GT(OpaqueShare(img), 0.85f) << i;
    }
}

TEST(FruitFace, UsesTheGlyphWhenTheFontHasIt) {
  testing_art::BlockText fonts;
  const rt::Image img = FruitFace(3, &fonts);
  // The fake font paints its emoji blocks magenta, so 255, 0, 255 at this pixel shows that the
  // glyph was used and not the drawn fallback.
  const uint8_t* mid = &img.rgba[(64 * kFaceSize + 64) * 4];
  EXPECT_EQ(mid[0], 255);
  EXPECT_EQ(mid[1], 0);
  EXPECT_EQ(mid[2], 255);
}

TEST(FruitFace, DrawsTheFallbackWhenTheGlyphOrItsPictureIsMissing) {
  testing_art::BlockText missing;
  const char32_t absent = FaceFruitOf(5).codepoint;
  missing.has = [absent](rt::FontKind, char32_t cp) { return cp != absent; };
  EXPECT_EQ(FruitFace(5, &missing).rgba, FallbackFace(5).rgba);
  // The same rasterizer still has this glyph, so one missing emoji must not switch the whole set
  // to the fallback.
  EXPECT_NE(FruitFace(6, &missing).rgba, FallbackFace(6).rgba);

  testing_art::BlockText blank;
  // The font claims the glyph but renders an empty image, so the result has to be checked as well
  // as HasGlyph.
  blank.emptyRenders = true;
  EXPECT_EQ(FruitFace(7, &blank).rgba, FallbackFace(7).rgba);
  EXPECT_EQ(FruitFace(7, nullptr).rgba, FallbackFace(7).rgba);
}

TEST(FruitFace, TheTangerinesPeelSetsItApartFromTheAppleInGreyscale) {
  // The fake font draws the same block for every emoji, so only the peel's own marks can tell them apart.
  testing_art::BlockText fonts;
  const rt::Image apple = Greyscale(FruitFace(0, &fonts)), tangerine = Greyscale(FruitFace(2, &fonts));
  EXPECT_GT(GreyDistance(apple, tangerine), 0.01f);
}

TEST(FallbackFace, TheShownFacesDifferInGreyscale) {
  std::vector<rt::Image> faces;
  // Converted once up front, as each face takes part in many of the pairs below.
  for (int i = 0; i < kShownFaces; ++i) faces.push_back(Greyscale(FallbackFace(i)));
  for (int a = 0; a < kShownFaces; ++a)
    for (int b = a + 1; b < kShownFaces; ++b)
      EXPECT_GT(GreyDistance(faces[a], faces[b]), 0.012f) << "fallback faces " << a << " and " << b;
}

TEST(GreyDistance, IsZeroForTheSamePictureAndGrowsWithDifference) {
  const rt::Image a = FallbackFace(0);
  EXPECT_EQ(GreyDistance(a, a), 0.0f);
  EXPECT_GT(GreyDistance(a, FallbackFace(1)), 0.0f);
  rt::Image black = a, white = a;
  for (size_t i = 0; i < a.rgba.size(); i += 4) {
    black.rgba[i] = black.rgba[i + 1] = black.rgba[i + 2] = 0;
    white.rgba[i] = white.rgba[i + 1] = white.rgba[i + 2] = 255;
    // Alpha is made full everywhere, so that transparent corners do not pull the distance below
    // its maximum of 1.
    black.rgba[i + 3] = white.rgba[i + 3] = 255;
  }
  EXPECT_NEAR(GreyDistance(black, white), 1.0f, 1e-3f);
}

rt::Image Flat(uint8_t r, uint8_t g, uint8_t b) {
  rt::Image img;
  img.width = img.height = 32;  // the measures compare 32 x 32 thumbnails
  for (int i = 0; i < 32 * 32; ++i) img.rgba.insert(img.rgba.end(), {r, g, b, 255});
  return img;
}

TEST(Deuteranope, RedAndGreenDrawTogetherWhileGreysAndBluesStay) {
  const rt::Image red = Flat(200, 60, 40), green = Flat(90, 150, 40);
  // Under simulated red-green blindness the two must lose more than half of their ordinary
  // distance.
  EXPECT_LT(DeuteranDistance(red, green), 0.5f * ColourDistance(red, green));
  const rt::Image grey = Flat(128, 128, 128);
  EXPECT_LT(ColourDistance(Deuteranope(grey), grey), 0.01f);
  EXPECT_GT(DeuteranDistance(Flat(40, 60, 200), Flat(200, 180, 40)), 0.3f) << "blue and yellow stay apart";
  EXPECT_NEAR(ColourDistance(Flat(0, 0, 0), Flat(255, 255, 255)), 1.0f, 1e-3f);
}

TEST(ClosestPairs, FindsTheNearestTwoFirst) {
  // The two darkest greys, 0 and 20, are the nearest pair, so indices 0 and 2 come first, the
  // smaller index in a.
  const std::vector<rt::Image> pictures = {Flat(0, 0, 0), Flat(250, 250, 250), Flat(20, 20, 20), Flat(120, 0, 0)};
  const std::vector<PicturePair> pairs = ClosestPairs(pictures, ColourDistance, 2);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].a, 0);
  EXPECT_EQ(pairs[0].b, 2);
  EXPECT_LE(pairs[0].distance, pairs[1].distance);
  // Four pictures make 4 * 3 / 2 = 6 pairs, and asking for more than exist gives just those.
  EXPECT_EQ(ClosestPairs(pictures, ColourDistance, 99).size(), 6u);
}

}  // namespace
}  // namespace art
