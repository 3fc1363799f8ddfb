// orchard-board: deals levels and answers path and pair questions on board
// pictures, so rules can be checked and bugs reported as plain text.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "board/board_model.h"
#include "board/board_picture.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace {

constexpr int kBadInput = 2;

const char* const kUsage =
    "usage: orchard-board level NAME [--seed N] | path FILE X1 Y1 X2 Y2 | pairs FILE"
    " (NAME: easy, hard, R-1 .. R-16; add --verbose for the game's log lines)";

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
  const int count = m.CheckEnPairAmount();
  std::printf("pairs %d %d %d %d %d\n", count, m.enPairHitX1, m.enPairHitY1, m.enPairHitX2, m.enPairHitY2);
}

int Level(const std::vector<std::string>& args) {
  if (args.empty()) return Bad("level needs a NAME");
  uint64_t seed = 1;
  std::string name;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--seed") {
      if (i + 1 >= args.size()) return Bad("--seed needs a number");
      if (!ParseNumber(args[i + 1], seed)) return Bad("--seed wants a whole number, not '" + args[i + 1] + "'");
      ++i;
    } else if (name.empty()) {
      name = args[i];
    } else {
      return Bad("unexpected argument '" + args[i] + "'");
    }
  }
  int selDiff = 0, selLevel = 0;
  if (!ParseLevel(name, selDiff, selLevel)) return Bad("unknown level '" + name + "' (easy, hard, R-1 .. R-16)");

  // The game's board start, every draw from one source.
  core::Random rng(seed);
  board::BoardModel m(shared::G(), rng);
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

int Path(const std::vector<std::string>& args) {
  if (args.size() != 5) return Bad("path needs FILE X1 Y1 X2 Y2");
  int c[4];
  for (int i = 0; i < 4; ++i)
    if (!ParseNumber(args[i + 1], c[i])) return Bad("cell coordinate '" + args[i + 1] + "' is not a whole number");
  board::BoardModel m;
  std::string error;
  if (!LoadPicture(m, args[0], error)) return Bad(error);
  const auto& mc = m.State().MakeCube;
  for (int i = 0; i < 4; i += 2) {
    if (!m.IsInsideSearchArea(c[i], c[i + 1]))
      return Bad("cell (" + std::to_string(c[i]) + ", " + std::to_string(c[i + 1]) + ") is outside the board (x 0.." +
                 std::to_string(mc.DefMaxX) + ", y 0.." + std::to_string(mc.DefMaxY) + ")");
  }
  const int result = m.CaleMatch(c[3], c[2], c[1], c[0]);
  std::printf("%d %d %.4f %.4f %.4f %.4f\n", result, m.TrackPosCount, m.TrackPos0.x, m.TrackPos0.z, m.TrackPos1.x,
              m.TrackPos1.z);
  return 0;
}

int Pairs(const std::vector<std::string>& args) {
  if (args.size() != 1) return Bad("pairs needs FILE");
  board::BoardModel m;
  std::string error;
  if (!LoadPicture(m, args[0], error)) return Bad(error);
  PrintPairs(m);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args;
  bool verbose = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--verbose")
      verbose = true;
    else
      args.emplace_back(argv[i]);
  }
  core::SetLogToStderr(verbose);
  if (args.empty()) return Bad(kUsage);
  const std::string command = args.front();
  args.erase(args.begin());
  if (command == "level") return Level(args);
  if (command == "path") return Path(args);
  if (command == "pairs") return Pairs(args);
  return Bad("unknown command '" + command + "'; " + kUsage);
}
