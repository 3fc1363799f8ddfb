// The game's state by role, kept by the runtime (rt::Runtime::State<T>()): the
// player's choice, the round in play and the requests to the ad scheduler.
#pragma once
#include <string>

namespace game {

// What a turned bonus card gives the next board.
struct Reward {
  int extraHints = 0;
  bool winnableDeal = false;
  bool any() const { return extraHints > 0 || winnableDeal; }
};

// A won reward waits in the store under this key until the next board takes it:
// 0 (or no key) none, 1 one more hint, 2 a winnable deal.
inline constexpr const char* kStoredRewardKey = "BonusReward";
inline int StoredRewardCode(const Reward& r) { return r.winnableDeal ? 2 : r.extraHints > 0 ? 1 : 0; }
// False, and *out untouched, for a number no reward is stored as.
inline bool RewardFromStoredCode(int code, Reward* out) {
  if (code < 0 || code > 2) return false;
  *out = {};
  out->extraHints = code == 1 ? 1 : 0;
  out->winnableDeal = code == 2;
  return true;
}

// The player's choice of board, the allowances and settings that go with it.
struct Choice {
  int ReshuffleCount = 0;
  int HintCount = 0;
  int SelStyle = 0;
  int SelDiff = 0;   // 0: Easy or Hard; 1: one of the sixteen random boards
  int SelLevel = 0;  // with SelDiff 0: 0 Easy, 1 Hard; with SelDiff 1: 0..15
  bool SelSoundFlag = true;
  bool WinnableDeals = false;  // deal boards that can be cleared; stored as "WinnableDeals"
  bool FallingTiles = false;   // tiles close up after a pair is taken; stored as "FallingTiles"
  // --gravity for this run as a board::Gravity value; -1: the Falling tiles switch decides.
  int GravityOverride = -1;
  bool BonusRound = true;  // offer the bonus cards after a clear (--no-bonus turns it off)
  Reward NextReward;       // won on the last cleared board, for the next one
  std::string language;  // empty until the start screen has read the device
};

// The round in play.
struct Round {
  int FinalFlag = 0;  // 0 in play, 1 cleared, 2 lost
  int removablePairs = 0;
  int CardAmount = 0;  // tiles left, as the board last counted them
  bool ReadyRunFlag = false;
  int PlayAudioIndex = -1;  // 1..4 a pending event sound; 0 and -1 none
  float ShowHintTime = 0;   // seconds the hint stays up
  Reward reward;            // the bonus this board honours, taken from Choice::NextReward
  // The player's side of the round, set by the play screen and the board.
  float Clock = 0;      // seconds on the clock
  bool Paused = false;  // the pause sheet is up; the board and its timers wait
  int UndoSteps = 0;    // removed pairs the board can put back
  bool UndoUsed = false;
  int CursorX = -1, CursorY = -1;  // the keyboard cursor's cell; -1 while hidden
  bool CursorShown() const { return CursorX >= 0 && CursorY >= 0; }
  // Screen rows an end panel keeps between: under the top bar and the promotion's room, above
  // the shelf; set by the play screen when a panel goes up.
  float PanelTop = 0, PanelBottom = 0;
  // The bonus round on the cleared panel: dealt yet, and the card turned (-1 none yet).
  bool BonusOffered = false;
  int BonusCard = -1, BonusKind = -1;
};

// What the screens ask of the advertisement scheduler, and its settings.
struct AdRequests {
  bool InterstitialShowFlag = false;
  bool InterstitialReloadFlag = false;
  bool InterstitialCloseFlag = false;
  bool BannerViewReloadFlag = false;
  bool BannerViewCloseFlag = false;
  bool MidBannerViewReloadFlag = false;
  bool MidBannerViewCloseFlag = false;
  // Where the banner stands: at the foot of the menu; over the end panels at the top,
  // BannerEdgeGap screen pixels down, under the play screen's top bar, where it covers
  // neither a bar nor a panel's buttons.
  bool BannerOnTop = false;
  float BannerEdgeGap = 0;
  // Screen pixels a full-width promotion takes on this screen, 0 with promotions off: the
  // room the end panels leave for it under the top bar before it has loaded.
  float BannerRoom = 0;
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

}  // namespace game
