// A game at rest tells the window how long it may sleep: until the clock's next second, and
// never through anything that moves or counts down.
#include "tests/play/play_game_fixture.h"

#include <string>

#include "engine/runtime/visible.h"

namespace {

constexpr const char* kClock = "MenuPanel/Canvas/TextTime";

class PlayRest : public playtest::PlayGame {
 protected:
  std::string Clock() const { return rt.Find(kClock)->GetComponent<rt::UIText>()->text(); }
  // The shown seconds, minutes included.
  int ClockSeconds() const {
    const std::string t = Clock();
    return std::stoi(t.substr(0, t.find(':'))) * 60 + std::stoi(t.substr(t.find(':') + 1));
  }
  // A Hard board dealt, its clock running and the start's countdowns out; no frame of the
  // opening may be slept through.
  void Settle() {
    Open(0, 1, 1);
    long restless = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
          if (play()->StartRunFlag) return true;
          restless += rt.QuietFor() > 0;
          return false;
        },
        60 * 30));
    EXPECT_EQ(restless, 0) << "frames of the opening said they would rest";
    Seconds(4);
  }
  rt::Object* Tile(int x, int y) const { return x >= 0 ? cube()->TileAt(x, y) : nullptr; }
};

TEST_F(PlayRest, AnUntouchedBoardSleepsUntilTheClocksNextSecond) {
  Settle();
  for (int k = 0; k < 5; ++k) {
    const float quiet = rt.QuietFor();
    ASSERT_GT(quiet, 0.0f);
    ASSERT_LE(quiet, 1.0f) << "the clock's second is sooner than that";
    const int shown = ClockSeconds();
    rt.Step(quiet - 0.002f);
    EXPECT_EQ(ClockSeconds(), shown) << "woken before its second";
    rt.Step(0.003f);
    EXPECT_EQ(ClockSeconds(), shown + 1) << "the next second, on time";
  }
}

TEST_F(PlayRest, NothingThatMovesOrCountsDownIsSleptThrough) {
  Settle();
  const board::BoardModel& b = cube()->board;
  struct Case {
    const char* what;
    std::function<void()> start;
  };
  const Case cases[] = {
      {"a removed pair",
       [&] {
         rt::Object* second = Tile(b.enPairHitX2, b.enPairHitY2);
         TapTile(Tile(b.enPairHitX1, b.enPairHitY1));
         Frames(8);
         TapTile(second);
       }},
      {"a hint", [&] { Press("MenuPanel/Canvas/PbHint"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_GT(rt.QuietFor(), 0.0f);
    c.start();
    int frames = 0;
    while (frames < 60 * 20 && rt.QuietFor() <= 0) Step(), ++frames;
    EXPECT_GT(frames, 10) << "at rest while it moved";
    ASSERT_LT(frames, 60 * 20) << "never at rest again";
    // Once it says so, nothing shown changes for as long as it said.
    const rt::VisibleDigest rest = rt::DigestVisible(rt);
    const float until = rt.time() + rt.QuietFor();
    while (rt.time() + playtest::kFrame < until - 1e-3f) {
      Step();
      ASSERT_TRUE(rt::DigestVisible(rt) == rest) << "changed at " << until - rt.time() << " s before the end of its rest";
    }
  }
}

TEST_F(PlayRest, WhatTheGameSaysItWillNotChangeStaysUnchangedAWholeGame) {
  Open(0, 0, 3);
  // A promise: nothing shown changes before `until` unless input comes.
  bool promised = false;
  float until = 0;
  rt::VisibleDigest promisedDigest;
  int broken = 0;
  auto frame = [&](bool input) {
    Step();
    const rt::VisibleDigest now = rt::DigestVisible(rt);
    if (input) promised = false;
    if (promised && rt.time() < until - 1e-4f && !(now == promisedDigest)) ++broken, promised = false;
    if (promised && rt.time() >= until) promised = false;
    if (const float quiet = rt.QuietFor(); !promised && quiet > 0) {
      promised = true;
      until = rt.time() + quiet;
      promisedDigest = now;
    }
  };
  const auto& round = rt.State<game::Round>();
  for (int pair = 0; pair < 200 && round.FinalFlag == 0; ++pair) {
    // A rest between taps, long enough for the clock to tick and the last removal to end.
    for (int i = 0; i < 240; ++i) frame(false);
    if (play()->StartRunFlag && round.FinalFlag == 0) {
      EXPECT_GT(rt.QuietFor(), 0.0f) << "not at rest between taps";
    }
    const board::BoardModel& b = cube()->board;
    rt::Object* first = Tile(b.enPairHitX1, b.enPairHitY1);
    rt::Object* second = Tile(b.enPairHitX2, b.enPairHitY2);
    if (!play()->StartRunFlag || !first || !second) continue;
    for (rt::Object* t : {first, second}) {
      const core::Vec3 s = rt.mainCamera()->WorldToScreenPoint(t->Find("Cards/Card")->position());
      rt.PressPointer({s.x, s.y});
      frame(true);
      for (int i = 0; i < 20; ++i) frame(false);
    }
  }
  EXPECT_NE(round.FinalFlag, 0) << "the game did not end";
  for (int i = 0; i < 60 * 15; ++i) frame(false);  // the end's panels and effects
  EXPECT_EQ(broken, 0);
}

}  // namespace
