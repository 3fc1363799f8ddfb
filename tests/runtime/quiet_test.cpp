// How long the runtime says a window may sleep: the soonest thing due, 0 for anything that cannot say.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/runtime/render.h"
#include "engine/runtime/runtime.h"

namespace {

// One frame at 60 a second, about 0.0167 s.
constexpr float kDt = 1.0f / 60;

// A script that says it rests for `quiet` seconds (or, left as it is, does not say).
class Resting : public rt::Component {
 public:
  explicit Resting(float quiet) : quiet_(quiet) {}
  float QuietFor() const override { return quiet_; }
  float quiet_;
};
// Does not override QuietFor, so it gives the base class's answer, which the runtime must take as
// 0.
class Silent : public rt::Component {};

class Quiet : public ::testing::Test {
 protected:
  void SetUp() override {
    // The step starts the script. Until then it would count as not yet started and hold the answer
    // at 0.
    rt.CreateObject("Board")->AddComponent<Resting>(rt::Component::kAtRest);
    rt.Step(kDt);
  }
  rt::Runtime rt;
};

// Each beside a script at rest: how long the runtime says after a frame, and 0.1 s on; 0
// for anything that cannot say, which keeps the window looking at its idle rate.
TEST_F(Quiet, TheSoonestThingDueAndAnythingThatCannotSay) {
  EXPECT_GE(rt.QuietFor(), rt::Component::kAtRest) << "nothing due at all";
  struct Case {
    const char* what;
    std::function<void(rt::Runtime&)> add;
    // Expected answers after a step of kDt and after a further 0.1 s. A frame wanted at 0.4 s
    // gives about 0.383, then 0.283. A script's own rest does not count down: it is asked afresh
    // and says 0.25 both times.
    float first, later;
  };
  const Case cases[] = {
      {"a wanted frame", [](rt::Runtime& r) { r.WantFrameAt(0.4f); }, 0.4f - kDt, 0.3f - kDt},
      {"a script resting a while", [](rt::Runtime& r) { r.CreateObject("Hud")->AddComponent<Resting>(0.25f); }, 0.25f,
       0.25f},
      {"a delayed destroy", [](rt::Runtime& r) { r.Destroy(r.CreateObject("Burst"), 0.3f); }, 0.3f - kDt, 0.2f - kDt},
      {"a script that does not say", [](rt::Runtime& r) { r.CreateObject("Spin")->AddComponent<Silent>(); }, 0, 0},
      {"a script resting no time", [](rt::Runtime& r) { r.CreateObject("Hint")->AddComponent<Resting>(0.0f); }, 0, 0},
      {"an animation playing",
       [](rt::Runtime& r) {
         // The clip lasts 1 s, well beyond the 0.117 s stepped here, so it is still playing at
         // both checks.
         auto* a = r.CreateObject("Mole")->AddComponent<rt::Animator>();
         a->clips["Up"] = {1.0f, [](rt::Object&, float) {}};
         a->SetTrigger("Up");
       },
       0, 0},
      {"a burst alive",
       [](rt::Runtime& r) {
         auto* p = r.CreateObject("Dust")->AddComponent<rt::ParticleSystem>();
         p->duration = 1.0f;
         p->startLifetime = 0.5f;
       },
       0, 0},
      {"a frame hook", [](rt::Runtime& r) { r.frameEndHooks.push_back([](rt::Runtime&) {}); }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new runtime for each case, so nothing due in an earlier one can shorten a later answer.
    // The fixture's own runtime serves only the first check.
    rt::Runtime r;
    r.CreateObject("Board")->AddComponent<Resting>(rt::Component::kAtRest);
    c.add(r);
    r.Step(kDt);
    EXPECT_NEAR(r.QuietFor(), c.first, 1e-4f);
    r.Step(0.1f);
    EXPECT_NEAR(r.QuietFor(), c.later, 1e-4f);
  }
}

// Work that waits for the next Step must bring the answer to 0 at once, and that Step must clear
// it. Otherwise a sleeping window would be late with it.
TEST_F(Quiet, WhatTheNextFrameStartsOrLoadsCannotBeSlept) {
  rt.CreateObject("Late")->AddComponent<Resting>(rt::Component::kAtRest);
  EXPECT_EQ(rt.QuietFor(), 0.0f) << "a script not yet started";
  rt.Step(kDt);
  EXPECT_GT(rt.QuietFor(), 0.0f);

  rt.RegisterScene("Next", [](rt::Runtime&) {});
  rt.LoadScene("Next");
  EXPECT_EQ(rt.QuietFor(), 0.0f) << "a scene to load";
  rt.Step(kDt);
  // A resting script is added after the load, and a step starts it, so the destroy below is the
  // one thing pending.
  rt.CreateObject("Board")->AddComponent<Resting>(rt::Component::kAtRest);
  rt::Object* gone = rt.CreateObject("Gone");
  rt.Step(kDt);
  EXPECT_GT(rt.QuietFor(), 0.0f);
  rt.Destroy(gone);
  EXPECT_EQ(rt.QuietFor(), 0.0f) << "a destroy asked for";
  rt.Step(kDt);
  EXPECT_GT(rt.QuietFor(), 0.0f);
  rt.PressPointer({10, 10});
  EXPECT_EQ(rt.QuietFor(), 0.0f) << "input waiting for its frame";
}

TEST_F(Quiet, AnEndedAnimationAndAHiddenOrSwitchedOffScriptDoNotCount) {
  auto* a = rt.CreateObject("Mole")->AddComponent<rt::Animator>();
  // The clip of 0.05 s outlasts two steps, 0.033 s, but not four, 0.067 s. That is why the answer
  // is 0 after the second step and above 0 after the fourth.
  a->clips["Up"] = {0.05f, [](rt::Object&, float) {}};
  a->SetTrigger("Up");
  rt::Object* spin = rt.CreateObject("Spin");
  auto* silent = spin->AddComponent<Silent>();
  rt.Step(kDt);
  ASSERT_EQ(rt.QuietFor(), 0.0f);
  // Two things hold the answer at 0 so far. Switching the script off leaves the animation as the
  // only cause.
  silent->enabled = false;
  rt.Step(kDt);
  EXPECT_EQ(rt.QuietFor(), 0.0f) << "the animation still plays";
  rt.Step(kDt);
  rt.Step(kDt);
  EXPECT_GT(rt.QuietFor(), 0.0f) << "played out, and the script switched off";
  silent->enabled = true;
  rt.Step(kDt);
  EXPECT_EQ(rt.QuietFor(), 0.0f);
  // The component stays enabled here; hiding its object is enough to leave it out.
  spin->SetActive(false);
  rt.Step(kDt);
  EXPECT_GT(rt.QuietFor(), 0.0f) << "hidden";
}

}  // namespace
