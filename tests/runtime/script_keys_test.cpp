// Script lines for keys and focus: what they press, and the lines they refuse.
#include <gtest/gtest.h>

#include "engine/runtime/script.h"

namespace {

// A line is a frame number, the word key and a key name, with Ctrl+ in front if wanted. Case does
// not matter on the way in, but the stored name has one spelling: both p and P give P.
TEST(ScriptKeys, KeyLinesPressSdlNamedKeysWithOrWithoutCtrl) {
  const struct {
    const char* line;
    const char* name;
    bool ctrl;
  } good[] = {
      {"4 key P", "P", false},          {"4 key p", "P", false},         {"4 key Ctrl+Z", "Z", true},
      {"4 key ctrl+z", "Z", true},      {"4 key Left", "Left", false},   {"4 key return", "Return", false},
      {"4 key Space", "Space", false},  {"4 key F11", "F11", false},     {"4 key Ctrl+N", "N", true},
      {"4 key Pause", "Pause", false},  {"4 key Escape", "Escape", false}, {"4 key 7", "7", false},
  };
  for (const auto& g : good) {
    std::vector<rt::ScriptAction> acts;
    std::string err;
    // Stops the test on a refused line, as acts[0] is read below.
    ASSERT_TRUE(rt::ParseScript(g.line, &acts, &err)) << g.line << ": " << err;
    ASSERT_EQ(acts.size(), 1u);
    EXPECT_EQ(acts[0].kind, rt::ScriptAction::Key) << g.line;
    EXPECT_EQ(acts[0].key.name, g.name) << g.line;
    EXPECT_EQ(acts[0].key.ctrl, g.ctrl) << g.line;
  }
}

TEST(ScriptKeys, RefusesUnknownKeysAndFocusWords) {
  // Keys with no name, an empty name after Ctrl+, another modifier, an unknown name or a word too
  // many, then focus with its word missing, unknown or followed by more.
  for (const char* line : {"1 key", "1 key Ctrl+", "1 key Shift+P", "1 key PP", "1 key F13", "1 key P Q",
                           "1 key Keypad", "1 focus", "1 focus away", "1 focus lost now"}) {
    std::vector<rt::ScriptAction> acts;
    std::string err;
    EXPECT_FALSE(rt::ParseScript(line, &acts, &err)) << line;
    EXPECT_EQ(err.rfind("line 1", 0), 0u) << err;
  }
}

TEST(ScriptKeys, PlayerPutsKeysAndFocusIntoTheirFrameOnly) {
  std::vector<rt::ScriptAction> acts;
  std::string err;
  ASSERT_TRUE(rt::ParseScript("1 key Ctrl+Z\n1 key Left\n2 focus lost\n3 key Escape\n5 focus gained\n", &acts, &err));
  rt::Runtime rt;
  rt::ScriptPlayer p(acts);
  struct Seen {
    size_t keys;
    bool ctrlZ, escape, focused;
  };
  std::vector<Seen> seen;
  for (long f = 0; f < 6; ++f) {
    p.Apply(rt, f);
    const rt::InputState& in = rt.input();
    // Taken between Apply and Step, as Step uses up the frame's keys.
    seen.push_back({in.keysDown.size(), in.KeyDown("Z", true), in.escapeDown, in.focused});
    rt.Step(1.0f / 60);
  }
  // Keys last one frame and focus lasts until changed. Frame 1 has two keys, from two lines. Focus
  // lost in frame 2 still shows in 3 and 4, where no line mentions it, and returns in 5.
  const Seen want[] = {{0, false, false, true}, {2, true, false, true}, {0, false, false, false},
                       {1, false, true, false}, {0, false, false, false}, {0, false, false, true}};
  for (size_t f = 0; f < 6; ++f) {
    EXPECT_EQ(seen[f].keys, want[f].keys) << "frame " << f;
    EXPECT_EQ(seen[f].ctrlZ, want[f].ctrlZ) << "frame " << f;
    EXPECT_EQ(seen[f].escape, want[f].escape) << "frame " << f;
    EXPECT_EQ(seen[f].focused, want[f].focused) << "frame " << f;
  }
}

// No scene or script is set up, so the runtime itself must answer the key, within the step that
// receives it.
TEST(ScriptKeys, CtrlQQuitsOnAnyScreen) {
  rt::Runtime rt;
  rt.input().keysDown.push_back({"Q", false});
  rt.Step(1.0f / 60);
  EXPECT_FALSE(rt.quitRequested()) << "Q alone is a letter";
  rt.input().keysDown.push_back({"Q", true});
  rt.Step(1.0f / 60);
  EXPECT_TRUE(rt.quitDone());
}

}  // namespace
