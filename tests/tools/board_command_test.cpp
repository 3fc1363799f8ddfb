// orchard-board's command line: what each command asks for, and the one line a misuse gets.
#include <gtest/gtest.h>

#include <sstream>

#include "board/board_picture.h"
#include "board/solver.h"
#include "tools/orchard-board/command.h"

namespace {

using board_tool::Command;
using core::CliOutcome;

// Runs ParseCommand on literal argument lists and compares the outcome, the request and the text
// it gives, then checks the board text that DealText and FallenText build. No test starts the
// program or opens a picture file: names such as board.txt are only carried through as strings.
// The deal tests hand a parsed Command straight to DealText, and the falling one reads that output
// back as a board and an order and replays it.
TEST(BoardCommand, ReadsEachCommand) {
  struct Case {
    std::vector<std::string> args;
    Command::Kind kind;
    int selDiff, selLevel;
    uint64_t seed;
    bool verbose;
  };
  // Easy and hard are selDiff 0 with selLevel 0 and 1; R-n is selDiff 1 with selLevel n - 1, so
  // R-16 gives 15. Hard and r-1 show that letter case does not matter. A seed that is not given is
  // 1, and the largest one must arrive without losing a digit.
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
    // A parse that does not end in Run leaves cmd at its defaults, so the field checks below would
    // mean nothing; ASSERT ends the test instead.
    ASSERT_EQ(board_tool::ParseCommand(c.args, &cmd, &text), CliOutcome::Run) << c.args[0] << " " << c.args[1] << text;
    EXPECT_EQ(cmd.kind, c.kind) << c.args[1];
    EXPECT_EQ(cmd.selDiff, c.selDiff) << c.args[1];
    EXPECT_EQ(cmd.selLevel, c.selLevel) << c.args[1];
    EXPECT_EQ(cmd.seed, c.seed) << c.args[1];
    EXPECT_EQ(cmd.verbose, c.verbose) << c.args[1];
  }

  Command path;
  std::string text;
  // -3 has to be read as a coordinate and not as an option. It passes here although no board has
  // such a cell, because the parser knows no board: the range is checked once the picture is
  // loaded.
  ASSERT_EQ(board_tool::ParseCommand({"path", "b.txt", "1", "2", "-3", "40"}, &path, &text), CliOutcome::Run) << text;
  EXPECT_EQ(path.kind, Command::Path);
  EXPECT_EQ(path.file, "b.txt");
  EXPECT_EQ(std::vector<int>(path.cells, path.cells + 4), (std::vector<int>{1, 2, -3, 40}));
  EXPECT_EQ(path.gravity, board::Gravity::None);

  // --gravity goes with every command, before or after it.
  const struct {
    std::vector<std::string> args;
    board::Gravity g;
  } falls[] = {{{"solve", "b.txt", "--gravity", "up"}, board::Gravity::Up},
               {{"--gravity", "left", "pairs", "b.txt"}, board::Gravity::Left},
               {{"level", "R-3", "--gravity", "right", "--deal", "winnable"}, board::Gravity::Right},
               {{"path", "b.txt", "1", "1", "2", "2", "--gravity=down"}, board::Gravity::Down}};
  // The rows also cover the joined form --gravity=down and the option standing next to --deal,
  // which belongs to the level command alone.
  for (const auto& f : falls) {
    Command cmd;
    ASSERT_EQ(board_tool::ParseCommand(f.args, &cmd, &text), CliOutcome::Run) << f.args[0] << " " << text;
    EXPECT_EQ(cmd.gravity, f.g) << f.args[0];
  }
}

