// The real game driven through script lines and read through the state dump: pause, the honest
// clock, undo, the refused pair's answer and a game played from the keyboard alone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "autoplay/solver.h"
#include "autoplay/state_dump.h"
#include "board/board_state.h"
#include "content/scenes/content.h"
#include "engine/core/log.h"
#include "engine/runtime/script.h"
#include "engine/runtime/ui.h"
#include "game/state.h"
#include "platform/headless/headless.h"

namespace {

class ScriptedPlay : public ::testing::Test {
 protected:
  ScriptedPlay() {
    core::SetLogToStderr(false);
    rt.device().screenWidth = 540;
    rt.device().screenHeight = 960;
    rt.random().Seed(7);
  }
  ~ScriptedPlay() override { core::SetLogToStderr(true); }

  // The game from its first screen; `board` empty starts on the menu.
  void Boot(const std::string& board, bool ads = false, bool winnable = false) {
    content::Options o;
    o.board = board;
    o.noAds = !ads;
    o.dataDir = ::testing::TempDir();
    rt.State<game::Choice>().WinnableDeals = winnable;
    content::RegisterAll(rt, o);
    rt.LoadSceneNow(content::FirstScene(rt, o));
  }
  // Boots on the Easy board and runs until its clock has started.
  void StartEasy(bool winnable = false) {
    Boot("easy", false, winnable);
    ASSERT_TRUE(RunUntil([&] { return Dump()["play"]["clock"].get<double>() > 0; }, 900));
  }

  nlohmann::json Dump() { return nlohmann::json::parse(autoplay::DumpStateJson(rt)); }
  double Clock() { return Dump()["play"]["clock"].get<double>(); }
  bool Paused() { return Dump()["play"]["paused"].get<bool>(); }

  // Script lines whose frames count from now ("0 key P" is pressed in the next frame).
  void Script(const std::string& lines) {
    std::string text;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
      if (line.empty()) continue;
      const size_t sp = line.find(' ');
      text += std::to_string(runner.framesRun() + std::stol(line.substr(0, sp))) + line.substr(sp) + "\n";
    }
    std::vector<rt::ScriptAction> acts;
    std::string err;
    ASSERT_TRUE(rt::ParseScript(text, &acts, &err)) << err;
    runner.SetScript(acts);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runner.StepOne();
  }
  bool RunUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      runner.StepOne();
      if (pred()) return true;
    }
    return false;
  }

  // Where a tap lands on the tile of cell (x, y), or on a named button.
  std::string TapAt(const std::string& name) {
    for (const auto& t : autoplay::TappableObjects(rt))
      if (t.name == name || t.path == name) {
        const auto c = t.rect.center();
        return "tap " + std::to_string(c.x) + " " + std::to_string(c.y);
      }
    ADD_FAILURE() << "nothing tappable named " << name;
    return "tap 0 0";
  }
  std::string TapCell(int x, int y) {
    const board::Board& b = board();
    return TapAt("MJ:" + std::to_string(b.tiles[x][y]) + ":" + std::to_string(x) + ":" + std::to_string(y));
  }
  const board::Board& board() { return rt.State<board::BoardState>().Board; }

  rt::Runtime rt;
  headless::Runner runner{rt, 1.0f / 60};
};

// Every field of the board value.
void ExpectSameBoard(const board::Board& a, const board::Board& b) {
  EXPECT_EQ(a.tiles, b.tiles);
  EXPECT_EQ(a.kinds, b.kinds);
  EXPECT_EQ(a.layout, b.layout);
  EXPECT_EQ(a.maxX, b.maxX);
  EXPECT_EQ(a.maxY, b.maxY);
  EXPECT_EQ(a.tileCount, b.tileCount);
  EXPECT_EQ(a.pairCount, b.pairCount);
  EXPECT_EQ(a.gravity, b.gravity);
}

