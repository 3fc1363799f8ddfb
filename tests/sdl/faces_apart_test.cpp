// The dealt faces with the installed emoji font: every two differ plainly in grey and to a deuteranope.
#include <gtest/gtest.h>

#include <vector>

#include "content/art/art.h"
#include "content/art/art_measure.h"
#include "platform/sdl/fonts.h"

namespace {

TEST(DealtFaces, EveryTwoStayApartInGreyAndWithoutGreenCones) {
  sdlfe::Fonts fonts;
  std::vector<rt::Image> faces, deuteran;
  for (int i = 0; i < art::kShownFaces; ++i) {
    if (!fonts.HasGlyph(rt::FontKind::Emoji, art::FaceFruitOf(i).codepoint)) GTEST_SKIP() << "no colour emoji font";
    faces.push_back(art::FruitFace(i, &fonts));
    deuteran.push_back(art::Deuteranope(faces.back()));
  }
  // With the cream face and plain glyphs the closest pairs were 0.037 apart in grey (pear, garlic)
  // and 0.054 to a deuteranope (pear, banana).
  const art::PicturePair grey = art::ClosestPairs(faces, art::GreyDistance, 1).at(0);
  EXPECT_GT(grey.distance, 0.09f) << art::FaceFruitOf(grey.a).name << " and " << art::FaceFruitOf(grey.b).name;
  const art::PicturePair seen = art::ClosestPairs(deuteran, art::ColourDistance, 1).at(0);
  EXPECT_GT(seen.distance, 0.09f) << art::FaceFruitOf(seen.a).name << " and " << art::FaceFruitOf(seen.b).name;
}

}  // namespace
