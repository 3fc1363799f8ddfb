// The rotator family: tilt-in end angles, endless spins, the one-off straightening.
#include <functional>

#include "screens/decor/remove_proc.h"
#include "screens/decor/rotators.h"
#include "decor_fixture.h"

namespace decortest {
namespace {

class Rotators : public DecorFixture {};

// One parameter row for both variants. With `snapped` set, the turn reaches its end angle and
// `RotTime` goes to -1; otherwise the second of turning runs out first.
struct EndCase {
  bool y;  // SelfRotateY
  float startX;
  float endX;
  bool snapped;
};

class SelfRotateEnd : public Rotators, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SelfRotateEnd, WaitsThenTiltsToItsEndAngle) {
  const EndCase& c = GetParam();
  rt::Object* o = Make("Deco", {c.startX, 30, 0});
  // `SelfRotateY` is held through a `SelfRotate` pointer, so one body serves both end angles, 5
  // and 20.
  decor::SelfRotate* r = c.y ? o->AddComponent<decor::SelfRotateY>() : o->AddComponent<decor::SelfRotate>();
  Frames(1);
  EXPECT_GE(r->RotTime, 2.0f - kDt);
  EXPECT_LE(r->RotTime, 3.0f);
  Frames(64);  // still inside the wait of at least 1 s
  EXPECT_NEAR(o->eulerAngles().x, c.startX, 1e-3);
  // Three more seconds outlast the longest draw of 3 s. In the row from 348, 150 degrees a second
  // leads to 198, which reads as 342 because x past the vertical is expressed with y and z turned
  // by 180. Hence y is compared only for snapped rows.
  Frames(64 * 3);
  // Unsnapped, the motion lasts 63 or 64 frames, as the random wait falls.
  EXPECT_NEAR(o->eulerAngles().x, c.endX, c.snapped ? 1e-3 : 2.5);
  if (c.snapped) {
    EXPECT_NEAR(o->eulerAngles().y, 30, 1e-2);
  }
  EXPECT_EQ(r->RotTime == -1.0f, c.snapped);
}

INSTANTIATE_TEST_SUITE_P(Starts, SelfRotateEnd,
                         ::testing::Values(EndCase{false, 60, 5, true}, EndCase{true, 60, 20, true},
                                           EndCase{false, 3, 5, true},     // below the end: snaps up to it
                                           EndCase{true, 355, 20, true},   // wrapped past 0
                                           EndCase{false, 348, 342, false}  // too far round for 1 s
                                           ));

TEST_F(Rotators, TheFrameThatEndsTheWaitAlreadyTurns) {
  rt::Object* o = Make("Deco", {60, 0, 0});
  auto* r = o->AddComponent<decor::SelfRotate>();
  Frames(1);
  // Half a frame above 1, so the next step brings it below 1 and must turn in that same step: 150
  // / 64 = 2.34 degrees, from 60 to 57.66.
  r->RotTime = 1 + kDt / 2;
  Frames(1);
  EXPECT_NEAR(o->eulerAngles().x, 60 - 150 * kDt, 1e-3);
}

struct SpinCase {
  const char* name;
  std::function<void(rt::Object*)> add;
  core::Vec3 afterOneSecond;
};

TEST_F(Rotators, SpinnersTurnForeverAboutZ) {
  const SpinCase cases[] = {
      {"UifRotate", [](rt::Object* o) { o->AddComponent<decor::UifRotate>(); }, {20, 0, 350}},
      {"CS_Rotator", [](rt::Object* o) { o->AddComponent<decor::CS_Rotator>(); }, {20, 0, 5}},
  };
  for (const auto& c : cases) {
    rt::Object* o = Make(c.name, {20, 0, 0});
    c.add(o);
    Frames(64);
    EXPECT_LT(AngleTo(o, c.afterOneSecond), 1e-2) << c.name;
    // Ten seconds in all: about -100 degrees for the first spinner and +50 for the second, both
    // beyond the 40 asked for.
    Frames(64 * 9);
    EXPECT_GT(AngleTo(o, {20, 0, 0}), 40.0f) << c.name << " keeps turning";
    rt.DestroyNow(o);
  }
}

TEST_F(Rotators, RemoveProcStraightensOnlyYOnceAfterFourSeconds) {
  rt::Object* o = Make("Leaf", {30, 40, 10});
  auto* r = o->AddComponent<decor::RemoveProc>();
  Frames(255);  // 3.98 s
  EXPECT_LT(AngleTo(o, {30, 40, 10}), 1e-2);
  // Frame 257 is at 4.02 s, just past the limit.
  Frames(2);
  EXPECT_LT(AngleTo(o, {30, 0, 10}), 1e-2);
  EXPECT_EQ(r->RotTime, -1.0f);
  // Tilted again by hand, because a finished component must leave later changes of y alone.
  o->SetEulerAngles({30, 40, 10});
  Frames(64);
  EXPECT_LT(AngleTo(o, {30, 40, 10}), 1e-2) << "never again";
}

TEST_F(Rotators, RemoveObjectLogsAndDestroys) {
  auto* r = Make("Holder", {0, 0, 0})->AddComponent<decor::RemoveProc>();
  // Held by reference, which turns false once the object is destroyed; a raw pointer could not be
  // tested then.
  rt::ObjectRef victim = Make("Victim", {0, 0, 0});
  r->RemoveObject(victim.get());
  r->RemoveObject(nullptr);
  Frames(1);
  EXPECT_FALSE(victim);
  EXPECT_TRUE(log.Contains("... Victim (Object)"));
  EXPECT_TRUE(log.Contains("... null"));
}

}  // namespace
}  // namespace decortest