TEST_F(ScriptedPlay, EveryWayToPauseStopsTheClockUntilTheGameGoesOn) {
  const struct {
    const char* pause;
    const char* resume;  // "sheet" taps the pause sheet's shade
  } ways[] = {{"key P", "key P"},          {"key Pause", "key p"}, {"escape", "escape"},
              {"focus lost", "sheet"},     {"key Escape", "key P"}, {"key P", "resume"}};
  StartEasy();
  for (const auto& w : ways) {
    SCOPED_TRACE(std::string(w.pause) + " / " + w.resume);
    Script(std::string("0 ") + w.pause);
    Frames(1);
    ASSERT_TRUE(Paused());
    const double held = Clock();
    Frames(300);
    EXPECT_EQ(Clock(), held) << "the clock ran while paused";
    EXPECT_TRUE(Dump()["play"]["paused"].get<bool>());
    // The sheet's shade, clear of its buttons.
    const std::string resume = std::string(w.resume) == "sheet"    ? "tap 30 30"
                               : std::string(w.resume) == "resume" ? TapAt("PauseSheet/Canvas/PbResume")
                                                                   : w.resume;
    Script(std::string(w.pause) == "focus lost" ? "0 focus gained\n1 " + resume : "0 " + resume);
    Frames(2);
    EXPECT_FALSE(Paused());
    Frames(60);
    const int late = std::string(w.pause) == "focus lost";  // the tap came a frame after the focus
    EXPECT_NEAR(Clock(), held + (61.0 - late) / 60, 1e-3) << "the clock runs again";
  }
  EXPECT_EQ(rt.State<game::Round>().FinalFlag, 0);
}

TEST_F(ScriptedPlay, AWindowMinimisedAndBackBeforeAFrameComesBackPaused) {
  StartEasy();
  rt.input().focusLost = true;  // what the window front end tells of a minimise and restore
  Frames(1);
  EXPECT_TRUE(Paused());
  Script("0 key P");
  Frames(2);
  EXPECT_FALSE(Paused()) << "and once resumed it stays so";
}

TEST_F(ScriptedPlay, HAsksForAHintAndCtrlNOrF5StartTheBoardAgain) {
  StartEasy();
  Script("0 key H");
  Frames(2);
  EXPECT_EQ(rt.State<game::Choice>().HintCount, 2);
  EXPECT_GT(rt.State<game::Round>().ShowHintTime, 0);
  for (const char* again : {"key Ctrl+N", "key F5"}) {
    SCOPED_TRACE(again);
    ASSERT_TRUE(RunUntil([&] { return Clock() > 0.5; }, 900));
    Script(std::string("0 ") + again);
    Frames(3);
    EXPECT_EQ(Clock(), 0) << "a fresh board, its clock not started";
    EXPECT_EQ(rt.State<game::Choice>().HintCount, 3);
  }
  ASSERT_TRUE(RunUntil([&] { return Clock() > 0.5; }, 900));
  Script("0 key N");
  Frames(3);
  EXPECT_GT(Clock(), 0.5) << "N alone is no key of the game";
}

TEST_F(ScriptedPlay, EscapeInPlayOpensTheSheetWithItsButtons) {
  StartEasy();
  Script("0 escape");
  Frames(1);
  ASSERT_TRUE(Paused());
  for (const char* b : {"PbResume", "PbUndo", "PbAgain", "PbHome"}) {
    rt::Object* o = rt.Find(std::string("PauseSheet/Canvas/") + b);
    EXPECT_TRUE(o && o->activeInHierarchy()) << b;
  }
  // No tile of the board can be tapped through the sheet.
  const int tiles = board().tileCount;
  Script("0 " + TapCell(1, 1));
  Frames(2);
  EXPECT_EQ(board().tileCount, tiles);
  EXPECT_FALSE(Paused()) << "the tap went to the sheet, which goes on";
}

TEST_F(ScriptedPlay, APromotionOverTheBoardAddsNothingToTheClockAndEscapeClosesIt) {
  Boot("", /*ads=*/true);
  ASSERT_TRUE(RunUntil([&] { return rt.activeScene() == "Menu"; }, 200));
  Frames(120);  // the menu's buttons unlock and its promotion loads
  Script("0 " + TapAt("ButtonEasy"));
  // The game's opening promotion, left up while the board is dealt and stands.
  ASSERT_TRUE(RunUntil([&] { return rt.covered(); }, 60));
  Frames(600);
  ASSERT_TRUE(rt.State<game::Round>().ReadyRunFlag);
  EXPECT_EQ(Clock(), 0) << "the clock started under the promotion";
  Script("0 escape");
  Frames(1);
  EXPECT_FALSE(rt.covered()) << "Escape closes the promotion";
  EXPECT_FALSE(Paused()) << "and goes no further";
  Frames(30);
  EXPECT_NEAR(Clock(), 30.0 / 60, 1e-3);

  // One more in the middle of the game: the clock stands from its first frame to its last.
  auto& ads = rt.State<game::AdRequests>();
  ads.InterstitialReloadFlag = true;
  Frames(90);
  ads.InterstitialShowFlag = true;
  ASSERT_TRUE(RunUntil([&] { return rt.covered(); }, 30));
  const double shown = Clock();
  Frames(240);
  Script("0 " + TapAt("HouseAds/Interstitial/Close"));
  Frames(1);
  ASSERT_FALSE(rt.covered());
  EXPECT_EQ(Clock(), shown) << "the closing frame passed under the promotion";
  Frames(30);
  EXPECT_NEAR(Clock(), shown + 30.0 / 60, 1e-3);
}

