// The game's state lives in its runtime: every runtime starts a fresh game.
#include <gtest/gtest.h>

#include "board/board_state.h"
#include "game/state.h"
#include "engine/runtime/runtime.h"

namespace {

TEST(GameState, AFreshRuntimeStartsAtTheGamesInitialValues) {
  rt::Runtime rt;
  const auto& choice = rt.State<game::Choice>();
  const auto& round = rt.State<game::Round>();
  const auto& board = rt.State<board::BoardState>();
  EXPECT_TRUE(choice.SelSoundFlag);
  EXPECT_EQ(choice.HintCount, 0);
  EXPECT_TRUE(choice.language.empty());
  EXPECT_EQ(round.PlayAudioIndex, -1);
  EXPECT_EQ(round.FinalFlag, 0);
  EXPECT_FALSE(round.ReadyRunFlag);
  EXPECT_FALSE(rt.State<game::AdRequests>().InterstitialShowFlag);
  EXPECT_EQ(board.TabDefBuf[309], 0);
  EXPECT_EQ(board.Board.maxX, 0);
  // Kinds in dealing order: entry i holds i, the last entry 0.
  for (int i = 0; i < 35; ++i) EXPECT_EQ(board.TabDefInit[i], i);
  EXPECT_EQ(board.TabDefInit[35], 0);
}

TEST(GameState, RuntimesDoNotShareAGame) {
  rt::Runtime first;
  first.State<game::Round>().FinalFlag = 2;
  first.State<game::Choice>().language = "Chinese";
  first.State<board::BoardState>().Board.tiles[3][4] = 7;
  first.random().Seed(99);
  const int drawn = first.random().Range(0, 1 << 30);

  rt::Runtime second;
  EXPECT_EQ(second.State<game::Round>().FinalFlag, 0);
  EXPECT_TRUE(second.State<game::Choice>().language.empty());
  EXPECT_EQ(second.State<board::BoardState>().Board.tiles[3][4], 0);
  second.random().Seed(99);
  EXPECT_EQ(second.random().Range(0, 1 << 30), drawn) << "one seed, one sequence, per runtime";
  // The first game kept its own values.
  EXPECT_EQ(first.State<game::Round>().FinalFlag, 2);
  EXPECT_EQ(&first.State<game::Round>(), &first.State<game::Round>());
}

// Keeps a hold on the round and reads it as it goes, the way the effects helper
// drops its registration when the runtime tears the scene down.
class ReadsStateAsItGoes : public rt::Component {
 public:
  explicit ReadsStateAsItGoes(int* seen) : seen_(seen) {}
  ~ReadsStateAsItGoes() override {
    if (round_) *seen_ = round_->FinalFlag;
  }
  void Awake() override { round_ = &runtime().State<game::Round>(); }

 private:
  int* seen_;
  const game::Round* round_ = nullptr;
};

TEST(GameState, OutlivesTheSceneWhenTheRuntimeGoes) {
  int seen = -1;
  {
    rt::Runtime rt;
    rt.State<game::Round>().FinalFlag = 1;
    rt.RegisterScene("S", [&seen](rt::Runtime& r) { r.CreateObject("A")->AddComponent<ReadsStateAsItGoes>(&seen); });
    rt.LoadSceneNow("S");
    rt.Step(1.0f / 60.0f);
  }
  EXPECT_EQ(seen, 1);
}

}  // namespace
