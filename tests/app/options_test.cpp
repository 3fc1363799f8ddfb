// The orchard option table: every switch sets what it always set; misuse is one line.
#include <gtest/gtest.h>

#include "app/options.h"

namespace {

// Checks how ParseOptions turns command-line words, without the program name, into AppOptions or a
// one-line error. Tests of valid input go through this helper, which starts from fresh defaults,
// expects success and prints the error text if parsing fails. The misuse test calls ParseOptions
// directly, because there a false result and the exact message are what is wanted.
AppOptions Parse(const std::vector<std::string>& args) {
  AppOptions o;
  std::string err;
  EXPECT_TRUE(ParseOptions(args, &o, &err)) << err;
  return o;
}

TEST(Options, DefaultsWithoutSwitches) {
  const AppOptions o = Parse({});
  EXPECT_FALSE(o.headless);
  // -1 stands for no seed given. It cannot clash with a chosen one, since --seed accepts whole
  // numbers from 0 and the misuse table refuses "-1".
  EXPECT_EQ(o.seed, -1);
  EXPECT_EQ(o.width, 540);
  EXPECT_EQ(o.height, 960);
  // Tells the default 540x960 apart from the same size typed by the user; dtGiven does the same
  // for the time step.
  EXPECT_FALSE(o.sizeGiven);
  EXPECT_FALSE(o.dtGiven);
  EXPECT_EQ(o.autoplay, "");
  EXPECT_EQ(o.after, "again");
  EXPECT_EQ(o.gravity, "") << "the menu's switch decides";
  EXPECT_FALSE(o.noBonus);
}

TEST(Options, EverySwitchSetsItsField) {
  // Mixes the two spellings, "--seed 7" and "--size=600x800", and repeats --screenshot, so one
  // parse also shows that neighbouring switches do not swallow each other's words.
  const AppOptions o =
      Parse({"--seed", "7", "--size=600x800", "--data-dir", "d", "--lang", "ChineseSimplified",
             "--frames", "12", "--dt", "0.5", "--script", "s.txt", "--screenshot", "a.png@3", "--screenshot",
             "b@x.png@4", "--dump-state", "s.json@0", "--board", "R-16", "--autoplay=solver", "--autoplay-delay",
             "0", "--games", "3", "--after", "home", "--no-ads", "--log", "l.txt", "--gravity", "left", "--no-bonus"});
  EXPECT_FALSE(o.headless);
  // Headless runs make no pictures, so --headless is checked without --screenshot.
  EXPECT_TRUE(Parse({"--headless", "--dump-state", "s.json@0"}).headless);
  EXPECT_EQ(o.seed, 7);
  EXPECT_EQ(o.width, 600);
  EXPECT_EQ(o.height, 800);
  EXPECT_TRUE(o.sizeGiven);
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.lang, "ChineseSimplified");
  EXPECT_EQ(o.frames, 12);
  EXPECT_FLOAT_EQ(o.dt, 0.5f);
  EXPECT_TRUE(o.dtGiven);
  EXPECT_EQ(o.scriptFile, "s.txt");
  const std::vector<std::pair<std::string, long>> shots{{"a.png", 3}, {"b@x.png", 4}}, dumps{{"s.json", 0}};
  EXPECT_EQ(o.screenshots, shots);
  EXPECT_EQ(o.dumps, dumps);
  EXPECT_EQ(o.board, "R-16");
  EXPECT_EQ(o.autoplay, "solver");
  EXPECT_FLOAT_EQ(o.autoplayDelay, 0);
  EXPECT_EQ(o.games, 3);
  EXPECT_EQ(o.after, "home");
  EXPECT_TRUE(o.noAds);
  EXPECT_EQ(o.logFile, "l.txt");
  EXPECT_EQ(o.gravity, "left");
  EXPECT_TRUE(o.noBonus);
}

TEST(Options, BoardNamesAreReadAsOrchardBoardReadsThem) {
  // Case is folded to one stored spelling: small letters for the named boards, a capital R for the
  // numbered ones.
  EXPECT_EQ(Parse({"--board", "Easy"}).board, "easy");
  EXPECT_EQ(Parse({"--board", "r-7"}).board, "R-7");
  EXPECT_EQ(Parse({"--board", "RANDOM"}).board, "random");
}

