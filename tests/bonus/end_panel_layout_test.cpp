// The end panels, the bonus cards and the promotion over them never overlap, at phone, tablet and tall sizes.
#include "tests/play/play_game_fixture.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "screens/bonus/bonus_offer.h"
#include "screens/bonus/bonus_script.h"
#include "engine/runtime/physics.h"

namespace {

// One screen to lay the panels out on: size in pixels, dots per inch and system language. It is
// the parameter of each layout test, and SetUp copies it into the device before a scene is loaded.
struct LayoutCase {
  int w, h;
  float dpi;
  const char* language;
};

// Labels a failure with its case, as in "540x960@96 English"; the cast drops any fraction of the
// dpi.
std::string Name(const LayoutCase& c) {
  return std::to_string(c.w) + "x" + std::to_string(c.h) + "@" + std::to_string(static_cast<int>(c.dpi)) + " " +
         c.language;
}

using Named = std::pair<std::string, rt::Rect>;

// ox and oy are the lengths of the shared stretch on each axis, negative when there is a gap. Both
// must exceed the tolerance: boxes spanning 0 to 100 and 99.6 to 200 in x share 0.4 and so count
// as apart, however much they share in y.
bool Overlap(const rt::Rect& a, const rt::Rect& b) {
  // Half a pixel of touching edges is not an overlap.
  const float ox = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float oy = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return ox > 0.5f && oy > 0.5f;
}

std::string Text(const rt::Rect& r) {
  return "[" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
         std::to_string(static_cast<int>(r.w)) + "x" + std::to_string(static_cast<int>(r.h)) + "]";
}

class EndPanelLayout : public playtest::PlayGame, public ::testing::WithParamInterface<LayoutCase> {
 protected:
  // The device is filled in before the first load, so the scenes are built for this case's size,
  // density and language. A failed ASSERT in here keeps the test body from running.
  void SetUp() override {
    const LayoutCase& c = GetParam();
    rt.device().screenWidth = c.w;
    rt.device().screenHeight = c.h;
    rt.device().dpi = c.dpi;
    rt.device().systemLanguage = c.language;
    // The start screen leaves the ad scheduler behind; it hangs the promotion over the panels.
    rt.LoadSceneNow("Start");
    RunUntilScene("Menu");
    ASSERT_NE(rt.Find("StartScript"), nullptr);
  }
  float W() const { return static_cast<float>(rt.screenWidth()); }
  float H() const { return static_cast<float>(rt.screenHeight()); }
  // A path that is missing, inactive or without a UI rectangle adds nothing. That lets one list of
  // paths serve each panel and stage, but the caller has to check for the pieces it cannot do
  // without.
  void AddUi(std::vector<Named>* out, const std::string& name, const std::string& path) const {
    rt::Object* o = rt.Find(path);
    rt::Rect r;
    if (o && o->activeInHierarchy() && rt::ComputeUIRect(*o, W(), H(), &r)) out->push_back({name, r});
  }
  // The dealt cards as the screen shows them: their boxes' corners through the camera.
  void AddCards(std::vector<Named>* out) {
    const auto& cards = rt.State<bonus::BonusCards>();
    for (int i = 0; i < bonus::BonusScript::MaxActCard; ++i) {
      rt::Object* card = cards.tileObjects[i].get();
      if (!card) continue;
      // The box starts inside out, minimums at the largest float and maximums at its negative, so
      // the first projected corner sets all four sides.
      float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
      std::vector<rt::BoxCollider*> boxes;
      card->GetComponentsInChildren(boxes);
      for (auto* b : boxes) {
        const core::Mat4 m = b->gameObject()->localToWorld();
        // The three bits of k choose the sign on x, y and z: k = 5 is +x, -y, +z. All eight
        // corners are projected because, under a tilted camera, a near or a far one may be the
        // outermost on screen.
        for (int k = 0; k < 8; ++k) {
          const core::Vec3 corner = b->center + b->size * core::Vec3(k & 1 ? 0.5f : -0.5f, k & 2 ? 0.5f : -0.5f,
                                                                     k & 4 ? 0.5f : -0.5f);
          const core::Vec3 s = rt.mainCamera()->WorldToScreenPoint(core::Vec3(m * core::Vec4(corner, 1)));
          x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
        }
      }
      // A card without boxes is left out, since its rectangle would still be the inside-out start
      // value.
      if (!boxes.empty()) out->push_back({"card " + std::to_string(i), {x0, y0, x1 - x0, y1 - y0}});
    }
  }
  // Everything that must keep apart on an end panel, each by its screen rectangle.
  std::vector<Named> Pieces(const std::string& panel) {
    std::vector<Named> p;
    AddUi(&p, "top bar", "MenuPanel/Canvas/TopImage");
    AddUi(&p, "shelf", "MenuPanel/Canvas/BottomImage");
    AddUi(&p, "promotion", "HouseAds/Banner");
    AddUi(&p, "panel", "FinalPanel/" + panel + "/Canvas/FrameImage");
    for (const char* line : {"BonusCaption", "BonusRewardHint", "BonusRewardWinnable"})
      AddUi(&p, line, "FinalPanel/" + panel + "/Canvas/" + line);
    AddCards(&p);
    return p;
  }
  // An ASSERT failing in here returns from this helper but not from the test that called it.
  void ExpectApart(const std::string& panel, const std::string& when) {
    const std::vector<Named> p = Pieces(panel);
    auto has = [&](const std::string& n) {
      return std::any_of(p.begin(), p.end(), [&](const Named& x) { return x.first == n; });
    };
    // Pieces drops whatever is not showing, so without these two checks an absent promotion or
    // panel would pass as one that overlaps nothing.
    ASSERT_TRUE(has("promotion")) << when << ": the promotion is up over the panel";
    ASSERT_TRUE(has("panel")) << when;
    // Starting j after i compares each pair once and no piece with itself.
    for (size_t i = 0; i < p.size(); ++i)
      for (size_t j = i + 1; j < p.size(); ++j) {
        // Cards of one row may touch each other; each must still keep off everything else.
        if (p[i].first.rfind("card", 0) == 0 && p[j].first.rfind("card", 0) == 0) continue;
        EXPECT_FALSE(Overlap(p[i].second, p[j].second))
            << Name(GetParam()) << ", " << when << ": " << p[i].first << " " << Text(p[i].second) << " overlaps "
            << p[j].first << " " << Text(p[j].second);
      }
    // The panel keeps its buttons readable: shrunk, but not past 60 %.
    const float natural = 860 * rt::Canvas().ScaleFor(W(), H());
    for (const auto& [name, r] : p) {
      if (name == "panel") {
        // With a canvas scale of 1 the natural height is 860, so the frame must be at least 515.5
        // pixels high, half a pixel being left for rounding.
        EXPECT_GE(r.h, 0.6f * natural - 0.5f) << Name(GetParam()) << ", " << when;
      }
    }
  }
  void WaitForPanel(const std::string& panel) {
    // Steps single frames and stops as soon as the panel is active; the limit of 400 keeps a panel
    // that never comes from hanging the test.
    for (int i = 0; i < 400 && !Active("FinalPanel/" + panel); ++i) Frames(1);
    ASSERT_TRUE(Active("FinalPanel/" + panel));
    Seconds(1.0f);  // the cards' deal and the promotion's load
  }
};

TEST_P(EndPanelLayout, TheClearedPanelWithTheBonusCardsKeepsClearOfTheBarsAndThePromotion) {
  ASSERT_TRUE(PlayUntilEnd(1, 0, 0));
  WaitForPanel("FinalPass");
  ASSERT_TRUE(Active("FinalPanel/FinalPass/Canvas/BonusCaption"));
  ExpectApart("FinalPass", "cards dealt");
  // Turned: the reward's line takes the caption's place.
  const auto& cards = rt.State<bonus::BonusCards>();
  // The card lives in the world, so its position goes through the camera to find the screen point
  // to press.
  const core::Vec3 at = rt.mainCamera()->WorldToScreenPoint(cards.tileObjects[0]->position());
  rt.PressPointer({at.x, at.y});
  // One frame takes in the press, then the 0.7 seconds give the card time to turn before the stage
  // is read.
  Frames(1);
  Seconds(0.7f);
  // Without this the second layout check could pass on cards that were never turned.
  ASSERT_EQ(rt.Find("Bonus")->GetComponent<bonus::BonusOffer>()->stage(), bonus::BonusOffer::Stage::Won);
  ExpectApart("FinalPass", "card turned");
}

TEST_P(EndPanelLayout, TheOtherEndPanelsKeepClearOfThePromotion) {
  // Switched off before the game is played, so that the cleared panel comes up without cards.
  rt.State<game::Choice>().BonusRound = false;
  ASSERT_TRUE(PlayUntilEnd(1, 0, 0));
  WaitForPanel("FinalPass");
  ExpectApart("FinalPass", "cleared, no bonus round");
  ASSERT_TRUE(PlayUntilEnd(2, 0, 0));
  WaitForPanel("GameOver");
  ExpectApart("GameOver", "lost");
}

// Desktop windows at 96 dots per inch and phones and tablets at their own, in both languages.
INSTANTIATE_TEST_SUITE_P(Screens, EndPanelLayout,
                         ::testing::Values(LayoutCase{540, 960, 96, "English"}, LayoutCase{540, 960, 240, "Chinese"},
                                           LayoutCase{768, 1024, 96, "English"}, LayoutCase{768, 1024, 96, "Chinese"},
                                           LayoutCase{768, 1024, 264, "English"}, LayoutCase{1080, 1920, 96, "Chinese"},
                                           LayoutCase{1080, 1920, 480, "English"}, LayoutCase{1080, 2340, 96, "English"},
                                           LayoutCase{1080, 2340, 420, "Chinese"}, LayoutCase{540, 960, 160, "English"}),
                         [](const ::testing::TestParamInfo<LayoutCase>& i) {
                           // gtest needs unique names made of letters, digits and underscores, so
                           // this cannot reuse Name with its "@" and space. Size, dpi and language
                           // are all needed: some cases differ in just one of them.
                           const LayoutCase& c = i.param;
                           return std::to_string(c.w) + "x" + std::to_string(c.h) + "_" +
                                  std::to_string(static_cast<int>(c.dpi)) + "dpi_" + c.language;
                         });

}  // namespace
