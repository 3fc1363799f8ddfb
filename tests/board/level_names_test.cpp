// Board names: every spelling the game and its tools accept, and the name each is written back as.
#include <gtest/gtest.h>

#include "board/level_names.h"

namespace {

// The number in a name counts from 1 and selLevel from 0, so R-16 is level 15. "Random" and "R-1"
// share both numbers; only the random flag lets each be written back as its own name.
TEST(LevelNames, ReadEverySpellingAndWriteOneName) {
  const struct {
    const char* typed;
    int selDiff, selLevel;
    bool random;
    const char* written;
  } cases[] = {
      {"easy", 0, 0, false, "easy"},  {"Easy", 0, 0, false, "easy"},     {"HARD", 0, 1, false, "hard"},
      {"Random", 1, 0, true, "random"}, {"R-1", 1, 0, false, "R-1"},     {"r-9", 1, 8, false, "R-9"},
      {"R-16", 1, 15, false, "R-16"},
  };
  for (const auto& c : cases) {
    const auto got = board::ParseLevelName(c.typed);
    ASSERT_TRUE(got) << c.typed;
    EXPECT_EQ(got->selDiff, c.selDiff) << c.typed;
    EXPECT_EQ(got->selLevel, c.selLevel) << c.typed;
    EXPECT_EQ(got->random, c.random) << c.typed;
    EXPECT_EQ(board::LevelName(*got), c.written) << c.typed;
  }
}

TEST(LevelNames, RefuseWhatNamesNoBoard) {
  // Signs, leading zeros, spaces and trailing letters are refused, not skipped. 4294967297 is 2^32
  // + 1, which would wrap to 1 in 32 bits and pass for R-1.
  for (const char* typed : {"", "R-0", "R-17", "R-01", "R-+1", "R--1", "R-1x", "R1", "R-", "R-100", "easy ", " hard",
                            "medium", "R-4294967297"})
    EXPECT_FALSE(board::ParseLevelName(typed)) << "'" << typed << "'";
}

}  // namespace
