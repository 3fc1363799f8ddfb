// The values every screen shares for the life of the program, in one object.
#pragma once
#include <array>
#include <string>

#include "board/board.h"

namespace shared {

using Grid = board::Grid;

// The player's choice of board and the hint and reshuffle allowances.
struct MenuScriptState {
  int ReshuffleCount = 0;
  int HintCount = 0;
  int SelStyle = 0;
  int SelDiff = 0;   // 0: Easy or Hard; 1: one of the sixteen random boards
  int SelLevel = 0;  // with SelDiff 0: 0 Easy, 1 Hard; with SelDiff 1: 0..15
  bool SelSoundFlag = true;
  bool WinnableDeals = false;  // deal boards that can be cleared; stored as "WinnableDeals"
  std::array<int, 310> TabDefBuf{};  // kind of tile k+1 in dealing order
};

// The level in play.
struct PlayScriptState {
  int FinalFlag = 0;  // 0 in play, 1 cleared, 2 lost
  int enPairAmounmt = 0;
  int CardAmount = 0;
  bool ReadyRunFlag = false;
  int PlayAudioIndex = -1;  // 1..4 a pending event sound; 0 and -1 none
};

// Language and the requests to the advertisement scheduler.
struct StartScriptState {
  std::string Langauge;  // empty until the start screen has read the device
  bool InterstitialShowFlag = false;
  bool InterstitialReloadFlag = false;
  bool InterstitialCloseFlag = false;
  bool BannerViewReloadFlag = false;
  bool BannerViewCloseFlag = false;
  bool MidBannerViewReloadFlag = false;
  bool MidBannerViewCloseFlag = false;
  // Filled by the settings loader.
  std::string AD_BANNER_ID;
  std::string AD_INTER_ID;
  std::string AD_MIDBANNER_ID;
  std::string AD_REWARD_ID;
  int AdsWidth = 0;
  int AdsHeight = 0;
  float AdsOffsetY = 0;
  float AdsScale = 0;
  float AdsPosX = 0;
  float AdsPosY = 0;
};

// The board component's values beside the board itself.
struct MakeCubeState {
  float ShowHintTime = 0;
  std::array<int, 36> TabDefInit = MakeTabDefInit();

 private:
  static constexpr std::array<int, 36> MakeTabDefInit() {
    std::array<int, 36> t{};
    for (int i = 0; i < 35; ++i) t[i] = i;
    t[35] = 0;
    return t;
  }
};

struct GameState {
  MenuScriptState MenuScript;
  PlayScriptState PlayScript;
  StartScriptState StartScript;
  MakeCubeState MakeCube;
  board::Board Board;  // the board in play
};

// The one process-wide state.
GameState& G();
// Back to the program-start values (tests).
void ResetGameState();

}  // namespace shared
