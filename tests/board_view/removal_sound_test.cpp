// The removal animation of a pair, its ten slots, and how the board's sounds are served.
#include <cmath>
#include <map>

#include "board_view_fixture.h"

namespace {

using RemovalTest = BoardViewTest;

// Degrees from 0 either way.
float Signed(float deg) { return deg > 180 ? deg - 360 : deg; }

TEST_F(RemovalTest, EachTileWaitsWobblesDriftsSinksAndGoesAfterTwoAndAHalfSeconds) {
  OpenReady("....-");
  // These references read false once the tile is destroyed, which is how the loop below times each
  // tile's end.
  rt::ObjectRef first = Tile(1, 1), second = Tile(2, 1);
  const core::Vec3 start = first->position();
  TapPair({1, 1}, {2, 1});
  const float removedAt = rt.time();

  // Collects the first slot's status each time it changes, starting with the value set by the
  // removal itself.
  std::vector<int> phases{cube->AniObjStatus[0]};
  float firstGone = -1, secondGone = -1, sinkHeard = -1;
  // 999 lies far outside the tolerance, so the check fails if status 85 is never seen while the
  // tile lives.
  float turnBeforeDrift = 999;
  core::Vec3 lastSeen = start;
  while (rt.time() < removedAt + 3.5f) {
    // Read before the step, since the step may destroy the tile; after the loop this is its last
    // known place.
    if (first) lastSeen = first->position();
    Step();
    const float t = rt.time() - removedAt;
    if (phases.back() != cube->AniObjStatus[0]) {
      phases.push_back(cube->AniObjStatus[0]);
      // Status 85 follows the wobble. Signed turns an angle such as 358 into -2, so a small error
      // on either side of zero passes.
      if (phases.back() == 85 && first) turnBeforeDrift = Signed(first->eulerAngles().z);
    }
    if (t < 0.55f) {
      EXPECT_EQ(first->position(), start) << "still waiting at " << t;
    }
    if (firstGone < 0 && !first) firstGone = t;
    if (secondGone < 0 && !second) secondGone = t;
    // Looks only at the current frame's sounds and keeps the time of the first sink cue.
    for (const auto& s : SoundsFrom(rt.frameCount()))
      if (sinkHeard < 0 && s.clip == "Audio/ShakeDown") sinkHeard = t;
  }
  // The slot runs through 80 to 86 in order, then 0 marks it free again.
  EXPECT_EQ(phases, (std::vector<int>{80, 81, 82, 83, 84, 85, 86, 0}));
  EXPECT_NEAR(turnBeforeDrift, 0.0f, 3.0f) << "the first tile's wobble ends where it began";
  EXPECT_NEAR(sinkHeard, 2.0f, 3 * kDt);
  EXPECT_NEAR(firstGone, 2.5f, 4 * kDt);
  // The second tile goes between 0.2 s and 0.37 s after the first, with two frames of slack at
  // each end.
  EXPECT_GE(secondGone - firstGone, 0.2f - 2 * kDt);
  EXPECT_LE(secondGone - firstGone, 0.37f + 2 * kDt);
  // It crept toward 0.03 above its place, then sank 0.5 lower and 0.3 further back.
  EXPECT_NEAR(lastSeen.y, start.y + 0.03f - 0.5f, 0.01f);
  EXPECT_NEAR(lastSeen.z, start.z + 0.3f, 0.01f);
}

TEST_F(RemovalTest, TheSixthPairWithinTheAnimationsVanishesAtOnce) {
  OpenReady("............-");  // one row: any two tiles of a kind join over the ring
  std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> pairs;
  // Twelve tiles make three kinds of four, and each kind gives two pairs: six in all, one more
  // than the slots can hold.
  for (int kind = 0; kind < 3; ++kind) {
    const auto cells = TileCells(kind);
    ASSERT_EQ(cells.size(), 4u);
    pairs.push_back({cells[0], cells[1]});
    pairs.push_back({cells[2], cells[3]});
  }
  std::vector<rt::ObjectRef> tiles;
  float firstRemoval = -1;
  for (const auto& [a, b] : pairs) {
    // Taken before the tap, while the cell still leads to its tile.
    tiles.push_back(Tile(a.first, a.second));
    tiles.push_back(Tile(b.first, b.second));
    WaitNotBusy();
    TapPair(a, b);
    if (firstRemoval < 0) firstRemoval = rt.time();
  }
  // A slot is held for about 2.5 s, so within 2 s none has been freed for the sixth pair.
  ASSERT_LT(rt.time() - firstRemoval, 2.0f) << "the first pair is still animating";
  // Five pairs fill the ten slots. Tiles 10 and 11 find none free and are destroyed without an
  // animation.
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(tiles[i]) << "tile " << i << " should still be animating";
  EXPECT_FALSE(tiles[10]);
  EXPECT_FALSE(tiles[11]);
  for (int s : cube->AniObjStatus) EXPECT_NE(s, 0);
}

TEST_F(RemovalTest, WithSoundOffNothingPlaysAndTheLastCuesWaitForSoundOn) {
  OpenReady("....-");
  choice().SelSoundFlag = false;
  const long from = rt.frameCount();
  TapPair({1, 1}, {2, 1});
  // This request is held apart from the clip the board itself set, so both can wait at once and
  // both are heard later.
  round().PlayAudioIndex = 3;
  Frames(10);
  EXPECT_TRUE(SoundsFrom(from).empty());

  choice().SelSoundFlag = true;
  Step();
  std::map<std::string, float> heard;
  // Keyed by clip, so the order in which the two are played doesn't matter here.
  for (const auto& s : SoundsFrom(rt.frameCount())) heard[s.clip] = s.volume;
  // The selection clip was replaced by the pairing clip before it could play.
  EXPECT_EQ(heard, (std::map<std::string, float>{{"Audio/Final", 0.7f}, {"Audio/Paired", 0.7f}}));
  EXPECT_EQ(round().PlayAudioIndex, 0);
}

TEST_F(RemovalTest, TheSinkCueReplacesAPairingClipSetTheFrameBefore) {
  OpenReady("....-");
  TapPair({1, 1}, {2, 1});
  WaitNotBusy();
  // Selecting the third tile early leaves a single tap to make the second removal at the exact
  // frame needed.
  ASSERT_TRUE(Tap(3, 1));
  while (!(cube->AniObjStatus[0] == 85 && cube->AniObjTime[0] <= 2 * kDt)) Step();
  ASSERT_TRUE(Tap(4, 1));  // the pair goes; the first tile of the earlier pair sinks next frame
  ASSERT_EQ(round().CardAmount, 0);
  const long next = rt.frameCount() + 1;
  Frames(3);
  std::vector<std::string> heard;
  for (const auto& s : SoundsFrom(next)) heard.push_back(s.clip);
  // The board holds one clip at a time: the sink cue overwrote the pairing clip before a frame
  // could play it.
  EXPECT_EQ(heard, std::vector<std::string>{"Audio/ShakeDown"});
}

TEST_F(RemovalTest, PlayControllerRequestsPlayTheirClipOnceAndAreCleared) {
  OpenReady("....-");
  // A null clip stands for silence: 7 and -1 match no sound, yet they must be cleared like the
  // others.
  const std::pair<int, const char*> requests[] = {
      {1, "Audio/Start"}, {2, "Audio/GameOver"}, {3, "Audio/Final"}, {4, "Audio/Good"}, {7, nullptr}, {-1, nullptr}};
  for (const auto& [request, clip] : requests) {
    round().PlayAudioIndex = request;
    // One step both plays the request and resets it, so the next round of the loop starts from 0.
    Step();
    const auto heard = SoundsFrom(rt.frameCount());
    if (clip) {
      ASSERT_EQ(heard.size(), 1u) << request;
      EXPECT_EQ(heard[0].clip, clip);
      EXPECT_FLOAT_EQ(heard[0].volume, 0.7f);
    } else {
      EXPECT_TRUE(heard.empty()) << request;
    }
    EXPECT_EQ(round().PlayAudioIndex, 0);
  }
}

}  // namespace
