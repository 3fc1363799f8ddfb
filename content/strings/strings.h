// Every word the player reads, in English and Chinese, looked up by what it is for.
#pragma once
#include <string>

namespace content {

// One row of the table per role; the rows in strings.cpp follow this order.
enum class Phrase {
  // Start screen, title and menu
  GameName,       // the logo's name
  TitleName,      // the menu title's name
  WindowTitle,    // the window's title bar and the page's tab
  TitleTagline,
  MenuEasy,
  MenuHard,
  MenuRandom,
  MenuHowToPlay,
  MenuWinnableOn,
  MenuWinnableOff,
  MenuFallingOn,
  MenuFallingOff,
  // The how-to-play sheet
  HelpHeading,
  HelpTapTwo,
  HelpPathJoins,
  HelpTwoTurns,
  HelpTurnCount,
  HelpGoal,
  // Play screen: the top bar's captions, the level names, the shelf, the notice
  HudLevel,
  HudTiles,
  HudPairs,  // pairs that can be removed now
  HudBest,
  HudTime,
  LevelEasy,
  LevelHard,
  LevelRandom,  // followed by the board's number
  ShelfHome,
  ShelfHint,
  ShelfShuffle,
  ShelfSound,
  ShelfMuted,
  NoticeNoClear,
  // End panels and end-of-game words
  PanelCleared,
  PanelGameOver,
  PanelYourTime,
  PanelNext,
  PanelAgain,
  PanelHome,
  PanelTryAgain,
  PanelNoPair,
  NewRecord,
  UndoKeepsBest,  // the cleared panel's line when undo helped
  // The bonus cards on the cleared panel, and the next board's note of what they gave
  BonusTurnACard,
  BonusWonHint,
  BonusWonWinnable,
  BonusNoteHint,
  BonusNoteWinnable,
  // The pause sheet
  PausedTitle,
  PausedGoOn,
  PauseResume,
  PauseUndo,
  // House promotions
  PromoHardBoard,
  PromoGardenBoards,
  PromoBestTime,
  PromoPlay,
  PromoPlayNow,

  Count
};

// A phrase in English and Chinese.
struct Words {
  const char* en;
  const char* zh;
};
inline const char* Pick(const Words& w, bool chinese) { return chinese ? w.zh : w.en; }

const Words& Wording(Phrase p);
inline const char* Say(Phrase p, bool chinese) { return Pick(Wording(p), chinese); }
// A board's name as the level cell shows it: "Easy", "Hard", "R-12"; "简单", "困难", "随机12".
std::string ShownLevelName(int selDiff, int selLevel, bool chinese);

// Roles run from 0 to kPhrases - 1, for tools and tests that go through them all.
constexpr int kPhrases = static_cast<int>(Phrase::Count);

}  // namespace content
