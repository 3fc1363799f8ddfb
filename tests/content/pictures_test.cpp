// Every other picture: the size it is made for, something drawn, and the parts that must stay clear.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/art/art.h"
#include "content/art/art_catalogue.h"
#include "content/art/art_measure.h"
#include "fake_text.h"

namespace art {
namespace {

// What a picture of the catalogue must be: its size and the share of pixels drawn.
struct PictureCase {
  const char* name;
  int width, height;
  float minOpaque;
};

// Pixel size of a layout length in the pictures drawn sharper for large screens.
constexpr int Sharp(int n) { return static_cast<int>(n * kSharp); }

const NamedPicture* Find(const std::vector<NamedPicture>& all, const std::string& name) {
  for (const NamedPicture& p : all)
    if (p.name == name) return &p;
  return nullptr;
}

class Pictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Pictures, HaveTheirSizeAndContentWithAndWithoutFonts) {
  const PictureCase& c = GetParam();
  testing_art::BlockText fonts;
  for (rt::TextRasterizer* text : {static_cast<rt::TextRasterizer*>(nullptr), static_cast<rt::TextRasterizer*>(&fonts)}) {
    const std::vector<NamedPicture> all = Catalogue(text);
    const NamedPicture* p = Find(all, c.name);
    ASSERT_NE(p, nullptr) << c.name << " is not in the catalogue";
    const rt::Image img = p->make();
    EXPECT_EQ(img.width, c.width);
    EXPECT_EQ(img.height, c.height);
    EXPECT_GE(OpaqueShare(img), c.minOpaque) << (text ? "fonts" : "no fonts");
  }
}

INSTANTIATE_TEST_SUITE_P(Art, Pictures,
                         ::testing::Values(
        PictureCase{"ground_frame", 128, 128, 0.9f},
        PictureCase{"grass_patch", 128, 128, 0.9f},
        PictureCase{"mushroom", 128, 128, 0.3f},
        PictureCase{"sel_arrow", 128, 128, 0.1f},
        PictureCase{"hint_arrow", 128, 128, 0.25f},
        PictureCase{"mound_2", 64, 64, 0.3f},
        PictureCase{"select_burst", 64, 64, 0.1f},
        PictureCase{"dust", 64, 64, 0.05f},
        PictureCase{"mole_look_left", Sharp(256), Sharp(256), 0.3f},
        PictureCase{"mole_hole_back", Sharp(256), Sharp(128), 0.3f},
        PictureCase{"mole_hole_front", Sharp(256), Sharp(128), 0.1f},
        PictureCase{"mole_scene_blink", Sharp(256), Sharp(256), 0.3f},
        PictureCase{"play_background", 540, 960, 1.0f},
        PictureCase{"style_1", 256, 256, 0.9f},
        PictureCase{"button_wide_play_hard", 384, 128, 0.8f},
        PictureCase{"top_bar", 1024, 160, 0.8f},
        PictureCase{"panel_cleared_en", 640, 720, 0.7f},
        PictureCase{"panel_game_over_zh", 640, 720, 0.7f},
        PictureCase{"logo_zh", Sharp(512), Sharp(256), 0.85f},
        PictureCase{"title_en", Sharp(1024), Sharp(320), 0.15f},
        PictureCase{"help_zh", Sharp(768), Sharp(1024), 0.95f},
        PictureCase{"text_game_over_en", 512, 128, 0.1f},
        PictureCase{"text_new_record_zh", 512, 128, 0.1f},
        PictureCase{"ad_banner_1", 640, 100, 1.0f},
        PictureCase{"ad_full_2", 576, 1024, 1.0f},
        PictureCase{"close_button", Sharp(128), Sharp(128), 0.4f},
        PictureCase{"bonus_card_5", 256, 384, 0.85f},
        PictureCase{"bonus_card_back", 256, 384, 0.85f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Catalogue, NamesEachPictureOnce) {
  std::set<std::string> names;
  for (const NamedPicture& p : Catalogue(nullptr)) EXPECT_TRUE(names.insert(p.name).second) << p.name << " twice";
  EXPECT_GT(names.size(), 100u);
}

TEST(SelArrow, LeavesTheFruitUnderItVisible) {
  const rt::Image img = SelArrow();
  EXPECT_EQ(AlphaAt(img, 64, 64), 0);
  EXPECT_EQ(AlphaAt(img, 40, 80), 0);
}

TEST(MoleScene, TheMoleRisesOutOfTheHole) {
  // Above the hole there is only sky at rise 0, and the mole's head at rise 1.
  EXPECT_EQ(AlphaAt(MoleScene(MolePose::Front, 0), Sharp(128), Sharp(100)), 0);
  EXPECT_EQ(AlphaAt(MoleScene(MolePose::Front, 1), Sharp(128), Sharp(100)), 255);
  // Nothing of the body hangs below the rim.
  EXPECT_EQ(AlphaAt(MoleScene(MolePose::Front, 1), Sharp(128), Sharp(252)), 0);
}

TEST(MoleBody, PosesDiffer) {
  const MolePose poses[] = {MolePose::Front, MolePose::LookLeft, MolePose::LookRight, MolePose::Blink};
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b) EXPECT_NE(MoleBody(poses[a]).rgba, MoleBody(poses[b]).rgba) << a << " " << b;
}

// Mean x of the opaque pixels in the picture's top half: where the head is.
float HeadX(const rt::Image& img) {
  double sum = 0, n = 0;
  for (int y = 0; y < img.height / 2; ++y)
    for (int x = 0; x < img.width; ++x)
      if (AlphaAt(img, x, y) > 128) sum += x, n += 1;
  return n > 0 ? static_cast<float>(sum / n / img.width) : 0.5f;
}

TEST(MoleBody, LooksAroundWithItsWholeHead) {
  // Shifting the face alone does not read at phone size: the head itself goes to the side it looks.
  const float front = HeadX(MoleBody(MolePose::Front));
  EXPECT_NEAR(front, 0.5f, 0.02f);
  EXPECT_LT(HeadX(MoleBody(MolePose::LookLeft)), front - 0.04f);
  EXPECT_GT(HeadX(MoleBody(MolePose::LookRight)), front + 0.04f);
}

TEST(Button, EveryKindHasItsOwnLook) {
  std::vector<rt::Image> all;
  for (int k = 0; k < kButtonKinds; ++k) all.push_back(Button(static_cast<ButtonKind>(k), 96, 96));
  for (int a = 0; a < kButtonKinds; ++a)
    for (int b = a + 1; b < kButtonKinds; ++b)
      EXPECT_GT(GreyDistance(all[a], all[b]), 0.005f)
          << ButtonName(static_cast<ButtonKind>(a)) << " / " << ButtonName(static_cast<ButtonKind>(b));
}

TEST(Button, LabelsSitOnTheMiddleUnlessThatWouldCoverTheIcon) {
  testing_art::BlockText fonts;
  const int w = 640, h = 150;
  const float room = ButtonIconRoom(h);
  // White label pixels on the middle row, right of the icon's room.
  auto span = [&](const std::string& label) {
    const rt::Image img = Button(ButtonKind::PlayEasy, w, h, &fonts, label);
    int x0 = w, x1 = -1;
    for (int x = static_cast<int>(room); x < w; ++x) {
      const uint8_t* p = &img.rgba[(static_cast<size_t>(h / 2 - 4) * w + x) * 4];
      if (p[0] == 255 && p[1] == 255 && p[2] == 255) x0 = std::min(x0, x), x1 = std::max(x1, x);
    }
    return std::make_pair(x0, x1);
  };
  const auto [s0, s1] = span("Ab");
  ASSERT_GE(s1, 0);
  EXPECT_NEAR((s0 + s1) / 2.0, w / 2.0, 3);
  const auto [l0, l1] = span("Winnable deals: off");
  ASSERT_GE(l1, 0);
  EXPECT_GE(l0, room - 1);
  EXPECT_LE(l0, room + 3);
  EXPECT_LT(l1, w - 2);
}

TEST(Title, ChineseWithoutACjkFontDrawsTheLatinName) {
  // No tofu boxes: a missing CJK font gives the English words, drawn.
  testing_art::BlockText latinOnly;
  latinOnly.has = [](rt::FontKind k, char32_t) { return k == rt::FontKind::Latin; };
  EXPECT_EQ(Title(true, &latinOnly).rgba, Title(false, &latinOnly).rgba);
  EXPECT_EQ(Title(true, nullptr).rgba, Title(false, nullptr).rgba);
  testing_art::BlockText all;
  EXPECT_NE(Title(true, &all).rgba, Title(false, &all).rgba);
}

TEST(BonusCard, ValuesFollowTheCardNames) {
  const int expected[kBonusKinds] = {1, 2, 3, 4, 10, 20};
  for (int k = 0; k < kBonusKinds; ++k) EXPECT_EQ(BonusValue(k), expected[k]);
}

TEST(AdCreative, EachPromotionIsItsOwnPicture) {
  for (const AdFormat f : {AdFormat::Banner, AdFormat::FullScreen})
    for (int a = 0; a < kAdCreatives; ++a)
      for (int b = a + 1; b < kAdCreatives; ++b) EXPECT_NE(AdCreative(f, a, nullptr).rgba, AdCreative(f, b, nullptr).rgba);
}

}  // namespace
}  // namespace art
