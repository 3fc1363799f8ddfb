// The flip of all tiles: the column wave toward the viewer and the turn away, driven every frame by the caller.
#include <map>

#include "board_view_fixture.h"

namespace {

using FlipTest = BoardViewTest;

// The comparison is exact, so a tile counts as turned from the first frame that moves it at all.
bool Turned(rt::Object* tile) { return tile->rotation() != core::kIdentity; }

// The flag's value before the wave decides the sound: with ReadyRunFlag false one Audio/Start is
// expected, with it already true none.
struct WaveCase {
  bool readyBefore;
  int startSounds;
};

class FlipWaveTest : public BoardViewTest, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(FlipWaveTest, ColumnsStartATenthApartAndAllStandUpright) {
  OpenReady("", 0, 0);  // Easy: columns 1..7
  round().ReadyRunFlag = GetParam().readyBefore;
  // Counting begins at the next frame, which leaves out what was played while the board opened.
  const long from = rt.frameCount() + 1;
  cube->StartToForground();
  std::map<int, float> startOfColumn;
  float t = 0;
  // Column 7 starts at 0.7 s and needs half a second, so 1.5 s covers the whole wave.
  while (t < 1.5f) {
    Step();
    cube->UpdateRotateToForGround(kDt);
    t += kDt;
    // emplace keeps the first time stored for a column, so later frames can't overwrite its start.
    for (const auto& [x, y] : TileCells())
      if (Turned(Tile(x, y))) startOfColumn.emplace(x, t);
  }
  ASSERT_EQ(startOfColumn.size(), 7u);
  // Starts show only at frame ends, hence a tolerance of about one frame around 0.1 s times the
  // column.
  for (const auto& [x, at] : startOfColumn) EXPECT_NEAR(at, 0.1f * x, kDt * 1.01f) << "column " << x;
  for (const auto& [x, y] : TileCells()) {
    const core::Vec3 e = Tile(x, y)->eulerAngles();
    EXPECT_NEAR(e.x, 270.0f, 0.01f);
  }
  EXPECT_TRUE(round().ReadyRunFlag);
  int starts = 0;
  for (const auto& s : SoundsFrom(from)) starts += s.clip == "Audio/Start";
  EXPECT_EQ(starts, GetParam().startSounds);
}

INSTANTIATE_TEST_SUITE_P(Ready, FlipWaveTest, ::testing::Values(WaveCase{false, 1}, WaveCase{true, 0}));

TEST_F(FlipTest, TheLastColumnIsUprightHalfASecondAfterItStarts) {
  OpenReady("", 0, 0);
  cube->StartToForground();
  rt::Object* last = Tile(7, 1);
  float t = 0;
  // The limit of 3 s ends the loop if the tile misses the angle; the check below then fails
  // instead of hanging.
  while (!(last->eulerAngles().x > 269.99f && last->eulerAngles().x < 270.01f) && t < 3) {
    Step();
    cube->UpdateRotateToForGround(kDt);
    t += kDt;
  }
  EXPECT_NEAR(t, 0.1f * 7 + 0.5f, 2 * kDt);
}

TEST_F(FlipTest, TileIndicesFromThreeHundredUpNeverTurn) {
  std::string layout;
  for (int row = 0; row < 10; ++row) layout += std::string(31, '.') + "-";  // 310 tiles
  OpenReady(layout);
  cube->StartToForground();
  // The frames must cover column 31, which would start at 3.1 s and end at 3.6 s.
  for (int i = 0; i < 260; ++i) {
    Step();
    cube->UpdateRotateToForGround(kDt);
  }
  EXPECT_TRUE(Turned(cube->TileObject(299)));
  for (int t = 300; t <= 310; ++t) {
    rt::Object* tile = cube->TileObject(t);
    // An index without a tile gives null and is skipped, so the range may run past the last one.
    if (tile) {
      EXPECT_FALSE(Turned(tile)) << t;
    }
  }
}

TEST_F(FlipTest, TheTurnAwayTurnsEveryTileAtOnceToTheBack) {
  OpenReady("....-");
  cube->StartToBackground();
  for (int i = 0; i < 40; ++i) {
    Step();
    cube->UpdateRotateToBackGround(kDt);
  }
  for (const auto& [x, y] : TileCells()) {
    const core::Vec3 e = Tile(x, y)->eulerAngles();
    // This turn is about y and leaves x at 0, unlike the wave, which ends at 270 about x.
    EXPECT_NEAR(e.y, 180.0f, 0.01f);
    EXPECT_NEAR(e.x, 0.0f, 0.01f);
  }
  EXPECT_TRUE(log.ContainsPrefix("UpdateRotateToBackGround " + std::to_string(Idx(1, 1))));
}

}  // namespace
