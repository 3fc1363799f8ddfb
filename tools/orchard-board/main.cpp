// orchard-board: deals levels and answers path and pair questions on board
// pictures, so rules can be checked and bugs reported as plain text.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "board/board_model.h"
#include "board/board_picture.h"
#include "board/solver.h"
#include "engine/core/log.h"
#include "tools/orchard-board/command.h"

namespace {

// Runs one command and turns its answer into text on stdout and an exit status. main has
// ParseCommand read the arguments, sets up logging, then passes the Command to DealText for a
// level or to Path, Pairs or Solve. Those three load the board picture first and leave through
// Bad, with a message on stderr, when that fails. A board found not clearable counts as an answer
// and gives 0; a search that ends undecided gives kUndecided.
constexpr int kBadInput = 2;
constexpr int kUndecided = 3;

int Bad(const std::string& message) {
  std::fprintf(stderr, "orchard-board: %s\n", message.c_str());
  return kBadInput;
}

bool LoadPicture(board::BoardModel& m, const board_tool::Command& c, std::string& error) {
  m.ComputeScreenOffset(1080, 1920);  // aspect 0.5625
  if (!board::LoadBoardPictureFile(m, c.file, &error)) return false;
  // Set after the load, so the option has the last word whatever the load does to the board.
  m.Value().gravity = c.gravity;
  return true;
}

int Path(const board_tool::Command& cmd) {
  const int* c = cmd.cells;
  auto state = std::make_unique<board::BoardState>();
  core::Random rng;
  board::BoardModel m(*state, rng);
  std::string error;
  if (!LoadPicture(m, cmd, error)) return Bad(error);
  const auto& mc = m.Value();
  // Checks the cells at i = 0 and i = 2 before TracePath gets them, because the parser accepts any
  // whole number, such as -3.
  for (int i = 0; i < 4; i += 2) {
    if (!m.IsInsideSearchArea(c[i], c[i + 1]))
      return Bad("cell (" + std::to_string(c[i]) + ", " + std::to_string(c[i + 1]) + ") is outside the board (x 0.." +
                 std::to_string(mc.maxX) + ", y 0.." + std::to_string(mc.maxY) + ")");
  }
  const int result = m.TracePath({c[0], c[1]}, {c[2], c[3]});
  std::printf("%d %d %.4f %.4f %.4f %.4f\n", result, m.TrackPosCount, m.TrackPos0.x, m.TrackPos0.z, m.TrackPos1.x,
              m.TrackPos1.z);
  // Adds nothing without --gravity or when the two cells cannot be taken as a pair; the line above
  // then stands alone.
  std::fputs(board_tool::FallenText(m.Value(), {{c[0], c[1]}, {c[2], c[3]}}).c_str(), stdout);
  return 0;
}

int Pairs(const board_tool::Command& c) {
  auto state = std::make_unique<board::BoardState>();
  core::Random rng;
  board::BoardModel m(*state, rng);
  std::string error;
  if (!LoadPicture(m, c, error)) return Bad(error);
  std::fputs(board_tool::PairsLine(m).c_str(), stdout);
  // PairsLine has to run first, because its count comes before any reading of the enPairHit
  // fields.
  const board::Pair first{{m.enPairHitX1, m.enPairHitY1}, {m.enPairHitX2, m.enPairHitY2}};
  std::fputs(board_tool::FallenText(m.Value(), first).c_str(), stdout);
  return 0;
}

int Solve(const board_tool::Command& c) {
  // The search works on the plain Board, so no BoardModel, state or random source is set up as in
  // Path and Pairs.
  board::Board b;
  std::string error;
  if (!board::LoadBoardPictureFile(b, c.file, &error)) return Bad(error);
  b.gravity = c.gravity;
  const board::Solution s = board::Solve(b);
  if (s.verdict == board::Verdict::Clearable) {
    std::fputs(board_tool::OrderLines(s.order).c_str(), stdout);
    return 0;
  }
  if (s.verdict == board::Verdict::NotClearable) {
    std::printf("not clearable (%ld positions searched)\n", s.positions);
    return 0;
  }
  std::printf("undecided after %ld positions\n", s.positions);
  return kUndecided;
}

}  // namespace

int main(int argc, char** argv) {
  board_tool::Command c;
  std::string text;
  switch (board_tool::ParseCommand(std::vector<std::string>(argv + std::min(argc, 1), argv + std::max(argc, 1)), &c,
                                   &text)) {
    // Bad puts the program name in front, which ParseCommand leaves out of its text.
    case core::CliOutcome::Misuse: return Bad(text);
    case core::CliOutcome::Help:
    case core::CliOutcome::Version: std::fputs(text.c_str(), stdout); return 0;
    case core::CliOutcome::Run: break;
  }
  // Set before a command runs, so log lines from loading or dealing reach stderr only with
  // --verbose.
  core::SetLogToStderr(c.verbose);
  switch (c.kind) {
    case board_tool::Command::Level: std::fputs(board_tool::DealText(c).c_str(), stdout); return 0;
    case board_tool::Command::Path: return Path(c);
    case board_tool::Command::Pairs: return Pairs(c);
    case board_tool::Command::Solve: return Solve(c);
  }
  // Each of the four kinds returns above, so this is reached only with a value outside the enum.
  return kBadInput;
}
