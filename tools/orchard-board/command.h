// orchard-board's command line, read into one request before anything is loaded.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "board/board_model.h"
#include "engine/core/cli.h"

namespace board_tool {

struct Command {
  enum Kind { Level, Path, Pairs, Solve };
  Kind kind = Level;
  bool verbose = false;
  // level: the menu's choice and the deal's seed.
  int selDiff = 0;
  int selLevel = 0;
  uint64_t seed = 1;
  bool winnable = false;  // --deal winnable
  // path, pairs and solve: the board picture; path: x1 y1 x2 y2.
  std::string file;
  int cells[4] = {0, 0, 0, 0};
  // --gravity: where tiles fall after each pair, for every command.
  board::Gravity gravity = board::Gravity::None;
};

// The arguments after the program name. Run fills *out; Help and Version put
// their text in *text, Misuse one line without the program name.
core::CliOutcome ParseCommand(const std::vector<std::string>& args, Command* out, std::string* text);

// "pairs COUNT X1 Y1 X2 Y2" and a line feed: the removable pairs and the hint's pair.
std::string PairsLine(board::BoardModel& m);
// "pair X1 Y1 X2 Y2" lines, in play order.
std::string OrderLines(const std::vector<board::Pair>& order);
// With falling tiles, the board picture once pair p is taken and the tiles have
// fallen; empty without gravity or when p cannot be taken.
std::string FallenText(board::Board b, const board::Pair& p);
// What level prints: the dealt board's picture and its pairs line, or with a
// winnable deal its clearing order.
std::string DealText(const Command& c);

}  // namespace board_tool
