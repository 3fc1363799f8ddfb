// The play controller over a fake board: opening, clock, cleared and lost endings, framing, quit.
#include <algorithm>

#include "board/board_model.h"
#include "tests/play/play_fixture.h"

namespace flowtest {
namespace {

using PlayFlow = PlayFixture;

TEST_F(PlayFlow, OpeningShowsLevelHintsAndZeroTimeAndWaitsForTheBoard) {
  // The key is built from difficulty and level, here 0 and 0. It is stored before the load so that
  // the opening finds it: 75 s reads as 01:15.
  store->SetFloat("RecordTime0_0", 75.0f);
  Load();
  // Two seconds without a ready report must not start the clock, and the tile and pair counts stay
  // blank rather than showing 0.
  Frames(120);
  EXPECT_FALSE(play()->StartRunFlag);
  EXPECT_EQ(Text("MenuPanel/Canvas/TextLevel"), "Easy");
  EXPECT_EQ(Text("MenuPanel/Canvas/TextTime"), "00:00");
  EXPECT_EQ(Text("MenuPanel/Canvas/TextBest"), "01:15");
  EXPECT_EQ(Text("MenuPanel/Canvas/TextTiles"), "");
  EXPECT_EQ(Text("MenuPanel/Canvas/TextPair"), "");
  EXPECT_EQ(Text("MenuPanel/Canvas/PbHint/Text"), "3");
  EXPECT_EQ(Text("MenuPanel/Canvas/PbReshuffle/Text"), "");
  EXPECT_FALSE(Active("FinalPanel/FinalPass"));
  EXPECT_FALSE(Active("FinalPanel/GameOver"));
  EXPECT_TRUE(rt.State<game::AdRequests>().BannerViewCloseFlag);
  EXPECT_FALSE(rt.input().multiTouchEnabled);
  EXPECT_FALSE(log.Contains("Start.."));

  // These three fields are all the controller gets from the board here; the fake board does not
  // set them itself.
  rt.State<game::Round>().ReadyRunFlag = true;
  rt.State<game::Round>().CardAmount = 56;
  rt.State<game::Round>().removablePairs = 9;
  EXPECT_EQ(FramesUntil([&] { return play()->StartRunFlag; }, 10), 2);  // 1006, then 1007
  EXPECT_EQ(log.Count("Start.."), 1);
  EXPECT_EQ(Text("MenuPanel/Canvas/TextTiles"), "56");
  EXPECT_EQ(Text("MenuPanel/Canvas/TextPair"), "9");
}

TEST_F(PlayFlow, ABoardThatNeverReportsReadyStartsAfterSixteenAndAHalfSeconds) {
  Load();
  // The limit of 2000 frames is about twice the 990 expected. Should the start never come, the
  // result is -1 and the comparison below fails.
  const int frames = FramesUntil([&] { return play()->StartRunFlag; }, 2000);
  EXPECT_NEAR(frames * kDt, 16.5f, 3 * kDt);
  EXPECT_EQ(play()->RunStep, play::PlayStep::Playing);
}

TEST_F(PlayFlow, HintAllowanceByBoardAndNoReshuffle) {
  // Difficulty 0 has named levels, while difficulty 1 numbers them from one, so level 15 shows as
  // "R-16". Only the very first board gives three hints.
  const struct {
    int d, l, hints;
    const char* name;
  } cases[] = {{0, 0, 3, "Easy"}, {0, 1, 1, "Hard"}, {1, 0, 1, "R-1"}, {1, 15, 1, "R-16"}};
  for (const auto& c : cases) {
    // A leftover count is planted before every load, so the zero below must come from the set-up
    // and not from a fresh state.
    rt.State<game::Choice>().ReshuffleCount = 4;
    Load(c.d, c.l);
    EXPECT_EQ(rt.State<game::Choice>().HintCount, c.hints) << c.name;
    EXPECT_EQ(rt.State<game::Choice>().ReshuffleCount, 0) << c.name;
    EXPECT_EQ(Text("MenuPanel/Canvas/TextLevel"), c.name);
    EXPECT_EQ(Text("MenuPanel/Canvas/PbHint/Text"), std::to_string(c.hints));
  }
}

TEST_F(PlayFlow, ClockCountsFromTheStartAndStopsWhenTheEndIsSeen) {
  StartGame();
  Frames(600);
  EXPECT_NEAR(play()->CurrentRunTime, 10.0f, 2 * kDt);
  EXPECT_EQ(Text("MenuPanel/Canvas/TextTime"), "00:10");
  // 600 and 3600 frames make 70 s, which reads as 01:10 and shows the carry into minutes.
  Frames(3600);
  EXPECT_EQ(Text("MenuPanel/Canvas/TextTime"), "01:10");
  rt.State<game::Round>().FinalFlag = 2;
  Frames(1);
  // Read after the frame in which the controller notices the end, since that frame may still move
  // the clock. The value must then hold for five seconds, through the appearance of the game-over
  // panel.
  const float stopped = play()->CurrentRunTime;
  Frames(300);
  EXPECT_EQ(play()->CurrentRunTime, stopped);
  EXPECT_EQ(Text("MenuPanel/Canvas/TextTime"), "01:10");
}

TEST_F(PlayFlow, PastSixThousandSecondsTheClockGoesOnByFrameTimes) {
  StartGame();
  // Just under the limit the runtime clock rules and overwrites the running sum.
  play()->StartRunTime = rt.time() - 5000.0f;
  // A deliberately wrong sum. 5000 s since the start is 83 minutes and 20 seconds, so the text
  // shows that the sum was replaced.
  play()->CurrentRunTime = 1.0f;
  Frames(1);
  EXPECT_EQ(Text("MenuPanel/Canvas/TextTime"), "83:20");
  // Past it the running sum is shown and keeps growing by the frame time.
  play()->StartRunTime = rt.time() - 6001.0f;
  play()->CurrentRunTime = 7000.0f;
  // Two seconds are added to 7000, yet the text reads 116:41 and not 116:42. Near 7000 a float
  // moves in steps of 1/2048, so each 1/60 is added as 34 steps, 0.0166. After 120 frames the sum
  // is about 7001.99, and the display drops the fraction.
  Frames(120);
  EXPECT_NEAR(play()->CurrentRunTime, 7002.0f, 0.05f);
  EXPECT_EQ(Text("MenuPanel/Canvas/TextTime"), "116:41");
}

TEST_F(PlayFlow, ClearedGameStoresTheRecordAndShowsThePanelAboutThreePointTwoSecondsLater) {
  // An earlier count and a best time slower than the coming 30 s run, so that both entries have to
  // change.
  store->SetInt("RecordCount0_1", 4);
  store->SetFloat("RecordTime0_1", 100.0f);
  StartGame(0, 1);
  Frames(1800);
  // The flag alone marks the game as cleared; the two counts are set to zero to match an empty
  // board, and the tile text must follow.
  rt.State<game::Round>().FinalFlag = 1;
  rt.State<game::Round>().removablePairs = 0;
  rt.State<game::Round>().CardAmount = 0;
  Frames(1);
  EXPECT_EQ(play()->GameOverType, 200);
  // The clock has stopped by now, so the stored record must equal this value exactly, not merely
  // to the second shown.
  const float time = play()->CurrentRunTime;
  const int frames = FramesUntil([&] { return Active("FinalPanel/FinalPass"); }, 400);
  // No earlier than 192 frames after the end was seen, and no more than six frames beyond that.
  EXPECT_GE(frames * kDt, 3.2f);
  EXPECT_LE(frames * kDt, 3.2f + 6 * kDt);
  EXPECT_EQ(play()->GameOverType, 290);
  EXPECT_EQ(store->GetInt("RecordCount0_1"), 5);
  EXPECT_FLOAT_EQ(store->GetFloat("RecordTime0_1"), time);
  EXPECT_EQ(Text("MenuPanel/Canvas/TextBest"), "00:30");
  EXPECT_EQ(Text("FinalPanel/FinalPass/Canvas/FinalText"), "00:30");
  EXPECT_EQ(rt.State<game::Round>().PlayAudioIndex, 3);
  EXPECT_TRUE(rt.State<game::AdRequests>().BannerViewReloadFlag);
  // The promotion over the panel hangs under the top bar (250 canvas units at half scale).
  EXPECT_TRUE(rt.State<game::AdRequests>().BannerOnTop);
  EXPECT_NEAR(rt.State<game::AdRequests>().BannerEdgeGap, 125, 0.5);
  EXPECT_NE(rt.Find("MyZTdustD"), nullptr);
  EXPECT_FALSE(Active("FinalPanel/GameOver"));
  EXPECT_EQ(Text("MenuPanel/Canvas/TextTiles"), "0");
  // With the panel up and nothing pressed, the controller has to stay in its waiting step.
  Frames(60);
  EXPECT_EQ(play()->RunStep, play::PlayStep::ClearedWaiting);
}

TEST_F(PlayFlow, LostGameShowsGameOverThreeSecondsLaterAndWritesNoRecord) {
  StartGame(1, 6);
  Frames(300);
  rt.State<game::Round>().FinalFlag = 2;
  Frames(1);
  EXPECT_EQ(play()->GameOverType, 100);
  // Three seconds are 180 frames; three frames either way are allowed.
  const int frames = FramesUntil([&] { return Active("FinalPanel/GameOver"); }, 400);
  EXPECT_NEAR(frames * kDt, 3.0f, 3 * kDt);
  EXPECT_EQ(play()->RunStep, play::PlayStep::LostWaiting);
  EXPECT_EQ(rt.State<game::Round>().PlayAudioIndex, 2);
  EXPECT_TRUE(rt.State<game::AdRequests>().BannerViewReloadFlag);
  // The promotion over the panel hangs under the top bar (250 canvas units at half scale).
  EXPECT_TRUE(rt.State<game::AdRequests>().BannerOnTop);
  EXPECT_NEAR(rt.State<game::AdRequests>().BannerEdgeGap, 125, 0.5);
  EXPECT_FALSE(Active("FinalPanel/FinalPass"));
  // Looks for the key itself, since reading a number could not tell a missing entry from a stored
  // zero.
  EXPECT_FALSE(store->HasKey("RecordCount1_6"));
  EXPECT_FALSE(store->HasKey("RecordTime1_6"));
  EXPECT_EQ(rt.Find("MyZTdustD"), nullptr);
}

TEST_F(PlayFlow, AnEndRaisedDuringTheOpeningTakesEffectRightAfterTheStart) {
  Load();
  // Raised before the board is ready. The opening must neither act on the flag nor lose it:
  // `GameOverType` stays 0 until the start, and the next frame takes it to 200.
  rt.State<game::Round>().FinalFlag = 1;
  Frames(30);
  EXPECT_EQ(play()->GameOverType, 0);
  rt.State<game::Round>().ReadyRunFlag = true;
  // The pending end must not skip the start, which is still logged exactly once.
  ASSERT_TRUE(RunUntil([&] { return play()->StartRunFlag; }, 10));
  EXPECT_EQ(log.Count("Start.."), 1);
  Frames(1);
  EXPECT_EQ(play()->GameOverType, 200);
  EXPECT_EQ(play()->RunStep, play::PlayStep::Cleared);
}

TEST_F(PlayFlow, QuitLeavesLikeHomeAndLogsTheRunningTime) {
  StartGame();
  play()->OnButtonSound(false);
  Frames(59);
  rt.Quit();
  Frames(1);
  // The default of -1 is a value the game is not expected to store, so a key that was never
  // written fails here.
  EXPECT_EQ(store->GetInt("SelSound", -1), 1);
  // The menu is only requested at this point, not yet loaded, just as when the player leaves by
  // the home button.
  EXPECT_EQ(rt.pendingScene(), "Menu");
  // Stops the test on a short log, where `size() - 2` would wrap round to a huge index.
  ASSERT_GE(log.lines().size(), 2u);
  const auto& lines = log.lines();
  EXPECT_EQ(lines[lines.size() - 2], "GUI Run to Again");
  // No frame runs between the quit and this line, so `rt.time()` is still the time that was
  // logged.
  EXPECT_EQ(lines.back(), "Application ending after " + core::FloatText(rt.time()) + " seconds");
}

// Screen sizes from 3:4 to 9:21 and the framing set-up gives each.
class PlayFraming : public PlayFixture, public ::testing::WithParamInterface<std::tuple<int, int, float, float, bool>> {
 protected:
  // The screen size has to be in place before a scene is loaded, as set-up frames the camera for
  // it. GoogleTest sets the parameter before it constructs the fixture, so it can be read here.
  PlayFraming() : PlayFixture(std::get<0>(GetParam()), std::get<1>(GetParam())) {}
  // Pixel rectangle of a UI object, with y growing downward. The path must exist, because the
  // result of `Find` is dereferenced unchecked.
  rt::Rect RectOf(const std::string& path) const {
    rt::Rect r;
    rt::ComputeUIRect(*rt.Find(path), static_cast<float>(rt.screenWidth()), static_cast<float>(rt.screenHeight()), &r);
    return r;
  }
};

TEST_P(PlayFraming, FieldOfViewAndCameraHeightFollowTheAspect) {
  const auto [w, h, fov, easyFov, lowered] = GetParam();
  Load(0, 1);
  // Adds the drop back to get the height the scene was built with. The loads below must arrive at
  // the same height again, so the drop may not add up from one load to the next.
  const float builtHeight = rt.mainCamera()->gameObject()->position().y + (lowered ? 0.1f : 0.0f);
  // Easy comes second, so its narrower view has to replace the one set for the other board.
  for (int level : {1, 0}) {
    Load(0, level);
    rt::Camera* cam = rt.mainCamera();
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->fieldOfView, level == 0 ? easyFov : fov) << w << "x" << h;
    EXPECT_NEAR(cam->gameObject()->position().y, builtHeight - (lowered ? 0.1f : 0.0f), 1e-5) << w << "x" << h;
  }
}

// Extent of a board in screen pixels, in the same coordinates as the UI rectangles, so the two can
// be compared directly.
struct BoardOnScreen {
  float x0, x1, y0, y1;  // the corner tiles' footprints, on the ground and at tile height
  float nearRow, farRow;  // screen width between the outer columns' tile tops
};

// The fake board lays no tiles, so the positions come from a real board model filled for the
// level. The order matters: the level is chosen, the grids are allocated and filled, and the
// offset is computed for this screen before any cell position is asked for.
BoardOnScreen Project(const rt::Camera& cam, int level, int w, int h) {
  board::BoardState state;
  core::Random rng;
  board::BoardModel model(state, rng);
  model.SelLevel = level;
  model.AllocateGrids();
  model.CopyLevelBuffer0(level);
  model.ComputeScreenOffset(w, h);
  const int maxX = state.Board.maxX, maxY = state.Board.maxY;
  // Starts inside out, with the minima at the far edges and the maxima at 0, so the first
  // projected point replaces them.
  BoardOnScreen b{static_cast<float>(w), 0, static_cast<float>(h), 0, 0, 0};
  // The outermost cells are 1 and max - 1 on both axes. Four corner tiles, each with four
  // footprint corners at two heights, give 32 points. Both heights are needed because perspective
  // shifts a tile's top against its foot.
  for (int x : {1, maxX - 1})
    for (int y : {1, maxY - 1})
      for (float dx : {-0.14f, 0.14f})
        for (float dz : {-0.17f, 0.17f})
          for (float top : {0.0f, 0.19f}) {
            const core::Vec3 s = cam.WorldToScreenPoint(model.CellPosition(x, y, top) + core::Vec3(dx, 0, dz));
            b.x0 = std::min(b.x0, s.x), b.x1 = std::max(b.x1, s.x), b.y0 = std::min(b.y0, s.y), b.y1 = std::max(b.y1, s.y);
          }
  // Measured between the centres of the outer columns, so the tile width does not enter the
  // comparison of rows.
  auto rowWidth = [&](int y) {
    return cam.WorldToScreenPoint(model.CellPosition(maxX - 1, y, 0.19f)).x -
           cam.WorldToScreenPoint(model.CellPosition(1, y, 0.19f)).x;
  };
  // Row 1 is nearest the camera and row max - 1 farthest, so the second width is the smaller one
  // under perspective.
  b.nearRow = rowWidth(1), b.farRow = rowWidth(maxY - 1);
  return b;
}

TEST_P(PlayFraming, BothBoardsFillTheWidthBetweenTheBars) {
  const float W = static_cast<float>(rt.screenWidth());
  for (int level : {0, 1}) {
    Load(0, level);
    const BoardOnScreen b = Project(*rt.mainCamera(), level, rt.screenWidth(), rt.screenHeight());
    const rt::Rect topBar = RectOf("MenuPanel/Canvas/TopImage"), bottomBar = RectOf("MenuPanel/Canvas/BottomImage");
    // One percent is kept free on each side: on a screen 540 wide the board must lie between 5.4
    // and 534.6.
    EXPECT_GE(b.x0, 0.01f * W) << level;
    EXPECT_LE(b.x1, 0.99f * W) << level;
    // Since y grows downward, the board's smallest y must lie below the top bar's lower edge, and
    // its largest above the bottom bar.
    EXPECT_GE(b.y0, topBar.y + topBar.h) << level;
    EXPECT_LE(b.y1, bottomBar.y) << level;
    EXPECT_GE((b.x1 - b.x0) / W, 0.7f) << level;
  }
}

TEST_P(PlayFraming, TheBoardFillsItsRoomWithoutSquashingTheFarRows) {
  const float W = static_cast<float>(rt.screenWidth());
  for (int level : {0, 1}) {
    Load(0, level);
    const BoardOnScreen b = Project(*rt.mainCamera(), level, rt.screenWidth(), rt.screenHeight());
    const rt::Rect topBar = RectOf("MenuPanel/Canvas/TopImage"), bottomBar = RectOf("MenuPanel/Canvas/BottomImage");
    // The room is the strip between the two bars; the heights below are measured as shares of it.
    const float roomTop = topBar.y + topBar.h, room = bottomBar.y - roomTop;
    // Limits the perspective: when the near row is 400 pixels wide, the far one needs at least
    // 340.
    EXPECT_GE(b.farRow, 0.85f * b.nearRow) << level;
    // Up to the room's sides or up to its ends, whichever the board's shape meets first.
    EXPECT_GE(std::max((b.x1 - b.x0) / W, (b.y1 - b.y0) / room), 0.9f) << level;
    // Centre of the board as a share of the room, 0 at the top bar and 1 at the bottom bar. With a
    // room from 200 to 800 and a board from 220 to 760, it is (490 - 200) / 600 = 0.48, within the
    // 0.06 allowed.
    const float middle = ((b.y0 + b.y1) / 2 - roomTop) / room;
    EXPECT_NEAR(middle, 0.5f, 0.06f) << level;
  }
}

TEST_P(PlayFraming, HudSitsOnScreenWithoutOverlaps) {
  Load();
  // The top line, left to right; a time cell holds "100:00" at its font (a glyph
  // is at most 0.62 of the font size wide).
  float right = 0;
  // `right` carries the end of the previous text, so the names must stay in screen order. The 0.01
  // pixel absorbs rounding where two cells touch.
  for (const char* t : {"TextLevel", "TextTiles", "TextPair", "TextBest", "TextTime"}) {
    const std::string path = std::string("MenuPanel/Canvas/") + t;
    rt::Rect r;
    float scale = 1;
    rt::ComputeUIRect(*rt.Find(path), static_cast<float>(rt.screenWidth()), static_cast<float>(rt.screenHeight()), &r,
                      &scale);
    EXPECT_GE(r.x + 0.01f, right) << t;
    right = r.x + r.w;
    if (std::string(t) == "TextBest" || std::string(t) == "TextTime") {
      // Six glyphs at their widest, in screen pixels: font size 30 at scale 0.5 needs 6 * 0.62 *
      // 30 * 0.5 = 55.8.
      EXPECT_GE(r.w, 6 * 0.62f * rt.Find(path)->GetComponent<rt::UIText>()->fontSize * scale) << t;
    }
  }
  EXPECT_LE(right, static_cast<float>(rt.screenWidth()));

  // Listed from left to right, because each button is compared with the one before it. Unlike the
  // texts above, buttons may not even touch.
  const char* bottom[] = {"PbHome", "PbHint", "PbReshuffle", "PbSoundOn"};
  std::vector<rt::Rect> rects;
  for (const char* b : bottom) rects.push_back(RectOf(std::string("MenuPanel/Canvas/") + b));
  for (size_t i = 0; i < rects.size(); ++i) {
    EXPECT_GE(rects[i].x, 0) << bottom[i];
    EXPECT_LE(rects[i].x + rects[i].w, static_cast<float>(rt.screenWidth())) << bottom[i];
    EXPECT_LE(rects[i].y + rects[i].h, static_cast<float>(rt.screenHeight())) << bottom[i];
    if (i > 0) {
      EXPECT_LT(rects[i - 1].x + rects[i - 1].w, rects[i].x) << bottom[i];
    }
  }
  // The cleared panel is still hidden after the load; its layout can be measured all the same.
  const rt::Rect frame = RectOf("FinalPanel/FinalPass/Canvas/FrameImage");
  EXPECT_GE(frame.x, 0);
  EXPECT_LE(frame.x + frame.w, static_cast<float>(rt.screenWidth()));
  for (const char* b : {"PbNext", "PbAgain", "PbHome"}) {
    const rt::Rect r = RectOf(std::string("FinalPanel/FinalPass/Canvas/") + b);
    EXPECT_GE(r.x, frame.x) << b;
    EXPECT_LE(r.x + r.w, frame.x + frame.w) << b;
    EXPECT_LE(r.y + r.h, frame.y + frame.h) << b;
  }
}

// From wide to narrow, the view angle grows as width over height shrinks. Rows three and four
// (0.61 and 0.5625) share one setting, as do the last two (0.54 and 0.43), so the change falls
// between 0.5625 and 0.54. Only the 3:4 screen lowers the camera; 0.74 already does not.
INSTANTIATE_TEST_SUITE_P(Screens, PlayFraming,
                         ::testing::Values(std::make_tuple(1536, 2048, 30.0f, 24.0f, true),
                                           std::make_tuple(740, 1000, 32.0f, 25.0f, false),
                                           std::make_tuple(610, 1000, 35.0f, 27.0f, false),
                                           std::make_tuple(1080, 1920, 35.0f, 27.0f, false),
                                           std::make_tuple(540, 1000, 42.0f, 32.5f, false),
                                           std::make_tuple(1080, 2520, 42.0f, 32.5f, false)));

}  // namespace
}  // namespace flowtest
