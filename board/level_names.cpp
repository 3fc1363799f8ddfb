// One reading of board names for the game, its wiring, the web page and orchard-board.
#include "board/level_names.h"

#include <cctype>

namespace board {
namespace {
std::string Lower(std::string_view s) {
  std::string out(s);
  // A plain char may be negative, which tolower does not accept, hence the cast to unsigned char.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

std::optional<LevelChoice> ParseLevelName(std::string_view name) {
  const std::string n = Lower(name);
  if (n == "easy") return LevelChoice{0, 0, false};
  if (n == "hard") return LevelChoice{0, 1, false};
  if (n == "random") return LevelChoice{1, 0, true};
  // The size test runs first so the indexing stays in bounds, and it limits N to two digits, so k
  // cannot pass 99.
  if (n.size() < 3 || n.size() > 4 || n[0] != 'r' || n[1] != '-' || n[2] == '0') return std::nullopt;
  int k = 0;
  for (size_t i = 2; i < n.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(n[i]))) return std::nullopt;
    k = k * 10 + (n[i] - '0');
  }
  if (k < 1 || k > 16) return std::nullopt;
  // Levels count from zero: "r-16" gives k = 16 and selLevel 15.
  return LevelChoice{1, k - 1, false};
}

std::string LevelName(const LevelChoice& c) {
  // Must come first: the parsed "random" also has selDiff 1 and selLevel 0, which would otherwise
  // print as "R-1".
  if (c.random) return "random";
  if (c.selDiff == 0) return c.selLevel == 1 ? "hard" : "easy";
  return "R-" + std::to_string(c.selLevel + 1);
}

}  // namespace board
