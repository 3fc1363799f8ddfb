// The line overlay: widths per frame, flashing, points, parking.
#include "dormant/line_overlay.h"
#include "decor_fixture.h"
#include "engine/runtime/render.h"

namespace decortest {
namespace {

class LineOverlay : public DecorFixture {
 protected:
  void SetUp() override {
    DecorFixture::SetUp();
    content::BuildMainGameExtras(rt);
    proc = rt.Find("DrawLineProc")->GetComponent<decor::LineOverlay>();
    for (int k = 0; k < 4; ++k) lines[k] = rt.Find("DrawLine" + std::to_string(k))->GetComponent<rt::LineRenderer>();
    Frames(1);
    proc->SetLine0({0, 0, 0});
    proc->SetLine1({1, 0, 0});
    proc->SetLine2({1, 0, 1});
    proc->SetLine3({2, 0, 1});
  }
  // Width of every line after one frame; they always agree.
  float Step() {
    Frames(1);
    for (auto* l : lines) {
      EXPECT_EQ(l->startWidth, lines[0]->startWidth);
      EXPECT_EQ(l->endWidth, lines[0]->startWidth);
    }
    return lines[0]->startWidth;
  }
  // True only when every point of every line is at the parking place, so one line still drawn
  // makes it false.
  bool Parked() const {
    for (auto* l : lines)
      for (const auto& p : l->positions)
        if (p != core::Vec3(8, 8, 8)) return false;
    return true;
  }
  decor::LineOverlay* proc = nullptr;
  rt::LineRenderer* lines[4] = {};
};

TEST_F(LineOverlay, ASteadyLineGrowsHoldsFadesAndIsParked) {
  ASSERT_TRUE(proc->ready());
  EXPECT_EQ(lines[0]->positionCount(), 2);
  proc->StartLine(1.0f);
  // At 1/64 s a frame: 64 shown frames, the last draws nothing new; then 64 of fade.
  EXPECT_NEAR(Step(), 0.04f, 1e-6);
  for (int f = 2; f <= 63; ++f) ASSERT_NEAR(Step(), 0.08f, 1e-6) << f;
  EXPECT_NEAR(Step(), 0.08f, 1e-6) << "the frame that ends the shown phase keeps what it had";
  // Frame 65, the first of the fade: the width goes down by the 0.04 it grew by, and reaches zero
  // on frame 66.
  EXPECT_NEAR(Step(), 0.04f, 1e-6);
  EXPECT_NEAR(Step(), 0.0f, 1e-6);
  EXPECT_FALSE(Parked());
  // Frames 67 to 127 have no width but keep their points. Frame 128 is 2 s at 64 frames a second,
  // and there the lines are parked.
  for (int f = 0; f < 61; ++f) Step();
  EXPECT_FALSE(Parked());
  EXPECT_EQ(Step(), 0.0f);
  EXPECT_TRUE(Parked()) << "parked 2 s after the start";
}

TEST_F(LineOverlay, AFlashingLineIsOffThenOnEveryTenthsOfAPeriod) {
  proc->StartLine1(1.0f);
  // FlashTime after frame f is f/64 s; off while its remainder of 0.3 s is below 0.15.
  for (int f = 1; f <= 60; ++f) {
    const float t = f / 64.0f;
    const float phase = std::fmod(t, 0.3f);
    // Stepped before the skip below, so that frames left unchecked still move the overlay's clock
    // along with f.
    const float w = Step();
    // Frame 10 has phase 0.156 and frame 19 has 0.297, too near a switch for float sums to settle
    // the side. Frame 5 at 0.078 is plainly off, frame 15 at 0.234 plainly on.
    if (std::fabs(phase - 0.15f) < 0.01f || phase > 0.29f) continue;  // edges of a half period
    EXPECT_NEAR(w, phase < 0.15f ? 0.0f : 0.04f, 1e-6) << "frame " << f;
  }
}

TEST_F(LineOverlay, PointsAreLiftedAndLineThreeGetsNone) {
  proc->StartLine(1.0f);
  Step();
  EXPECT_EQ(lines[0]->positions[0], core::Vec3(0, 0.03f, 0));
  EXPECT_EQ(lines[0]->positions[1], core::Vec3(1, 0.03f, 0));
  EXPECT_EQ(lines[1]->positions[1], core::Vec3(1, 0.03f, 1));
  EXPECT_EQ(lines[2]->positions[1], core::Vec3(2, 0.03f, 1));
  EXPECT_EQ(lines[3]->positions[0], core::Vec3(8, 8, 8));
  proc->SetLine0({5, 1, 5});
  EXPECT_EQ(lines[0]->positions[0], core::Vec3(0, 0.03f, 0)) << "not before the next frame";
  Step();
  // The lift of 0.03 is added to the point's own height, so 1 becomes 1.03.
  EXPECT_EQ(lines[0]->positions[0], core::Vec3(5, 1.03f, 5));
}

TEST_F(LineOverlay, ARestartBeginsAgainFromNoWidth) {
  proc->StartLine(1.0f);
  for (int f = 0; f < 70; ++f) Step();  // into the fade
  proc->StartLine1(0.5f);
  // No frame runs in between, so StartLine1 itself must have reset these fields.
  EXPECT_EQ(proc->LineWidth, 0.0f);
  EXPECT_EQ(proc->DrawLineTime0, 0.5f);
  EXPECT_TRUE(proc->FlashFlag);
}

TEST_F(LineOverlay, WithoutItsLineObjectsItSaysSoAndStaysOff) {
  rt::Runtime bare;
  // Opened before the component is added, so the message is caught whichever later step logs it.
  core::LogCapture lines_log;
  auto* p = bare.CreateObject("DrawLineProc")->AddComponent<decor::LineOverlay>();
  bare.Step(kDt);
  EXPECT_FALSE(p->ready());
  EXPECT_TRUE(lines_log.Contains("DrawLineProc: DrawLine0 with a line renderer not found; the overlay stays off"));
  // Nothing is expected of these two calls but that they return with no line renderers to draw on.
  p->StartLine(1.0f);
  bare.Step(kDt);
}

}  // namespace
}  // namespace decortest
