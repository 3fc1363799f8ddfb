// The game's words: one row per role, English and Chinese side by side.
#include "content/strings/strings.h"

namespace content {
namespace {

// Texts sit in a compile-time table that is indexed directly by the phrase's number, with no
// search. That works only while row and enum order agree, so two static assertions check the count
// and the order at build time. Wording is the way into the table, and ShownLevelName builds on it
// through Say to put together a level's name.
struct Row {
  Phrase role;
  Words words;
};

// The table is constexpr so that the assertions below can read it. HelpPathJoins and HelpTwoTurns
// form one sentence in both languages, but the turn limit stands in the second row in English and
// in the first in Chinese, so the two must be shown together and in order. Equal texts under
// different roles, such as the two "How to play" rows, can be reworded separately.
constexpr Row kRows[] = {
    {Phrase::GameName, {"Orchard", "果园"}},
    {Phrase::TitleName, {"Orchard", "果园连连看"}},
    {Phrase::WindowTitle, {"Orchard", "果园"}},
    {Phrase::TitleTagline, {"pairs in the garden", "配对消除"}},
    {Phrase::MenuEasy, {"Easy", "简单"}},
    {Phrase::MenuHard, {"Hard", "困难"}},
    {Phrase::MenuRandom, {"Random", "随机"}},
    {Phrase::MenuHowToPlay, {"How to play", "玩法"}},
    {Phrase::MenuWinnableOn, {"Winnable deals: on", "必胜牌局：开"}},
    {Phrase::MenuWinnableOff, {"Winnable deals: off", "必胜牌局：关"}},
    {Phrase::MenuFallingOn, {"Falling tiles: on", "方块下落：开"}},
    {Phrase::MenuFallingOff, {"Falling tiles: off", "方块下落：关"}},

    {Phrase::HelpHeading, {"How to play", "玩法"}},
    {Phrase::HelpTapTwo, {"Tap two tiles of the same fruit.", "点两个相同的水果。"}},
    {Phrase::HelpPathJoins, {"They pair if a path joins them", "用不超过两个拐弯的路径"}},
    {Phrase::HelpTwoTurns, {"with at most two turns.", "连起来就能消除。"}},
    {Phrase::HelpTurnCount, {"0, 1 or 2 turns: yes.  3 turns: no.", "0、1、2个拐弯可以，3个不行。"}},
    {Phrase::HelpGoal, {"Clear the garden to win!", "清空果园就过关！"}},

    {Phrase::HudLevel, {"LEVEL", "关卡"}},
    {Phrase::HudTiles, {"TILES", "方块"}},
    {Phrase::HudPairs, {"MOVES", "可消"}},
    {Phrase::HudBest, {"BEST", "最佳"}},
    {Phrase::HudTime, {"TIME", "用时"}},
    {Phrase::LevelEasy, {"Easy", "简单"}},
    {Phrase::LevelHard, {"Hard", "困难"}},
    {Phrase::LevelRandom, {"R-", "随机"}},
    {Phrase::ShelfHome, {"HOME", "主页"}},
    {Phrase::ShelfHint, {"HINT", "提示"}},
    {Phrase::ShelfShuffle, {"SHUFFLE", "洗牌"}},
    {Phrase::ShelfSound, {"SOUND", "声音"}},
    {Phrase::ShelfMuted, {"MUTED", "静音"}},
    {Phrase::NoticeNoClear, {"No way to clear the board is left", "已无法清空棋盘"}},

    {Phrase::PanelCleared, {"Cleared!", "过关啦!"}},
    {Phrase::PanelGameOver, {"Game over", "游戏结束"}},
    {Phrase::PanelYourTime, {"YOUR TIME", "用时"}},
    {Phrase::PanelNext, {"NEXT", "下一关"}},
    {Phrase::PanelAgain, {"AGAIN", "再来"}},
    {Phrase::PanelHome, {"HOME", "主页"}},
    {Phrase::PanelTryAgain, {"TRY AGAIN", "再试一次"}},
    {Phrase::PanelNoPair, {"No pair can be removed", "没有能消除的一对了"}},
    {Phrase::NewRecord, {"New record!", "新纪录!"}},
    {Phrase::UndoKeepsBest, {"Undo was used: the best time stays", "用过撤销：最佳时间不变"}},
    {Phrase::BonusTurnACard, {"Turn a card for a bonus", "翻开一张牌，领取奖励"}},
    {Phrase::BonusWonHint, {"Next board: one more hint", "下一局：多一次提示"}},
    {Phrase::BonusWonWinnable, {"Next board: a winnable deal", "下一局：必胜牌局"}},
    {Phrase::BonusNoteHint, {"Bonus: one more hint", "奖励：多一次提示"}},
    {Phrase::BonusNoteWinnable, {"Bonus: this deal can be cleared", "奖励：本局必能清空"}},

    {Phrase::PausedTitle, {"Paused", "已暂停"}},
    {Phrase::PausedGoOn, {"Tap or press P to go on", "轻触或按 P 继续"}},
    {Phrase::PauseResume, {"RESUME", "继续"}},
    {Phrase::PauseUndo, {"UNDO", "撤销"}},

    {Phrase::PromoHardBoard, {"Try the Hard board!", "挑战困难关卡!"}},
    {Phrase::PromoGardenBoards, {"16 garden boards to explore!", "16个果园关卡等你来玩!"}},
    {Phrase::PromoBestTime, {"Beat your best time!", "刷新你的最佳用时!"}},
    {Phrase::PromoPlay, {"Play", "开玩"}},
    {Phrase::PromoPlayNow, {"Play now", "马上玩"}},
};

// Compares each row's role with its position: if MenuEasy and MenuHard swapped places, the check
// would fail at index 4.
constexpr bool RowsFollowRoles() {
  for (int i = 0; i < kPhrases; ++i)
    if (static_cast<int>(kRows[i].role) != i) return false;
  return true;
}
// The order check stops at kPhrases and would not notice surplus rows at the end, so the count is
// checked on its own. A new phrase needs its enum entry and its row in the same place.
static_assert(sizeof(kRows) / sizeof(kRows[0]) == kPhrases, "one row per phrase");
static_assert(RowsFollowRoles(), "rows follow the order of Phrase");

}  // namespace

const Words& Wording(Phrase p) {
  // Static, because a reference to it is returned and must outlive the call.
  static constexpr Words kNone{"", ""};
  const int i = static_cast<int>(p);
  // Phrase::Count equals kPhrases, so it gets kNone too, as does a negative value.
  return i >= 0 && i < kPhrases ? kRows[i].words : kNone;
}

std::string ShownLevelName(int selDiff, int selLevel, bool chinese) {
  // selLevel counts from 0 but is shown from 1: 11 gives "R-12". When selDiff is 0 it only chooses
  // between the two fixed names, and any nonzero value means Hard.
  if (selDiff != 0) return Say(Phrase::LevelRandom, chinese) + std::to_string(selLevel + 1);
  return Say(selLevel != 0 ? Phrase::LevelHard : Phrase::LevelEasy, chinese);
}

}  // namespace content
