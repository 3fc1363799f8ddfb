// The board names people type (easy, hard, random, R-1 .. R-16) and the menu choice each stands for.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace board {

struct LevelChoice {
  int selDiff = 0;   // 0 the two fixed boards, 1 the sixteen random ones
  int selLevel = 0;  // easy 0, hard 1; R-N is N - 1
  bool random = false;  // one of the sixteen, picked when the game starts
};

// Case does not matter ("Easy", "r-3"); R-N takes N in 1..16 without a sign or leading zero.
std::optional<LevelChoice> ParseLevelName(std::string_view name);
// The name the game writes: "easy", "hard", "random" or "R-N".
std::string LevelName(const LevelChoice& choice);

inline constexpr const char* kLevelNamesHelp = "easy, hard, random or R-1 .. R-16";

}  // namespace board