TEST_F(ScriptedPlay, CtrlZPutsPairsBackToTheBoardValueBeforeThem) {
  StartEasy();
  for (const int steps : {1, 2}) {
    SCOPED_TRACE(std::to_string(steps) + " pairs");
    const board::Board before = board();
    for (int k = 0; k < steps; ++k) {
      const auto pairs = autoplay::RemovablePairs(board());
      ASSERT_FALSE(pairs.empty());
      Script("0 " + TapCell(pairs[0].x1, pairs[0].y1) + "\n8 " + TapCell(pairs[0].x2, pairs[0].y2));
      Frames(30);
    }
    ASSERT_EQ(board().tileCount, before.tileCount - 2 * steps);
    EXPECT_EQ(Dump()["play"]["undo"], steps);
    std::string undo;
    for (int k = 0; k < steps; ++k) undo += std::to_string(2 * k) + " key Ctrl+Z\n";
    Script(undo);
    Frames(2 * steps + 2);
    ExpectSameBoard(board(), before);
    EXPECT_EQ(Dump()["play"]["undo"], 0);
    EXPECT_EQ(Dump()["PlayScript"]["CardAmount"], before.tileCount);
    // Every tile of the value stands as a tile object again.
    int tiles = 0;
    const nlohmann::json dump = Dump();
    for (const auto& t : dump["tappable"]) tiles += t["kind"] == "tile";
    EXPECT_EQ(tiles, before.tileCount);
  }
  EXPECT_TRUE(rt.State<game::Round>().UndoUsed);
}

TEST_F(ScriptedPlay, ARefusedPairShakesBothTilesWithTheSoftNoAndSelectsTheSecond) {
  StartEasy();
  // Two tiles of different kinds.
  board::Cell a{-1, -1}, b{-1, -1};
  board().ForEachTile([&](board::Cell c) {
    if (a.x < 0) a = c;
    else if (b.x < 0 && board().KindAt(c) != board().KindAt(a)) b = c;
  });
  ASSERT_GE(b.x, 0);
  rt::Object* second = rt.Find("MJ:" + std::to_string(board().tiles[b.x][b.y]) + ":" + std::to_string(b.x) + ":" +
                               std::to_string(b.y));
  ASSERT_NE(second, nullptr);
  const core::Vec3 home = second->position();
  rt.ClearSoundHistory();
  Script("0 " + TapCell(a.x, a.y) + "\n8 " + TapCell(b.x, b.y));
  Frames(11);
  EXPECT_GT(std::abs(second->position().x - home.x), 1e-3) << "the second tile shakes";
  bool no = false;
  for (const auto& s : rt.soundHistory()) no = no || s.clip == "Audio/NoPair";
  EXPECT_TRUE(no);
  Frames(30);
  EXPECT_EQ(second->position(), home) << "and comes to rest where it stood";
  EXPECT_TRUE(rt.Find("MJMask0")->activeSelf());
  EXPECT_NEAR(rt.Find("MJMask0")->position().x, home.x, 0.02) << "the selection moved to the second tile";
  EXPECT_EQ(board().tileCount, 56);
}

// Arrow presses, one a frame, from the cursor at `from` to `to`; then Return. Frames from `at`.
std::string WalkAndTap(board::Cell& from, board::Cell to, int& at) {
  std::string out;
  for (; from.x != to.x; from.x += from.x < to.x ? 1 : -1) out += std::to_string(at++) + (from.x < to.x ? " key Right\n" : " key Left\n");
  for (; from.y != to.y; from.y += from.y < to.y ? 1 : -1) out += std::to_string(at++) + (from.y < to.y ? " key Up\n" : " key Down\n");
  out += std::to_string(at++) + " key Return\n";
  return out;
}

