// The shared state starts at the game's initial values and resets to them.
#include <gtest/gtest.h>

#include "board/shared_state.h"

TEST(SharedState, StartsAtTheGamesInitialValues) {
  shared::ResetGameState();
  const shared::GameState& g = shared::G();
  EXPECT_TRUE(g.MenuScript.SelSoundFlag);
  EXPECT_EQ(g.MenuScript.HintCount, 0);
  EXPECT_EQ(g.MenuScript.TabDefBuf[309], 0);
  EXPECT_EQ(g.PlayScript.PlayAudioIndex, -1);
  EXPECT_EQ(g.PlayScript.FinalFlag, 0);
  EXPECT_FALSE(g.PlayScript.ReadyRunFlag);
  EXPECT_TRUE(g.StartScript.Langauge.empty());
  EXPECT_EQ(g.Board.maxX, 0);
  // Kinds in dealing order: entry i holds i, the last entry 0.
  for (int i = 0; i < 35; ++i) EXPECT_EQ(g.MakeCube.TabDefInit[i], i);
  EXPECT_EQ(g.MakeCube.TabDefInit[35], 0);
}

TEST(SharedState, ResetUndoesEveryWriter) {
  shared::G().PlayScript.FinalFlag = 2;
  shared::G().MenuScript.SelSoundFlag = false;
  shared::G().StartScript.Langauge = "Chinese";
  shared::G().Board.tiles[3][4] = 7;
  shared::ResetGameState();
  EXPECT_EQ(shared::G().PlayScript.FinalFlag, 0);
  EXPECT_TRUE(shared::G().MenuScript.SelSoundFlag);
  EXPECT_TRUE(shared::G().StartScript.Langauge.empty());
  EXPECT_EQ(shared::G().Board.tiles[3][4], 0);
}
