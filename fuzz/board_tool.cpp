// Fuzz target: orchard-board's command line, and the deal a level command prints.
// Input: one argument per line.
#include "fuzz/fuzz_input.h"
#include "tools/orchard-board/command.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  fuzz::Argv args("orchard-board", fuzz::Text(data, size));
  board_tool::Command c;
  std::string error;  // or the help text
  switch (board_tool::ParseCommand(args.rest(), &c, &error)) {
    case core::CliOutcome::Misuse: FUZZ_CHECK(!error.empty() && error.find('\n') == std::string::npos); return 0;
    case core::CliOutcome::Help:
    case core::CliOutcome::Version: FUZZ_CHECK(!error.empty()); return 0;
    case core::CliOutcome::Run: break;
  }
  // path and pairs go on to read a picture file: the board_picture target's part.
  if (c.kind != board_tool::Command::Level) return 0;
  FUZZ_CHECK(c.selDiff == 0 ? c.selLevel == 0 || c.selLevel == 1 : c.selLevel >= 0 && c.selLevel < 16);
  const std::string text = board_tool::DealText(c);
  // The picture, then the pair count or, for a winnable deal, its order.
  FUZZ_CHECK(!text.empty() && text.back() == '\n');
  FUZZ_CHECK(text.find(c.winnable ? "\npair " : "\npairs ") != std::string::npos);
  return 0;
}
