// Centred labels keep clear of a button's icon: short words sit on the middle, long ones move right.
#include <gtest/gtest.h>

#include "engine/runtime/camera.h"
#include "tests/sdl/scene_fixture.h"

namespace {

// Left and right ends of the white ink on row band [y0, y1).
struct RowInk {
  int x0 = 1 << 30, x1 = -1;
};
RowInk WhiteInk(const rt::Image& img, int y0, int y1) {
  RowInk k;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < img.width; ++x) {
      const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
      if (p[0] > 200 && p[1] > 200 && p[2] > 200) k.x0 = std::min(k.x0, x), k.x1 = std::max(k.x1, x);
    }
  return k;
}

TEST(LabelPlace, CentredWordsKeepClearOfTheLeft) {
  rt::Runtime rt;
  // Rows of 600 x 100 reference pixels from x = 240; at 540 x 960 a reference pixel is half a pixel.
  const struct {
    const char* text;
    float clearLeft;
  } rows[] = {{"II", 200}, {"WWWWWWWWW", 200}, {"WWWWWWWWW", 0}, {"WWW WWW WWW WWW", 200}};
  rt.RegisterScene("Labels", [&rows](rt::Runtime& r) {
    r.CreateObject("Main Camera")->AddComponent<rt::Camera>()->isMain = true;
    rt::Object* canvas = r.CreateObject("Canvas");
    canvas->AddComponent<rt::Canvas>()->referenceResolution = {1080, 1920};
    for (int i = 0; i < 4; ++i) {
      rt::Object* o = r.CreateObject("Label" + std::to_string(i), canvas);
      o->AddComponent<rt::RectTransform>()->Place({0, 0}, {240, 100 + 300.0f * i}, {600, 100}, {0, 0});
      auto* t = o->AddComponent<rt::UIText>();
      t->SetText(rows[i].text);
      t->fontSize = 60;
      t->clearLeft = rows[i].clearLeft;
    }
  });
  rt.LoadSceneNow("Labels");
  rt::Image img;
  std::string err;
  ASSERT_TRUE(sdltest::DrawThreeFrames(rt, 540, 960, &img, &err)) << err;
  auto row = [&](int i) { return WhiteInk(img, 50 + 150 * i, 100 + 150 * i); };
  const int left = 120, clear = 120 + 100, middle = 120 + 150;
  // Short words: on the middle of the whole rectangle.
  const RowInk shortWords = row(0);
  ASSERT_GE(shortWords.x1, 0);
  EXPECT_NEAR((shortWords.x0 + shortWords.x1) / 2.0, middle, 4);
  // Long words: slid right just past the kept room; without it they would start inside.
  const RowInk slid = row(1), unslid = row(2);
  ASSERT_GE(slid.x1, 0);
  EXPECT_GE(slid.x0, clear - 1);
  EXPECT_LE(slid.x0, clear + 3);
  EXPECT_LT(unslid.x0, clear - 10);
  EXPECT_GE(unslid.x0, left - 1);
  // Words too many for the room beside it break onto lines there, inside the rectangle.
  const RowInk wrapped = WhiteInk(img, 900 / 2 - 40, 900 / 2 + 90);
  ASSERT_GE(wrapped.x1, 0);
  EXPECT_GE(wrapped.x0, clear - 1);
  EXPECT_LE(wrapped.x1, left + 300);
}

}  // namespace