TEST_F(ScriptedPlay, AKeyboardOnlyGameClearsTheEasyBoardInTheSolversOrder) {
  StartEasy(/*winnable=*/true);
  const autoplay::SolveResult plan = autoplay::Solve(board());
  ASSERT_TRUE(plan.solved);
  // The first arrow shows the cursor mid-board without moving it.
  board::Cell cursor{board().maxX / 2, board().maxY / 2};
  std::string script = "0 key Left\n";
  int at = 2;
  for (const auto& m : plan.moves) {
    script += WalkAndTap(cursor, {m.x1, m.y1}, at);
    script += WalkAndTap(cursor, {m.x2, m.y2}, at);
    at += 10;  // the pair goes and the board is free again
  }
  Script(script);
  Frames(1);
  EXPECT_EQ(Dump()["play"]["cursor"], nlohmann::json::array({board().maxX / 2, board().maxY / 2}));
  Frames(at);
  EXPECT_EQ(board().tileCount, 0);
  EXPECT_EQ(rt.State<game::Round>().FinalFlag, 1);
  // A cleared board cannot be undone.
  Script("0 key Ctrl+Z");
  Frames(2);
  EXPECT_EQ(board().tileCount, 0);
  ASSERT_TRUE(RunUntil([&] { return rt.Find("FinalPanel/FinalPass")->activeSelf(); }, 400));
  EXPECT_TRUE(rt.Find("FinalPanel/FinalPass/Canvas/NoteRecord")->activeSelf()) << "the first clear is a best";
  EXPECT_FALSE(rt.Find("FinalPanel/FinalPass/Canvas/NoteUndo")->activeSelf());
  EXPECT_EQ(Dump()["play"]["cursor"], nlohmann::json::array({cursor.x, cursor.y}));
  // Escape on the end panel leads home.
  Script("0 escape");
  Frames(3);
  EXPECT_EQ(rt.activeScene(), "Menu");
  EXPECT_EQ(Dump()["play"]["clock"], 0);
  EXPECT_TRUE(Dump()["play"]["cursor"].is_null());
}

TEST_F(ScriptedPlay, TheCursorStopsAtTheBoardsEdgeAndHidesWhenTheMouseMoves) {
  StartEasy();
  const int maxX = board().maxX, maxY = board().maxY;
  std::string keys = "0 key Up\n";
  for (int k = 1; k <= 12; ++k) keys += std::to_string(k) + " key Right\n";
  for (int k = 13; k <= 25; ++k) keys += std::to_string(k) + " key Up\n";
  Script(keys);
  Frames(27);
  // Free ring cells are no stop: the cursor stays on the layout's corner.
  EXPECT_EQ(Dump()["play"]["cursor"], nlohmann::json::array({maxX - 1, maxY - 1}));
  EXPECT_TRUE(rt.Find("KeyCursor")->activeSelf());
  rt.input().pointerMoved = true;  // what a front end sets for a mouse that moved
  Frames(1);
  EXPECT_TRUE(Dump()["play"]["cursor"].is_null());
  EXPECT_FALSE(rt.Find("KeyCursor") && rt.Find("KeyCursor")->activeSelf());
  // The next arrow brings it back where it was.
  Script("0 key Down");
  Frames(1);
  EXPECT_EQ(Dump()["play"]["cursor"], nlohmann::json::array({maxX - 1, maxY - 1}));
}

TEST_F(ScriptedPlay, MenuArrowsAndReturnPickAButton) {
  Boot("");
  ASSERT_TRUE(RunUntil([&] { return rt.activeScene() == "Menu"; }, 200));
  Frames(120);
  // The first arrow frames Easy; then Hard, Random and back to Hard.
  Script("0 key Down\n1 key Down\n2 key Down\n3 key Up\n4 key Return");
  Frames(3);
  EXPECT_TRUE(rt.Find("MenuGroup/Canvas/KeyFocus")->activeSelf());
  Frames(4);
  EXPECT_EQ(rt.activeScene(), "MainGame");
  EXPECT_EQ(rt.State<game::Choice>().SelDiff, 0);
  EXPECT_EQ(rt.State<game::Choice>().SelLevel, 1) << "Hard was framed";
}

class MenuEscape : public ScriptedPlay, public ::testing::WithParamInterface<bool> {};

TEST_P(MenuEscape, QuitsTheGameAlsoOverTheHelp) {
  Boot("");
  ASSERT_TRUE(RunUntil([&] { return rt.activeScene() == "Menu"; }, 200));
  Frames(120);  // the menu's buttons unlock
  if (GetParam()) {
    Script("0 " + TapAt("ButtonHelp"));
    Frames(60);
    ASSERT_TRUE(rt.Find("MenuGroup/Canvas/HelpImage")->activeSelf());
  }
  Script("0 escape");
  Frames(2);
  EXPECT_TRUE(rt.quitDone());
}
INSTANTIATE_TEST_SUITE_P(HelpShown, MenuEscape, ::testing::Bool());

}  // namespace
