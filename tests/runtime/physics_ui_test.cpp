// Ray casts against boxes, camera projection and UI hit testing.
#include <gtest/gtest.h>

#include "engine/runtime/physics.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/script.h"
#include "engine/runtime/ui.h"

namespace {

// A cube of side 0.2 centred on the position, so its front face lies 0.1 nearer than the position
// says.
rt::Object* Box(rt::Runtime& rt, const char* name, core::Vec3 pos) {
  rt::Object* o = rt.CreateObject(name);
  o->SetPosition(pos);
  o->AddComponent<rt::BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
  return o;
}

TEST(Raycast, HitsTheNearerOfTwoBoxesAndMissesPastItsLength) {
  rt::Runtime rt;
  // The far box is made first, so taking the first box met in tree order would fail the test.
  Box(rt, "far", {0, 0, 5});
  Box(rt, "near", {0, 0, 3});
  rt::Ray ray{{0, 0, 0}, {0, 0, 1}};
  rt::RaycastHit hit;
  ASSERT_TRUE(rt::Raycast(rt, ray, 20, &hit));
  EXPECT_EQ(hit.object->name(), "near");
  // The near box's centre at 3 less half its side gives 2.9. That is also why a ray of length 2.5
  // ends before reaching it.
  EXPECT_NEAR(hit.distance, 2.9f, 1e-4);
  EXPECT_FALSE(rt::Raycast(rt, ray, 2.5f, &hit));
  rt.Find("near")->SetActive(false);
  ASSERT_TRUE(rt::Raycast(rt, ray, 20, &hit));
  EXPECT_EQ(hit.object->name(), "far");
  // One unit higher, this ray passes well above the boxes, whose tops are at 0.1.
  EXPECT_FALSE(rt::Raycast(rt, {{0, 1, 0}, {0, 0, 1}}, 20, &hit));
}

TEST(Raycast, BoxesDeepInTurnedAndScaledGroupsAreMetWhereTheirOwnTransformsPutThem) {
  // The cast shares each parent's matrix among its children; the distance must be the
  // very number the box's own localToWorld gives, under a hidden sibling too.
  rt::Runtime rt;
  rt::Object* board = rt.CreateObject("Board");
  board->SetLocalPosition({0.3f, -0.2f, 4});
  board->SetLocalEulerAngles({30, 10, 5});
  board->SetLocalScale({1.5f, 1.5f, 1.5f});
  rt::Object* hidden = rt.CreateObject("Hidden", board);
  hidden->SetActive(false);
  // Large enough to be in the ray's way, so the cast would report this box if hidden objects were
  // not skipped.
  hidden->AddComponent<rt::BoxCollider>()->size = {9, 9, 9};
  rt::Object* row = rt.CreateObject("Row", board);
  row->SetLocalPosition({-0.1f, 0.05f, 0});
  row->SetLocalEulerAngles({0, 0, 20});
  rt::Object* card = rt.CreateObject("Card", row);
  card->SetLocalScale({0.7f, 0.7f, 0.3f});
  auto* box = card->AddComponent<rt::BoxCollider>();
  // An off-centre box makes the result depend on the card's rotation and scale as well as its
  // position.
  box->center = {0.05f, 0, 0};
  const rt::Ray ray{{0.1f, 0.1f, 0}, glm::normalize(core::Vec3(0.02f, -0.03f, 1))};
  rt::RaycastHit hit;
  ASSERT_TRUE(rt::Raycast(rt, ray, 20, &hit));
  EXPECT_EQ(hit.object, card);
  // Compared exactly, without a tolerance: the shared matrices must be multiplied in the same
  // order as the box's own, since another order could round differently.
  EXPECT_EQ(hit.distance, rt::RayBoxDistance(ray, *box));
}

TEST(Camera, ScreenRayGoesThroughTheProjectedPoint) {
  rt::Runtime rt;
  // A portrait screen, set before projecting because screen points are in pixels of this size.
  rt.device().screenWidth = 540;
  rt.device().screenHeight = 960;
  rt::Object* camObj = rt.CreateObject("Main Camera");
  camObj->SetPosition({0, 6, -2});
  camObj->SetEulerAngles({70, 0, 0});
  auto* cam = camObj->AddComponent<rt::Camera>();
  cam->fieldOfView = 35;
  const core::Vec3 targets[] = {{0, 0, 0}, {0.855f, 0, 1.5f}, {-1.14f, 0, -1.2f}};
  for (const auto& w : targets) {
    const core::Vec3 s = cam->WorldToScreenPoint(w);
    EXPECT_GT(s.z, 0);
    const rt::Ray r = cam->ScreenPointToRay({s.x, s.y});
    // How far along the ray the target lies, which needs a direction of length one. The point
    // there must be the target itself, so projecting and casting back undo each other.
    const float t = glm::dot(w - r.origin, r.direction);
    EXPECT_NEAR(glm::distance(r.At(t), w), 0, 1e-3);
  }
  // The world's right is the screen's right; the far side of the board is up.
  EXPECT_GT(cam->WorldToScreenPoint({1, 0, 0}).x, cam->WorldToScreenPoint({-1, 0, 0}).x);
  // Screen y grows downwards, so the point farther from the camera has the smaller y.
  EXPECT_LT(cam->WorldToScreenPoint({0, 0, 1}).y, cam->WorldToScreenPoint({0, 0, -1}).y);
}

// Notes whether the game saw a press this frame.
struct PointerWatch : rt::Component {
  // Stays true once set, because the press itself is gone after one frame; a test clears it before
  // the next press.
  void Update() override { saw = saw || runtime().input().pointerDown; }
  bool saw = false;
};

// A screen of 1080 by 1920, twice the size at which the layout test below gets a scale of 0.5.
// Canvas units are therefore pixels here, and taps can use the same numbers as the buttons.
struct UiFixture : ::testing::Test {
  UiFixture() {
    rt.device().screenWidth = 1080;
    rt.device().screenHeight = 1920;
    canvas = rt.CreateObject("Canvas");
    canvas->AddComponent<rt::Canvas>();
  }
  // A button of 200 by 100 whose top left corner is at pos: A at (100, 100) takes taps from x 100
  // to 300. The counter is kept by pointer and must outlive the button.
  rt::Object* Button(const char* name, core::Vec2 pos, int* clicks) {
    rt::Object* b = rt.CreateObject(name, canvas);
    b->AddComponent<rt::RectTransform>()->Place({0, 0}, pos, {200, 100}, {0, 0});
    b->AddComponent<rt::UIImage>();
    b->AddComponent<rt::UIButton>()->onClick = [clicks] { ++*clicks; };
    return b;
  }
  rt::Runtime rt;
  rt::Object* canvas;
};

TEST_F(UiFixture, TapPressesTheButtonUnderIt) {
  int a = 0, b = 0;
  Button("A", {100, 100}, &a);
  Button("B", {500, 100}, &b);
  rt.PressPointer({150, 150});
  rt.Step(0.016f);
  // Hits neither button, so a press left over from the first frame would show as a second click on
  // A.
  rt.PressPointer({900, 900});
  rt.Step(0.016f);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_FALSE(rt.input().pointerDown) << "press lasts one frame";
}

TEST_F(UiFixture, CoverTakesTheTapAndItsCloseButtonStillWorks) {
  int under = 0, close = 0;
  Button("Under", {100, 100}, &under);
  auto* game = rt.CreateObject("Game")->AddComponent<PointerWatch>();
  // Away from the button and before the cover exists. It proves that the watcher works, so its
  // silence later means something.
  rt.PressPointer({1000, 1800});
  rt.Step(0.016f);
  ASSERT_TRUE(game->saw) << "without a cover the game sees presses";
  game->saw = false;
  rt::Object* cover = rt.CreateObject("Cover");
  // The higher sort order puts this canvas above the one with the button.
  cover->AddComponent<rt::Canvas>()->sortOrder = 100;
  rt::Object* img = rt.CreateObject("Shade", cover);
  img->AddComponent<rt::RectTransform>()->Stretch();
  img->AddComponent<rt::UIImage>()->blocksInput = true;
  rt::Object* x = rt.CreateObject("Close", cover);
  // Anchored to the right edge: 1080 - 150 puts its left side at 930, and it spans 100 from there.
  // The tap at 980, 100 is inside it and also on the shade, yet must reach the button.
  x->AddComponent<rt::RectTransform>()->Place({1, 0}, {-150, 50}, {100, 100}, {0, 0});
  x->AddComponent<rt::UIButton>()->onClick = [&] { ++close; };
  rt.PressPointer({150, 150});
  rt.Step(0.016f);
  EXPECT_EQ(under, 0);
  EXPECT_FALSE(game->saw) << "the game does not see a press the cover took";
  rt.PressPointer({1080 - 100, 100});
  rt.Step(0.016f);
  EXPECT_EQ(close, 1);
}

TEST(UiLayout, ScalesFromReferenceResolution) {
  rt::Runtime rt;
  rt::Object* c = rt.CreateObject("Canvas");
  c->AddComponent<rt::Canvas>();
  rt::Object* bar = rt.CreateObject("Bar", c);
  // Anchor and pivot are both the middle of the width. On a screen 540 wide the anchor is at 270
  // and the bar is 1080 * 0.5 = 540 wide, so it starts at 270 - 270 = 0.
  bar->AddComponent<rt::RectTransform>()->Place({0.5f, 0}, {0, 0}, {1080, 200}, {0.5f, 0});
  rt::Rect r;
  float scale = 0;
  ASSERT_TRUE(rt::ComputeUIRect(*bar, 540, 960, &r, &scale));
  EXPECT_NEAR(scale, 0.5f, 1e-5);
  EXPECT_NEAR(r.x, 0, 1e-3);
  EXPECT_NEAR(r.w, 540, 1e-3);
  EXPECT_NEAR(r.h, 100, 1e-3);
  // An object with neither a RectTransform nor a canvas above it has no rectangle, and the call
  // says so instead of giving an empty one.
  EXPECT_FALSE(rt::ComputeUIRect(*rt.CreateObject("loose"), 540, 960, &r));
}

TEST(Script, ParsesActionsAndReportsTheBadLine) {
  std::vector<rt::ScriptAction> acts;
  std::string err;
  // Comment lines, blank lines and comments after an action are accepted and add no action of
  // their own.
  ASSERT_TRUE(rt::ParseScript("# opening\n10 tap 100 200\n\n12 escape # key\n30 quit\n", &acts, &err));
  ASSERT_EQ(acts.size(), 3u);
  EXPECT_EQ(acts[0].frame, 10);
  EXPECT_EQ(acts[0].x, 100);
  EXPECT_EQ(acts[2].kind, rt::ScriptAction::Quit);
  using namespace std::string_literals;
  // The text is a std::string with the s suffix where it holds a NUL byte; a plain literal would
  // be cut there and the bad part never tested.
  const struct { std::string text; const char* where; } bad[] = {
      {"1 tap 5\n", "line 1"}, {"ok tap 1 2\n", "line 1"}, {"1 tap 1 2\n2 jump\n", "line 2"},
      {"-1 escape\n", "line 1"}, {"3\n", "line 1"}, {"1.5 quit\n", "line 1"},
      // Numbers no frame or pixel holds are refused, not converted.
      {"1e300 quit\n", "line 1"}, {"nan quit\n", "line 1"}, {"inf escape\n", "line 1"},
      {"1 tap 1e300 2\n", "line 1"}, {"1 tap 5 nan\n", "line 1"},
      // A number ends where its field ends, not at a NUL byte inside it.
      {"10 tap 1\0junk 2\n"s, "line 1"}, {"1 tap 2 3\n4\0x quit\n"s, "line 2"}, {"0x10 quit\n", "line 1"},
  };
  for (const auto& b : bad) {
    EXPECT_FALSE(rt::ParseScript(b.text, &acts, &err)) << b.text;
    // The search is allowed to match at position 0 only, so the message must begin with the line,
    // counted from 1.
    EXPECT_EQ(err.rfind(b.where, 0), 0u) << err;
  }
}

TEST(Script, TapGoesDownOnItsFrameAndUpOnTheNext) {
  rt::Runtime rt;
  rt::ScriptAction tap;
  tap.frame = 2;
  tap.x = 10;
  tap.y = 20;
  rt::ScriptPlayer p({tap});
  std::vector<bool> down;
  for (long f = 0; f < 4; ++f) {
    // Apply comes before the frame's Step, so the game sees the press during the frame the script
    // names.
    p.Apply(rt, f);
    down.push_back(rt.input().pointerDown);
    // Read before the step, which ends the frame's input. The release is expected on frame 3, one
    // after the tap's frame 2.
    const bool up = rt.input().pointerUp;
    rt.Step(0.016f);
    if (f == 3) {
      EXPECT_TRUE(up);
    }
  }
  EXPECT_EQ(down, (std::vector<bool>{false, false, true, false}));
}

}  // namespace
