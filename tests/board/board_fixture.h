// A board model on its own state and random source, loaded from a picture.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/board_model.h"
#include "board/board_picture.h"
#include "engine/core/log.h"

class BoardTest : public ::testing::Test {
 protected:
  BoardTest() { core::SetLogToStderr(false); }
  ~BoardTest() override { core::SetLogToStderr(true); }

  void Load(const std::string& picture) {
    std::string error;
    ASSERT_TRUE(board::LoadBoardPicture(m, picture, &error)) << error;
  }
  // Loads a built-in level as the board start does, without the deal.
  void LoadLevel(int selDiff, int selLevel) {
    m.SelDiff = selDiff;
    m.SelLevel = selLevel;
    m.AllocateGrids();
    m.CleanMem();
    m.ResetTileGrid();
    m.CopyLevelBuffer0(selLevel);
  }
  // Load, deal and drop with the game's order of draws.
  void DealLevel(int selDiff, int selLevel) {
    LoadLevel(selDiff, selLevel);
    m.InitData();
    m.CreateCubeGrid();
    m.RandomStartup();
  }

  int& Idx(int x, int y) { return g->Board.tiles[x][y]; }
  int& Type(int x, int y) { return g->Board.kinds[x][y]; }
  int& Def(int x, int y) { return g->Board.layout[x][y]; }
  void Remove(int x, int y) {
    Idx(x, y) = -1;
    Type(x, y) = 0;
  }
  int MaxX() const { return g->Board.maxX; }
  int MaxY() const { return g->Board.maxY; }

  std::unique_ptr<board::BoardState> g = std::make_unique<board::BoardState>();
  core::Random rng{1};
  board::BoardModel m{*g, rng};
};

// Expects a world point to be the point of cell (x, y) at height 0.
inline void ExpectAtCell(const board::BoardModel& m, const core::Vec3& p, int x, int y, float dx = 0.0f) {
  EXPECT_NEAR(p.x, m.ColumnX(x) + dx, 1e-5f) << "cell " << x << "," << y;
  EXPECT_NEAR(p.y, 0.0f, 1e-6f);
  EXPECT_NEAR(p.z, m.RowZ(y), 1e-5f) << "cell " << x << "," << y;
}
