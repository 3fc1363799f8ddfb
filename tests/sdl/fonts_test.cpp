// Text rasterizing with the installed fonts: glyph checks, emoji scaling, fallbacks.
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include "engine/core/log.h"
#include "platform/sdl/builtin_font.h"
#include "platform/sdl/fonts.h"

namespace {
using rt::FontKind;

// Fraction of pixels that are clearly coloured (not grey), and any ink at all.
struct Ink {
  int opaque = 0, colourful = 0;
};
Ink Measure(const rt::Image& img) {
  Ink k;
  for (size_t i = 0; i < img.rgba.size(); i += 4) {
    if (img.rgba[i + 3] < 128) continue;
    ++k.opaque;
    const int r = img.rgba[i], g = img.rgba[i + 1], b = img.rgba[i + 2];
    if (std::max({r, g, b}) - std::min({r, g, b}) > 60) ++k.colourful;
  }
  return k;
}

TEST(Fonts, GlyphChecksPerKind) {
  sdlfe::Fonts f;
  struct Case {
    FontKind font;
    char32_t cp;
    bool has;
  } cases[] = {
      {FontKind::Latin, U'A', true},     {FontKind::Latin, U'\U0001F34E', false},
      {FontKind::CJK, U'\u82F9', true},  {FontKind::Emoji, U'\U0001F34E', true},
      {FontKind::Emoji, U'\U0001FAE9', false},  // newer than the installed font
  };
  for (const Case& c : cases) EXPECT_EQ(f.HasGlyph(c.font, c.cp), c.has) << static_cast<uint32_t>(c.cp);
}

TEST(Fonts, RendersAtTheAskedHeight) {
  sdlfe::Fonts f;
  struct Case {
    FontKind font;
    const char* text;
    int px;
    bool colour;
  } cases[] = {
      {FontKind::Latin, "Hard 03:45", 40, false},
      {FontKind::CJK, "\xE8\x8B\xB9\xE6\x9E\x9C", 64, false},  // two CJK characters
      {FontKind::Emoji, "\xF0\x9F\x8D\x8E", 64, true},          // red apple, shrunk from the bitmap size
      {FontKind::Emoji, "\xF0\x9F\x8D\x8E", 200, true},
  };
  for (const Case& c : cases) {
    const rt::Image img = f.Render(c.text, c.font, c.px, {0.2f, 0.2f, 0.2f, 1});
    ASSERT_FALSE(img.empty()) << c.text;
    EXPECT_GE(img.height, c.px * 9 / 10) << c.text;
    EXPECT_LE(img.height, c.px * 13 / 10) << c.text;
    const Ink ink = Measure(img);
    EXPECT_GT(ink.opaque, img.width * img.height / 20) << c.text;
    EXPECT_EQ(ink.colourful > ink.opaque / 4, c.colour) << c.text;
  }
}

TEST(Fonts, MissingGlyphGivesAnEmptyPicture) {
  sdlfe::Fonts f;
  EXPECT_TRUE(f.Render("A\xF0\x9F\x8D\x8E", FontKind::Latin, 32, {1, 1, 1, 1}).empty());
  EXPECT_TRUE(f.Render("", FontKind::Latin, 32, {1, 1, 1, 1}).empty());
  EXPECT_TRUE(f.Render("A", FontKind::Latin, 0, {1, 1, 1, 1}).empty());
}

TEST(Fonts, MissingFamilyLogsOnceAndFallsBack) {
  core::LogCapture log;
  sdlfe::FontFamilies fam;
  fam.cjk = "No Such Font Family";
  sdlfe::Fonts f(fam);
  int lines = 0;
  for (const auto& l : log.lines()) lines += l.find("Font not found for CJK text") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_FALSE(f.HasOwnFont(FontKind::CJK));
  // The Latin font stands in: Latin letters still draw, CJK ones are reported missing.
  EXPECT_FALSE(f.Render("abc", FontKind::CJK, 32, {1, 1, 1, 1}).empty());
  EXPECT_FALSE(f.HasGlyph(FontKind::CJK, U'\u82F9'));
}

TEST(Fonts, OutlineSurroundsTheFill) {
  sdlfe::Fonts f;
  sdlfe::TextStyle plain;
  plain.pixelHeight = 48;
  sdlfe::TextStyle outlined = plain;
  outlined.outline = {0, 0, 0, 1};
  const rt::Image a = f.RenderStyled("O", plain), b = f.RenderStyled("O", outlined);
  EXPECT_GT(b.width, a.width);
  EXPECT_GT(Measure(b).opaque, Measure(a).opaque);
}

TEST(Fonts, SmallOutlinedLabelsKeepATwoPixelEdge) {
  // A one-pixel edge leaves small cream words on a gold button with nothing to stand out on.
  sdlfe::Fonts f;
  const bool cjk = f.HasGlyph(FontKind::CJK, 0x5173);
  for (const FontKind font : {FontKind::Latin, FontKind::CJK})
    for (const int px : {14, 17, 24}) {
      if (font == FontKind::CJK && !cjk) continue;
      sdlfe::TextStyle plain;
      plain.font = font;
      plain.pixelHeight = px;
      plain.bold = true;
      sdlfe::TextStyle outlined = plain;
      outlined.outline = {0, 0, 0, 1};
      const char* text = font == FontKind::CJK ? "\u5173" : "Ab";
      const rt::Image a = f.RenderStyled(text, plain), b = f.RenderStyled(text, outlined);
      EXPECT_GE(b.width - a.width, 4) << px;
      EXPECT_GE(b.height - a.height, 4) << px;
    }
}

TEST(Fonts, BoldChineseIsHeavierThanPlain) {
  // The CJK family has no bold face of its own; bold must still thicken the strokes.
  sdlfe::Fonts f;
  if (!f.HasGlyph(FontKind::CJK, 0x4E3B)) GTEST_SKIP() << "no CJK font";
  sdlfe::TextStyle plain;
  plain.font = FontKind::CJK;
  plain.pixelHeight = 48;
  sdlfe::TextStyle bold = plain;
  bold.bold = true;
  EXPECT_GT(Measure(f.RenderStyled("主页", bold)).opaque, Measure(f.RenderStyled("主页", plain)).opaque * 1.1);
}

// A machine with no fonts installed: fontconfig knows no font at all.
struct NoFonts : ::testing::Test {
  void SetUp() override {
    FcInit();
    saved = FcConfigReference(nullptr);
    FcConfigSetCurrent(FcConfigCreate());
  }
  void TearDown() override {
    FcConfigSetCurrent(saved);
    FcConfigDestroy(saved);
  }
  FcConfig* saved = nullptr;
};

TEST_F(NoFonts, TheHudStillReads) {
  const struct {
    const char* what;
    std::string latinFile;
    const char* logged;
  } cases[] = {
      {"the Latin font by path", sdlfe::FontFamilies{}.latinFile, "DejaVuSans.ttf"},
      {"the built-in face", "/nonexistent/font.ttf", "the built-in face"},
  };
  for (const auto& c : cases) {
    core::LogCapture log;
    sdlfe::FontFamilies fam;
    fam.latinFile = c.latinFile;
    sdlfe::Fonts f(fam);
    EXPECT_TRUE(log.ContainsPrefix(std::string("Font not found for Latin text: DejaVu Sans; using "))) << c.what;
    EXPECT_NE(log.lines().empty() ? std::string::npos : log.lines()[0].find(c.logged), std::string::npos) << c.what;
    for (const char* text : {"Best 01:05", "00:42", "x3", "TIME"}) {
      sdlfe::TextStyle s;
      s.pixelHeight = 36;
      s.outline = {0, 0, 0, 1};
      const rt::Image img = f.RenderStyled(text, s);
      ASSERT_FALSE(img.empty()) << c.what << ": " << text;
      EXPECT_GE(img.height, 30) << c.what << ": " << text;
      EXPECT_LE(img.height, 50) << c.what << ": " << text;
      EXPECT_GT(Measure(img).opaque, img.width * img.height / 20) << c.what << ": " << text;
    }
  }
}

TEST(BuiltinFace, DigitsAndLettersDrawAsThemselvesAndDiffer) {
  for (char32_t c : std::u32string(U"0123456789:ABCZabcz.-/"))
    EXPECT_TRUE(sdlfe::BuiltinHasGlyph(c)) << static_cast<uint32_t>(c);
  EXPECT_FALSE(sdlfe::BuiltinHasGlyph(U'\u82F9'));
  sdlfe::TextStyle s;
  s.pixelHeight = 18;
  // Every digit has its own picture, so a clock reads.
  std::vector<std::vector<uint8_t>> seen;
  for (char32_t d = '0'; d <= '9'; ++d) {
    const rt::Image img = sdlfe::DrawBuiltinText(std::u32string(1, d), s);
    ASSERT_EQ(img.height, 18);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), img.rgba), 0) << static_cast<char>(d);
    seen.push_back(img.rgba);
  }
  const rt::Image two = sdlfe::DrawBuiltinText(U"AB\nC", s);
  EXPECT_EQ(two.height, 36) << "two lines";
  EXPECT_TRUE(sdlfe::DrawBuiltinText(U"", s).empty());
}

TEST(ScaleImage, TransparentNeighboursDoNotDarkenEdges) {
  rt::Image src{2, 2, {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
  const rt::Image out = sdlfe::ScaleImage(src, 1, 1);
  ASSERT_EQ(out.rgba.size(), 4u);
  EXPECT_EQ(out.rgba[0], 255);
  EXPECT_EQ(out.rgba[1], 0);
  EXPECT_NEAR(out.rgba[3], 64, 1);
}

}  // namespace
