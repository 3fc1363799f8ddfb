// orchard-board's command line: what each command asks for, and the one line a misuse gets.
#include <gtest/gtest.h>

#include "tools/orchard-board/command.h"

namespace {

using board_tool::Command;
using core::CliOutcome;

TEST(BoardCommand, ReadsEachCommand) {
  struct Case {
    std::vector<std::string> args;
    Command::Kind kind;
    int selDiff, selLevel;
    uint64_t seed;
    bool verbose;
  };
  const Case cases[] = {
      {{"level", "easy"}, Command::Level, 0, 0, 1, false},
      {{"level", "Hard", "--seed", "3"}, Command::Level, 0, 1, 3, false},
      {{"level", "R-16", "--seed", "18446744073709551615"}, Command::Level, 1, 15, UINT64_MAX, false},
      {{"level", "r-1", "--verbose"}, Command::Level, 1, 0, 1, true},
      {{"--verbose", "pairs", "board.txt"}, Command::Pairs, 0, 0, 1, true},
  };
  for (const Case& c : cases) {
    Command cmd;
    std::string text;
    ASSERT_EQ(board_tool::ParseCommand(c.args, &cmd, &text), CliOutcome::Run) << c.args[0] << " " << c.args[1] << text;
    EXPECT_EQ(cmd.kind, c.kind) << c.args[1];
    EXPECT_EQ(cmd.selDiff, c.selDiff) << c.args[1];
    EXPECT_EQ(cmd.selLevel, c.selLevel) << c.args[1];
    EXPECT_EQ(cmd.seed, c.seed) << c.args[1];
    EXPECT_EQ(cmd.verbose, c.verbose) << c.args[1];
  }

  Command path;
  std::string text;
  ASSERT_EQ(board_tool::ParseCommand({"path", "b.txt", "1", "2", "-3", "40"}, &path, &text), CliOutcome::Run) << text;
  EXPECT_EQ(path.kind, Command::Path);
  EXPECT_EQ(path.file, "b.txt");
  EXPECT_EQ(std::vector<int>(path.cells, path.cells + 4), (std::vector<int>{1, 2, -3, 40}));
}

TEST(BoardCommand, MisuseIsOneLineNamingTheFault) {
  struct Case {
    std::vector<std::string> args;
    std::string line;
  };
  const Case cases[] = {
      {{"level", "R-17"}, "unknown level 'R-17' (easy, hard, R-1 .. R-16)"},
      {{"level", "R-0"}, "unknown level 'R-0' (easy, hard, R-1 .. R-16)"},
      {{"level", "easy", "--seed", "-1"}, "--seed wants a whole number, not '-1'"},
      {{"level", "easy", "--seed", "18446744073709551616"}, "--seed wants a whole number, not '18446744073709551616'"},
      {{"level", "easy", "--seed"}, "--seed needs a value (see --help)"},
      {{"path", "b.txt", "1", "2", "3", "4x"}, "cell coordinate '4x' is not a whole number"},
      {{"path", "b.txt", "1", "2", "3", "2147483648"}, "cell coordinate '2147483648' is not a whole number"},
      {{"level", "easy", "hard"}, "unexpected argument 'hard' (see --help)"},
  };
  for (const Case& c : cases) {
    Command cmd;
    std::string text;
    EXPECT_EQ(board_tool::ParseCommand(c.args, &cmd, &text), CliOutcome::Misuse) << c.line;
    EXPECT_EQ(text, c.line);
  }
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"shuffle"}, {"pairs"}}) {
    Command cmd;
    std::string text;
    EXPECT_EQ(board_tool::ParseCommand(args, &cmd, &text), CliOutcome::Misuse);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find('\n'), std::string::npos) << text;
  }
}

TEST(BoardCommand, DealTextIsThePictureAndItsPairsLine) {
  Command cmd;
  std::string text;
  ASSERT_EQ(board_tool::ParseCommand({"level", "easy", "--seed", "1"}, &cmd, &text), CliOutcome::Run);
  const std::string out = board_tool::DealText(cmd);
  // Easy is 7 by 8: eight rows of seven tile letters, then the count.
  const size_t pairs = out.find("pairs ");
  ASSERT_NE(pairs, std::string::npos);
  EXPECT_EQ(pairs, 8u * 8u);
  EXPECT_EQ(out, board_tool::DealText(cmd)) << "one seed, one deal";
}

}  // namespace