TEST(BoardCommand, MisuseIsOneLineNamingTheFault) {
  struct Case {
    std::vector<std::string> args;
    std::string line;
  };
  // Whole lines are compared, so new wording in ParseCommand has to be repeated here. The rows sit
  // just past the limits: R-0 and R-17 around R-1 .. R-16, UINT64_MAX + 1 for the seed and INT_MAX
  // + 1 for a coordinate, while 4x starts as a number but has a tail.
  const Case cases[] = {
      {{"level", "R-17"}, "unknown level 'R-17' (easy, hard, R-1 .. R-16)"},
      {{"level", "R-0"}, "unknown level 'R-0' (easy, hard, R-1 .. R-16)"},
      {{"level", "easy", "--seed", "-1"}, "--seed wants a whole number, not '-1'"},
      {{"level", "easy", "--seed", "18446744073709551616"}, "--seed wants a whole number, not '18446744073709551616'"},
      {{"level", "easy", "--seed"}, "--seed needs a value (see --help)"},
      {{"path", "b.txt", "1", "2", "3", "4x"}, "cell coordinate '4x' is not a whole number"},
      {{"path", "b.txt", "1", "2", "3", "2147483648"}, "cell coordinate '2147483648' is not a whole number"},
      {{"level", "easy", "hard"}, "unexpected argument 'hard' (see --help)"},
      {{"solve", "b.txt", "--gravity", "sideways"}, "--gravity wants none, down, up, left or right, not 'sideways'"},
  };
  for (const Case& c : cases) {
    Command cmd;
    std::string text;
    EXPECT_EQ(board_tool::ParseCommand(c.args, &cmd, &text), CliOutcome::Misuse) << c.line;
    EXPECT_EQ(text, c.line);
  }
  // No command, an unknown command and a command without its file are turned down by the option
  // table. Its wording is left open here; there must be a text, and it must hold no line feed.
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
  // Seven letters and a line feed make 8 characters a row, so the count line starts at 8 * 8 = 64.
  EXPECT_EQ(pairs, 8u * 8u);
  EXPECT_EQ(out, board_tool::DealText(cmd)) << "one seed, one deal";
}

// The deal and order printed for a falling board: the order clears the printed picture under the same falls.
TEST(BoardCommand, AWinnableFallingDealPrintsAnOrderThatClearsIt) {
  for (const char* dir : {"down", "up", "left", "right"}) {
    SCOPED_TRACE(dir);
    Command cmd;
    std::string text;
    ASSERT_EQ(board_tool::ParseCommand({"level", "R-3", "--seed", "7", "--gravity", dir, "--deal", "winnable"}, &cmd,
                                       &text),
              CliOutcome::Run);
    const std::string out = board_tool::DealText(cmd);
    // The space matters: "pair " does not match inside "pairs ". This finds the first order line,
    // and what stands before it is the picture.
    const size_t orderAt = out.find("pair ");
    ASSERT_NE(orderAt, std::string::npos);
    board::Board b;
    ASSERT_TRUE(board::LoadBoardPicture(b, out.substr(0, orderAt)));
    // Set after the load, as the tool itself does it, because the replay below depends on the
    // falls.
    b.gravity = cmd.gravity;
    std::vector<board::Pair> order;
    std::istringstream lines(out.substr(orderAt));
    std::string word;
    board::Pair p;
    while (lines >> word >> p.a.x >> p.a.y >> p.b.x >> p.b.y) order.push_back(p);
    // Each pair takes two tiles, so a full order is half as long as the tile count. A line that
    // could not be read would end the loop above early and show up here.
    EXPECT_EQ(static_cast<int>(order.size()) * 2, b.tileCount);
    EXPECT_TRUE(board::ReplayClears(b, order));
    // The same order must fail without falls, which shows that the falls shaped it. This is a
    // property of R-3 with seed 7, so another level or seed would have to be tried before it is
    // used here.
    b.gravity = board::Gravity::None;
    EXPECT_FALSE(board::ReplayClears(b, order)) << "the order is the falling board's";
  }
}

TEST(BoardCommand, FallenTextIsThePictureAfterTheFalls) {
  board::Board b;
  ASSERT_TRUE(board::LoadBoardPicture(b, "abc\nbca\nabc\n"));
  // Cells count from 1, so this pair is the top and the bottom letter of the first column, both a.
  // Once they are taken, the b between them falls one row to the last line, which turns abc, bca,
  // abc into .bc, .ca, bbc.
  const board::Pair first{{1, 1}, {1, 3}};
  EXPECT_EQ(board_tool::FallenText(b, first), "") << "no gravity, nothing more printed";
  b.gravity = board::Gravity::Down;
  EXPECT_EQ(board_tool::FallenText(b, first), ".bc\n.ca\nbbc\n");
  // These two cells hold a and b, which do not match, so the text is empty even with gravity set.
  EXPECT_EQ(board_tool::FallenText(b, {{1, 1}, {2, 1}}), "") << "a pair that cannot be taken";
}

}  // namespace
