// orchard-board's option table and what its level command prints.
#include "tools/orchard-board/command.h"

#include <charconv>
#include <memory>

#include "board/board_picture.h"
#include "board/level_names.h"
#include "engine/core/random.h"

namespace board_tool {
namespace {

// Turns an argument list into a checked Command, and boards into the lines the tool prints.
// ParseCommand declares the options, lets core::ParseCli fill them in, then converts numbers and
// words itself, so its messages can quote what was typed; *out is written only after the last
// check. DealText goes from a Command to a dealt board, while PairsLine, OrderLines and FallenText
// put a board's pairs, an order and the result of one pair into text.
template <typename T>
bool ParseNumber(const std::string& s, T& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  // from_chars stops at the first character it cannot use, so 4x yields 4 with p short of the end,
  // and a value too large for T sets ec. An unsigned T takes no minus sign, which is why the seed
  // -1 is refused.
  return ec == std::errc() && p == end && !s.empty();
}

// Stores the message and gives back the outcome, so a failed check can report and leave in one
// return statement.
core::CliOutcome Misuse(std::string* text, const std::string& line) {
  *text = line;
  return core::CliOutcome::Misuse;
}

}  // namespace

core::CliOutcome ParseCommand(const std::vector<std::string>& args, Command* out, std::string* text) {
  core::CliTable app("The board model on the command line: deals boards and answers path and pair questions "
               "about board pictures (text files, one row per line).",
               "orchard-board");
  app.VersionFlag("--version", std::string("orchard-board ") + core::Version(), "print the version and exit");
  app.HelpFlag("-h,--help", "print this help and exit");
  app.RequireCommand(1);
  app.Fallthrough();  // --verbose may come after the command, as it always could
  // The table is given the addresses of c and of the strings below, so they must all live until
  // ParseCli has run.
  Command c;
  app.Flag("--verbose", &c.verbose, "also print the game's log lines");
  std::string gravity = "none";
  app.Option("--gravity", &gravity,
                 "where tiles fall after a pair is taken: none (the default), down, up, left or right; level deals "
                 "and solve searches with the falls, path and pairs also print the picture after their pair")
      .TypeName("DIR");
  std::string name;
  std::string seed = "1";
  std::vector<std::string> cells;
  // The reference is kept because it tells after the parse whether this command was given.
  core::CliTable& level = app.Command("level", "deal a board and print it with its pair count");
  level.Option("NAME", &name, "easy, hard, R-1 .. R-16").Required();
  level.Option("--seed", &seed, "the deal's random seed (default 1)").TypeName("N");
  std::string deal = "classic";
  level.Option("--deal", &deal, "classic (the default) or winnable: the same tiles placed so that a clearing "
                                    "order exists, printed after the picture")
      .TypeName("classic|winnable");
  core::CliTable& path = app.Command("path", "the path joining two cells of a board picture, if any");
  path.Option("FILE", &c.file, "board picture").Required();
  // Exactly four values are demanded here, which lets the loop below read cells[0] to cells[3]
  // without a size check.
  path.Option("CELLS", &cells, "X1 Y1 X2 Y2").Expected(4).Required();
  core::CliTable& pairs = app.Command("pairs", "the pairs that can be taken on a board picture");
  pairs.Option("FILE", &c.file, "board picture").Required();
  core::CliTable& solve = app.Command(
      "solve", "a clearing order of a board picture (pair X1 Y1 X2 Y2 per line, in play order), or not clearable");
  solve.Option("FILE", &c.file, "board picture").Required();
  app.Footer("Exit status: 0 answered, 2 bad input, 3 the solver ran out of positions.");

  // Help, version and misuse leave here with *out untouched.
  if (const core::CliOutcome o = core::ParseCli(app, args, text); o != core::CliOutcome::Run) return o;
  if (!board::ParseGravity(gravity, &c.gravity))
    return Misuse(text, "--gravity wants none, down, up, left or right, not '" + gravity + "'");
  // A command's table tests true when that command was given. pairs is not tested by name: with a
  // command required, it is the one that remains.
  if (level) {
    c.kind = Command::Level;
    if (!ParseNumber(seed, c.seed)) return Misuse(text, "--seed wants a whole number, not '" + seed + "'");
    if (deal != "classic" && deal != "winnable")
      return Misuse(text, "--deal wants classic or winnable, not '" + deal + "'");
    c.winnable = deal == "winnable";
    const auto choice = board::ParseLevelName(name);
    // A name that is understood but stands for a random level gets the same answer as an unknown
    // one, because this command deals only the fixed levels its message lists.
    if (!choice || choice->random)
      return Misuse(text, "unknown level '" + name + "' (easy, hard, R-1 .. R-16)");
    c.selDiff = choice->selDiff;
    c.selLevel = choice->selLevel;
  } else if (path) {
    c.kind = Command::Path;
    for (int i = 0; i < 4; ++i)
      if (!ParseNumber(cells[i], c.cells[i]))
        return Misuse(text, "cell coordinate '" + cells[i] + "' is not a whole number");
  } else if (solve) {
    c.kind = Command::Solve;
  } else {
    c.kind = Command::Pairs;
  }
  *out = c;
  return core::CliOutcome::Run;
}

std::string PairsLine(board::BoardModel& m) {
  // Counted in a statement of its own, before the enPairHit fields are read. Inside the expression
  // below, the order of the call and those reads would not be fixed.
  const int count = m.CountRemovablePairs();
  return "pairs " + std::to_string(count) + " " + std::to_string(m.enPairHitX1) + " " + std::to_string(m.enPairHitY1) +
         " " + std::to_string(m.enPairHitX2) + " " + std::to_string(m.enPairHitY2) + "\n";
}

// An empty order gives an empty string.
std::string OrderLines(const std::vector<board::Pair>& order) {
  std::string out;
  for (const board::Pair& p : order)
    out += "pair " + std::to_string(p.a.x) + " " + std::to_string(p.a.y) + " " + std::to_string(p.b.x) + " " +
           std::to_string(p.b.y) + "\n";
  return out;
}

// b is a copy, so RemovePair leaves the caller's board as it was. CanRemove is asked first, so
// RemovePair gets only a pair that may be taken.
std::string FallenText(board::Board b, const board::Pair& p) {
  if (b.gravity == board::Gravity::None || !b.CanRemove(p.a, p.b)) return "";
  b.RemovePair(p.a, p.b);
  return board::PrintBoardPicture(b);
}

std::string DealText(const Command& c) {
  // The game's board start, every draw from one source.
  core::Random rng(c.seed);
  // Declared before m, which works on this state and on rng, so both outlive it.
  auto state = std::make_unique<board::BoardState>();
  board::BoardModel m(*state, rng);
  // The choice of level, the kind of deal and the gravity must all be set before
  // DealSelectedLevel, since the deal is made from them.
  m.SelDiff = c.selDiff;
  m.SelLevel = c.selLevel;
  m.ComputeScreenOffset(1080, 1920);
  m.winnableDeal = c.winnable;
  m.Value().gravity = c.gravity;
  m.DealSelectedLevel();
  // The order is read from the model after the deal, so it belongs to the picture printed with it.
  if (c.winnable) return board::PrintBoardPicture(m) + OrderLines(m.winnableOrder);
  return board::PrintBoardPicture(m) + PairsLine(m);
}

}  // namespace board_tool
