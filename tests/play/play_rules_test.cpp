// The play screen's plain rules: framing by aspect, level names, record keys, best-time rule, start on a board.
#include <gtest/gtest.h>

#include "content/scenes/content.h"
#include "content/strings/strings.h"
#include "screens/play/play_controller.h"
#include "game/state.h"

namespace {

// The values sit on both sides of each limit: 0.7401 still gives 30 while 0.74 gives 32, so a
// limit itself belongs to the narrower row. An aspect of 0 falls into the last row.
TEST(PlayRules, FieldOfViewTakesTheNextRowAtEachBoundary) {
  const struct {
    float aspect;
    float fov, easyFov;
  } cases[] = {
      {1.0f, 30, 24},   {0.7401f, 30, 24}, {0.74f, 32, 25},   {0.6101f, 32, 25}, {0.61f, 35, 27},
      {0.5625f, 35, 27}, {0.5401f, 35, 27}, {0.54f, 42, 32.5f}, {0.4286f, 42, 32.5f}, {0.0f, 42, 32.5f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(play::FieldOfViewFor(c.aspect, false), c.fov) << c.aspect;
    EXPECT_FLOAT_EQ(play::FieldOfViewFor(c.aspect, true), c.easyFov) << c.aspect;
  }
}

// Level indices count from 0 while the random boards' names count from 1: level 15 is shown as
// R-16, yet its keys end in 15. The keys hold the indices and not the names, so a record does not
// depend on the language.
TEST(PlayRules, LevelNamesAndRecordKeys) {
  const struct {
    int d, l;
    const char *name, *chinese, *timeKey, *countKey;
  } cases[] = {
      {0, 0, "Easy", "简单", "RecordTime0_0", "RecordCount0_0"},
      {0, 1, "Hard", "困难", "RecordTime0_1", "RecordCount0_1"},
      {1, 0, "R-1", "随机1", "RecordTime1_0", "RecordCount1_0"},
      {1, 15, "R-16", "随机16", "RecordTime1_15", "RecordCount1_15"},
  };
  // Games with falling tiles keep their own records, one per direction; the old keys keep their meaning.
  const struct {
    int d, l;
    board::Gravity g;
    const char *timeKey, *countKey;
  } falling[] = {
      {0, 0, board::Gravity::None, "RecordTime0_0", "RecordCount0_0"},
      {0, 0, board::Gravity::Down, "FallRecordTime0_0_down", "FallRecordCount0_0_down"},
      {1, 15, board::Gravity::Right, "FallRecordTime1_15_right", "FallRecordCount1_15_right"},
  };
  for (const auto& c : falling) {
    // None must give the same key as the call without a direction, checked below, or plain games
    // would no longer find their stored records.
    EXPECT_EQ(play::RecordTimeKey(c.d, c.l, c.g), c.timeKey);
    EXPECT_EQ(play::RecordCountKey(c.d, c.l, c.g), c.countKey);
  }
  for (const auto& c : cases) {
    EXPECT_EQ(play::LevelName(c.d, c.l), c.name);
    EXPECT_EQ(content::ShownLevelName(c.d, c.l, false), c.name);
    EXPECT_EQ(content::ShownLevelName(c.d, c.l, true), c.chinese);
    EXPECT_EQ(play::RecordTimeKey(c.d, c.l), c.timeKey);
    EXPECT_EQ(play::RecordCountKey(c.d, c.l), c.countKey);
  }
}

TEST(PlayRules, BestUnderTenSecondsCountsAsNoneAndTiesKeepTheBest) {
  const struct {
    float run, best;
    bool replaced;
  } cases[] = {
      {42.0f, 0.0f, true},   // nothing stored
      {60.0f, 9.9f, true},   // under 10 s is no record
      {60.0f, 4.0f, true},
      {9.99f, 10.0f, true},  // from 10 s only a shorter time
      {10.0f, 10.0f, false}, {10.5f, 10.0f, false},
      {30.0f, 40.0f, true},  {40.0f, 40.0f, false}, {40.01f, 40.0f, false},
  };
  for (const auto& c : cases) EXPECT_EQ(play::ReplacesBest(c.run, c.best), c.replaced) << c.run << " vs " << c.best;
}

TEST(PlayRules, BoardOptionOpensThePlayScreenWithTheMenusChoice) {
  rt::Runtime rt;
  const struct {
    const char* board;
    const char* scene;
    int d, l;
  } cases[] = {
      {"", "Start", 9, 9},       {"easy", "MainGame", 0, 0}, {"hard", "MainGame", 0, 1}, {"R-1", "MainGame", 1, 0},
      {"R-16", "MainGame", 1, 15}, {"R-17", "Start", 9, 9},  {"R-0", "Start", 9, 9},     {"Easy", "MainGame", 0, 0},
  };
  for (const auto& c : cases) {
    // The runtime is shared by the rows, so both fields are set to 9 before each one. A refused
    // name must leave them so, and a choice left by the row before cannot pass for this one's.
    rt.State<game::Choice>().SelDiff = rt.State<game::Choice>().SelLevel = 9;
    content::Options opt;
    opt.board = c.board;
    // R-0 and R-17 lie just outside the sixteen random boards and lead to Start, as does an empty
    // name.
    EXPECT_EQ(content::FirstScene(rt, opt), c.scene) << c.board;
    EXPECT_EQ(rt.State<game::Choice>().SelDiff, c.d) << c.board;
    EXPECT_EQ(rt.State<game::Choice>().SelLevel, c.l) << c.board;
  }
  // The level is drawn anew on each call, so one call would prove little about the range. Both
  // ends, 0 and 15, are allowed.
  for (int i = 0; i < 50; ++i) {
    content::Options opt;
    opt.board = "random";
    ASSERT_EQ(content::FirstScene(rt, opt), "MainGame");
    EXPECT_EQ(rt.State<game::Choice>().SelDiff, 1);
    EXPECT_GE(rt.State<game::Choice>().SelLevel, 0);
    EXPECT_LE(rt.State<game::Choice>().SelLevel, 15);
  }
}

}  // namespace