TEST(Options, PlainAutoplayAndLastValueWins) {
  // A bare --autoplay means "plain" and leaves the following --seed to be read as a switch of its
  // own.
  const AppOptions o = Parse({"--autoplay", "--seed", "1", "--seed", "2"});
  EXPECT_EQ(o.autoplay, "plain");
  EXPECT_EQ(o.seed, 2);
  // After '=' a value may begin with dashes. As a separate word it may not: "--data-dir
  // --headless" is reported as a missing value.
  EXPECT_EQ(Parse({"--data-dir=--odd"}).dataDir, "--odd");
}

TEST(Options, HelpAndVersionOnlySetTheirFlags) {
  EXPECT_TRUE(Parse({"--help"}).help);
  EXPECT_TRUE(Parse({"-h", "--headless"}).help);
  EXPECT_TRUE(Parse({"--version"}).version);
  EXPECT_NE(UsageText().find("--dump-state FILE@N"), std::string::npos);
}

TEST(Options, MisuseIsOneLineNamingTheSwitch) {
  // Rows sit just outside the limits where there are any: width 63 against 64, board R-17 against
  // R-16, delay 11 against 10. "-1" after --seed is taken as a value and fails as a number,
  // whereas a word such as "--help" means the value is missing. "Down" is refused although --board
  // ignores case. The last two rows swap --headless and --screenshot, so the conflict has to be
  // found in either order.
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--bogus"}, "orchard: unknown option '--bogus' (see --help)"},
      {{"stray"}, "orchard: unexpected argument 'stray' (see --help)"},
      {{"--seed"}, "orchard: --seed needs a value (see --help)"},
      {{"--script", "--help"}, "orchard: --script needs a value (see --help)"},
      {{"--data-dir", "--headless"}, "orchard: --data-dir needs a value (see --help)"},
      {{"--seed", "-1"}, "orchard: bad value '-1' for --seed: expected a whole number from 0"},
      {{"--seed", "1e3"}, "orchard: bad value '1e3' for --seed: expected a whole number from 0"},
      {{"--size", "x9"}, "orchard: bad value 'x9' for --size: expected WxH, each 64..8192"},
      {{"--size", "63x100"}, "orchard: bad value '63x100' for --size: expected WxH, each 64..8192"},
      {{"--dt", "nan"}, "orchard: bad value 'nan' for --dt: expected seconds in (0, 1]"},
      {{"--dt", "0"}, "orchard: bad value '0' for --dt: expected seconds in (0, 1]"},
      {{"--screenshot", "@3"}, "orchard: bad value '@3' for --screenshot: expected FILE@FRAME"},
      {{"--dump-state", "f@-1"}, "orchard: bad value 'f@-1' for --dump-state: expected FILE@FRAME"},
      {{"--board", "R-17"}, "orchard: bad value 'R-17' for --board: expected easy, hard, random or R-1 .. R-16"},
      {{"--board", "R-01"}, "orchard: bad value 'R-01' for --board: expected easy, hard, random or R-1 .. R-16"},
      {{"--autoplay=fast"}, "orchard: bad value 'fast' for --autoplay: expected plain or solver"},
      {{"--autoplay-delay", "11"}, "orchard: bad value '11' for --autoplay-delay: expected seconds from 0 to 10"},
      {{"--games", "0"}, "orchard: bad value '0' for --games: expected a whole number from 1"},
      {{"--after", "later"}, "orchard: bad value 'later' for --after: expected again, next or home"},
      {{"--data-dir="}, "orchard: --data-dir needs a value (see --help)"},
      {{"--gravity", "sideways"}, "orchard: bad value 'sideways' for --gravity: expected none, down, up, left or right"},
      {{"--gravity", "Down"}, "orchard: bad value 'Down' for --gravity: expected none, down, up, left or right"},
      {{"--headless", "--screenshot", "a.png@1"}, "orchard: --screenshot needs the window; --headless makes no pictures"},
      {{"--screenshot=a.png@1", "--headless"}, "orchard: --screenshot needs the window; --headless makes no pictures"},
  };
  for (const auto& c : cases) {
    // Fresh for each row, so no option or message left by one case can affect the next.
    AppOptions o;
    std::string err;
    // The first argument labels a failing row, so each row needs at least one.
    EXPECT_FALSE(ParseOptions(c.args, &o, &err)) << c.args.front();
    EXPECT_EQ(err, c.error);
    // Holds the one-line rule by itself: it would still fail if an expected text in the table were
    // given a line break.
    EXPECT_EQ(err.find('\n'), std::string::npos);
  }
}

}  // namespace
