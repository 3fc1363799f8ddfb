// The orchard command line.
#pragma once
#include <string>
#include <utility>
#include <vector>

struct AppOptions {
  bool headless = false;
  bool help = false;
  bool version = false;
  long seed = -1;  // < 0: from the clock
  int width = 540, height = 960;
  bool sizeGiven = false;
  std::string dataDir;
  std::string lang;
  long frames = -1;
  std::string scriptFile;
  std::string logFile;  // "-": stderr; empty: DATA_DIR/orchard.log
  bool verbose = false;
  float dt = 1.0f / 60.0f;
  bool dtGiven = false;
  std::vector<std::pair<std::string, long>> screenshots;
  std::vector<std::pair<std::string, long>> dumps;
  bool noAds = false;
  std::string deal;  // "", "classic" or "winnable"; empty: the menu's stored choice
  std::string gravity;  // "", or none|down|up|left|right; empty: the menu's Falling tiles switch
  bool noBonus = false;
  std::string board;  // start on the play screen with this board
  std::string autoplay;  // "", "plain" or "solver"
  float autoplayDelay = 0.4f;
  int games = 1;
  std::string after = "again";  // again, next or home, between autoplay games
};

// Parses argv (or the words after the program name). On a bad switch returns
// false with one line in *error; --help and --version only set their flags.
bool ParseOptions(int argc, char** argv, AppOptions* o, std::string* error);
bool ParseOptions(const std::vector<std::string>& args, AppOptions* o, std::string* error);
// Switches that make no sense together (each fine alone); false with one line.
bool CheckOptionPairs(const AppOptions& o, std::string* error);
std::string UsageText();
