// orchard-board: deals levels and answers path and pair questions on board
// pictures, so rules can be checked and bugs reported as plain text.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "board/board_model.h"
#include "platform/core/cli.h"
#include "board/board_picture.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace {

constexpr int kBadInput = 2;

int Bad(const std::string& message) {
  std::fprintf(stderr, "orchard-board: %s\n", message.c_str());
  return kBadInput;
}

template <typename T>
bool ParseNumber(const std::string& s, T& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && !s.empty();
}

// easy, hard or R-1 .. R-16 to the menu's choice.
bool ParseLevel(const std::string& name, int& selDiff, int& selLevel) {
  if (name == "easy" || name == "Easy") {
    selDiff = 0;
    selLevel = 0;
    return true;
  }
  if (name == "hard" || name == "Hard") {
    selDiff = 0;
    selLevel = 1;
    return true;
  }
  int k = 0;
  if (name.size() > 2 && (name[0] == 'R' || name[0] == 'r') && name[1] == '-' && ParseNumber(name.substr(2), k) &&
      k >= 1 && k <= 16) {
    selDiff = 1;
    selLevel = k - 1;
    return true;
  }
  return false;
}

void PrintPairs(board::BoardModel& m) {
  const int count = m.CountRemovablePairs();
  std::printf("pairs %d %d %d %d %d\n", count, m.enPairHitX1, m.enPairHitY1, m.enPairHitX2, m.enPairHitY2);
}

int Level(const std::string& name, uint64_t seed) {
  int selDiff = 0, selLevel = 0;
  if (!ParseLevel(name, selDiff, selLevel)) return Bad("unknown level '" + name + "' (easy, hard, R-1 .. R-16)");

  // The game's board start, every draw from one source.
  core::Random rng(seed);
  auto state = std::make_unique<shared::GameState>();
  board::BoardModel m(*state, rng);
  m.SelDiff = selDiff;
  m.SelLevel = selLevel;
  m.ComputeScreenOffset(1080, 1920);
  m.AllocateGrids();
  m.CleanMem();
  m.ResetTileGrid();
  m.CopyLevelBuffer0(m.SelLevel);
  m.MasterScale = 1.0f;
  m.InitData();
  m.CreateCubeGrid();
  m.RandomStartup();
  std::fputs(board::PrintBoardPicture(m).c_str(), stdout);
  PrintPairs(m);
  return 0;
}

bool LoadPicture(board::BoardModel& m, const std::string& path, std::string& error) {
  m.ComputeScreenOffset(1080, 1920);  // aspect 0.5625
  return board::LoadBoardPictureFile(m, path, &error);
}

int Path(const std::string& file, const std::vector<std::string>& cells) {
  int c[4];
  for (int i = 0; i < 4; ++i)
    if (!ParseNumber(cells[i], c[i])) return Bad("cell coordinate '" + cells[i] + "' is not a whole number");
  auto state = std::make_unique<shared::GameState>();
  board::BoardModel m(*state);
  std::string error;
  if (!LoadPicture(m, file, error)) return Bad(error);
  const auto& mc = m.Value();
  for (int i = 0; i < 4; i += 2) {
    if (!m.IsInsideSearchArea(c[i], c[i + 1]))
      return Bad("cell (" + std::to_string(c[i]) + ", " + std::to_string(c[i + 1]) + ") is outside the board (x 0.." +
                 std::to_string(mc.maxX) + ", y 0.." + std::to_string(mc.maxY) + ")");
  }
  const int result = m.TracePath({c[0], c[1]}, {c[2], c[3]});
  std::printf("%d %d %.4f %.4f %.4f %.4f\n", result, m.TrackPosCount, m.TrackPos0.x, m.TrackPos0.z, m.TrackPos1.x,
              m.TrackPos1.z);
  return 0;
}

int Pairs(const std::string& file) {
  auto state = std::make_unique<shared::GameState>();
  board::BoardModel m(*state);
  std::string error;
  if (!LoadPicture(m, file, error)) return Bad(error);
  PrintPairs(m);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("The board model on the command line: deals boards and answers path and pair questions "
               "about board pictures (text files, one row per line).",
               "orchard-board");
  app.set_version_flag("--version", std::string("orchard-board ") + core::Version(), "print the version and exit");
  app.set_help_flag("-h,--help", "print this help and exit");
  app.require_subcommand(1);
  app.fallthrough();  // --verbose may come after the command, as it always could
  bool verbose = false;
  app.add_flag("--verbose", verbose, "also print the game's log lines");
  std::string name, file;
  std::string seed = "1";
  std::vector<std::string> cells;
  CLI::App* level = app.add_subcommand("level", "deal a board and print it with its pair count");
  level->add_option("NAME", name, "easy, hard, R-1 .. R-16")->required();
  level->add_option("--seed", seed, "the deal's random seed (default 1)")->type_name("N");
  CLI::App* path = app.add_subcommand("path", "the path joining two cells of a board picture, if any");
  path->add_option("FILE", file, "board picture")->required();
  path->add_option("CELLS", cells, "X1 Y1 X2 Y2")->expected(4)->required();
  CLI::App* pairs = app.add_subcommand("pairs", "the pairs that can be taken on a board picture");
  pairs->add_option("FILE", file, "board picture")->required();
  app.footer("Exit status: 0 answered, 2 bad input.");

  if (const int status = core::ParseMain(app, argc, argv); status >= 0) return status;
  core::SetLogToStderr(verbose);
  if (*level) {
    uint64_t s = 0;
    if (!ParseNumber(seed, s)) return Bad("--seed wants a whole number, not '" + seed + "'");
    return Level(name, s);
  }
  if (*path) return Path(file, cells);
  return Pairs(file);
}
