// The title card's tilt and picture, and the theme preview's flip steps.
#include "screens/decor/style_animation.h"
#include "screens/decor/title_animation.h"
#include "decor_fixture.h"
#include "engine/runtime/render.h"

namespace decortest {
namespace {

class Title : public DecorFixture {
 protected:
  // A title at `startX` whose pause is over from the next frame.
  decor::TitleAnimation* Ready(float startX) {
    rt::Object* o = Make("Logo", {startX, 0, 0});
    rt.CreateObject("Card", o)->AddComponent<rt::SpriteRenderer>();
    auto* t = o->AddComponent<decor::TitleAnimation>();
    Frames(1);
    EXPECT_GE(t->DelayTime, 2.0f - kDt);
    EXPECT_LE(t->DelayTime, 3.0f);
    t->DelayTime = 0;
    return t;
  }
};

struct TiltCase {
  float startX;
  int frames;
  float endX;  // reading after `frames`
  bool ended;  // snapped and finished
};

class TitleTilt : public Title, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(TitleTilt, SnapsToItsEndAngleOrStopsWhereTheBudgetRanOut) {
  const TiltCase& c = GetParam();
  auto* t = Ready(c.startX);
  Frames(c.frames);
  EXPECT_NEAR(t->gameObject()->eulerAngles().x, c.endX, c.ended ? 1e-3 : 1.0);
  EXPECT_EQ(t->RotTime == -1.0f, c.ended);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, TitleTilt,
    ::testing::Values(TiltCase{10, 1, 20, true},    // at or below the end already: snapped in the first frame
                      TiltCase{355, 1, 20, true},   // wrapped past 0
                      TiltCase{60, 19, 20, true},   // 40 degrees at 150 per second, snapped on the next read
                      TiltCase{60, 10, 36.6f, false},
                      // 156 degrees away round the bottom: 1 s at 150 per second is not enough.
                      TiltCase{348, 120, 342, false}));

TEST_F(Title, TheLogoFollowsTheLanguageWhichItLeavesAlone) {
  for (const char* lang : {"English", "Chinese"}) {
    rt.State<game::Choice>().language = lang;
    log.Clear();
    auto* t = Ready(70);
    auto* card = t->gameObject()->FindChild("Card")->GetComponent<rt::SpriteRenderer>();
    EXPECT_EQ(card->sprite->path, std::string(lang) == "Chinese" ? "General/logo_zh" : "General/logo_en");
    EXPECT_EQ(rt.State<game::Choice>().language, lang);
    EXPECT_TRUE(log.Contains("...StyleAnimation ..."));
    rt.DestroyNow(t->gameObject());
  }
}

class Style : public DecorFixture {
 protected:
  // holder / { Preview (StyleAnimation) / { B0, "", Other }, Cardd / Card }
  decor::StyleAnimation* Ready(float startX) {
    rt::Object* holder = Make("Holder", {0, 0, 0});
    preview = Make("Preview", {startX, 0, 0}, holder);
    for (const char* n : {"B0", "", "Other"}) rt.CreateObject(n, preview)->AddComponent<rt::SpriteRenderer>();
    rt.CreateObject("Card", rt.CreateObject("Cardd", holder))->AddComponent<rt::SpriteRenderer>();
    auto* s = preview->AddComponent<decor::StyleAnimation>();
    Frames(1);
    s->DelayTime = 0;
    return s;
  }
  std::string SpriteOf(const std::string& path) const {
    auto* r = rt.Find("Holder/" + path)->GetComponent<rt::SpriteRenderer>();
    return r->sprite ? r->sprite->path : "(none)";
  }
  rt::Object* preview = nullptr;
};

TEST_F(Style, FlipsEdgeOnSwapsAndFlipsBack) {
  auto* s = Ready(20);
  EXPECT_EQ(SpriteOf("Preview/B0"), "General/MyStyle0");
  EXPECT_EQ(SpriteOf("Cardd/Card"), "General/MyStyle0");
  EXPECT_EQ(SpriteOf("Preview/Other"), "(none)");
  EXPECT_EQ(s->SelStyle, 0) << "the first check takes over the selection";
  Frames(1);
  EXPECT_EQ(s->StepCount, 201);
  Frames(24);  // 70 degrees at 200 per second, read before each turn
  EXPECT_EQ(s->StepCount, 202);
  EXPECT_LT(AngleTo(preview, {90, 0, 0}), 1e-2);
  Frames(2);
  EXPECT_EQ(s->StepCount, 204);
  Frames(46);  // 70 degrees back at 100 per second
  EXPECT_EQ(s->StepCount, 205);
  EXPECT_NEAR(preview->eulerAngles().x, 20, 1e-3);
  EXPECT_EQ(log.Count("   ..... Card"), 2);
}

TEST_F(Style, ThePreviewAlreadyPastEdgeOnSnapsToItInTheFirstFrame) {
  auto* s = Ready(300);
  Frames(2);
  EXPECT_EQ(s->StepCount, 202);
  EXPECT_LT(AngleTo(preview, {90, 0, 0}), 1e-2);
}

TEST_F(Style, TheTurnBackFromTwentyOrLessSnapsToTwenty) {
  auto* s = Ready(20);
  s->StepCount = 203;
  preview->SetEulerAngles({10, 0, 0});
  Frames(2);
  EXPECT_EQ(s->StepCount, 205);
  EXPECT_NEAR(preview->eulerAngles().x, 20, 1e-3);
}

TEST_F(Style, AThemeChangeWaitsForThePauseThenRestartsTheFlip) {
  auto* s = Ready(20);
  s->DelayTime = 1;
  rt.State<game::Choice>().SelStyle = 1;
  Frames(32);
  EXPECT_EQ(s->SelStyle, 0) << "not during the pause";
  Frames(40);
  EXPECT_EQ(s->SelStyle, 1);
  Frames(100);
  EXPECT_EQ(s->StepCount, 205);
  EXPECT_EQ(SpriteOf("Preview/B0"), "General/MyStyle1");
  EXPECT_EQ(SpriteOf("Cardd/Card"), "General/MyStyle1");
  rt.State<game::Choice>().SelStyle = 0;
  Frames(1);
  EXPECT_EQ(s->StepCount, 201) << "back to 200 from where it rested, and on in the same frame";
}

}  // namespace
}  // namespace decortest
