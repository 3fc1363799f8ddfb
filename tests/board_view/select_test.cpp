// Taps on tile faces through the camera ray: selection, pairing, removal and the end of a board.
#include "board_view_fixture.h"

namespace {

using SelectTest = BoardViewTest;

// One row of four tiles: the deal gives them all kind 0.
constexpr const char* kRowOfFour = "....-";

TEST_F(SelectTest, AJoinedPairLeavesTheGridsAtOnceAndIsRecountedOnTheNextFrame) {
  OpenReady(kRowOfFour);
  rt::Object* a = Tile(1, 1);
  rt::Object* b = Tile(2, 1);
  // The names are copied first, because the removal renames the tiles.
  const std::string nameA = a->name(), nameB = b->name();
  TapPair({1, 1}, {2, 1});

  // Only the first letter changes: "MJ:..." becomes "DJ:...". The new name marks a tile that no
  // longer takes part.
  EXPECT_EQ(a->name(), "D" + nameA.substr(1));
  EXPECT_EQ(b->name(), "D" + nameB.substr(1));
  for (int x : {1, 2}) {
    // An empty cell is told by index -1. Its kind of 0 proves nothing alone, since 0 is also a
    // real kind, here that of the whole row.
    EXPECT_EQ(Idx(x, 1), -1);
    EXPECT_EQ(Kind(x, 1), 0);
  }
  EXPECT_EQ(round().CardAmount, 2);
  EXPECT_EQ(cube->selectedCount, 0);
  EXPECT_FALSE(cube->selectionMark0->activeSelf());
  EXPECT_FLOAT_EQ(cube->board.BusyTime, 0.1f);
  // This time is shorter than a frame, so the recount falls on the next step and not on the tap
  // itself.
  EXPECT_FLOAT_EQ(cube->board.StartCheckEnPairAmountTime, 0.01f);
  round().removablePairs = -7;  // so the recount shows
  Step();
  EXPECT_EQ(round().removablePairs, 1);
  // FinalFlag is 0 while the board is in play, 1 once it is cleared and 2 when it is lost.
  EXPECT_EQ(round().FinalFlag, 0);

  WaitNotBusy();
  TapPair({3, 1}, {4, 1});
  EXPECT_EQ(round().CardAmount, 0);
  EXPECT_EQ(round().FinalFlag, 1);
  EXPECT_EQ(round().removablePairs, 0);
  // With no tile left the timer is not started again.
  EXPECT_LE(cube->board.StartCheckEnPairAmountTime, 0.0f) << "the last pair needs no recount";
}

TEST_F(SelectTest, ARemovalThatLeavesNoPairLosesTheBoardAndKeepsItBusyForOneAndAHalfSeconds) {
  OpenReady("...-");  // three tiles: one is left without a partner
  TapPair({1, 1}, {2, 1});
  // The loss is found by the recount, so it shows one frame after the removal.
  Step();
  EXPECT_EQ(round().FinalFlag, 2);
  EXPECT_EQ(round().removablePairs, 0);
  EXPECT_EQ(cube->selectedCount, 0);
  EXPECT_FLOAT_EQ(cube->board.BusyTime, 1.5f) << "the losing frame does not count it down";
}

TEST_F(SelectTest, TheSelectedTileTappedAgainStaysSelectedWithoutASound) {
  OpenReady(kRowOfFour);
  const long from = rt.frameCount();
  ASSERT_TRUE(Tap(2, 1));
  // The second tap must neither pair the tile with itself nor drop the selection.
  ASSERT_TRUE(Tap(2, 1));
  Frames(2);
  EXPECT_EQ(cube->selectedCount, 1);
  EXPECT_EQ(cube->firstSelectedName, Tile(2, 1)->name());
  const auto heard = SoundsFrom(from);
  // Two taps, one sound: the repeated tap adds none.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].clip, "Audio/Dick");
  EXPECT_FLOAT_EQ(heard[0].volume, 0.4f);
  // The marker floats over the face.
  const core::Vec3 face = Tile(2, 1)->Find("Cards/Card")->position();
  const core::Vec3 marker = cube->selectionMark0->position();
  EXPECT_TRUE(cube->selectionMark0->activeSelf());
  EXPECT_NEAR(marker.y, face.y + 0.3f, 1e-4f);
  EXPECT_NEAR(marker.z, face.z + 0.1f, 1e-4f);
}

TEST_F(SelectTest, TapsWhileBusyOrOnARemovedTileAreDropped) {
  OpenReady(kRowOfFour);
  // The pointer is kept because the emptied cell can no longer give it; the object lives on while
  // its animation runs.
  rt::Object* removed = Tile(1, 1);
  TapPair({1, 1}, {2, 1});
  // Tap reports that the ray met a tile, not that the board took the tap. The refusal shows in
  // selectedCount.
  ASSERT_TRUE(Tap(3, 1));  // within 0.1 s of the removal
  EXPECT_EQ(cube->selectedCount, 0);
  WaitNotBusy();
  // Clears the lines of the first pair's taps, so a SeledObject line found below could only come
  // from the removed tile.
  log.Clear();
  ASSERT_TRUE(TapObject(removed));  // still sinking away, named "DJ:..."
  EXPECT_EQ(cube->selectedCount, 0);
  EXPECT_FALSE(log.ContainsPrefix("SeledObject "));
}

TEST_F(SelectTest, ASecondTapOnAnotherKindOrAnUnreachableTileMovesTheSelection) {
  OpenReady("...-...-...-");  // 3 x 3: the middle tile is walled in
  // Corner and middle share kind 5 and edge gets 6. The first case therefore fails on the kind
  // alone, the second on the missing path alone.
  const std::pair<int, int> corner{1, 1}, middle{2, 2}, edge{2, 1};
  boardState().Board.kinds[1][1] = 5;
  boardState().Board.kinds[2][2] = 5;
  boardState().Board.kinds[2][1] = 6;
  for (const auto& [first, second] : {std::pair{corner, edge}, std::pair{corner, middle}}) {
    // Without this reset the second case would begin with the edge tile still selected.
    cube->selectedCount = 0;
    ASSERT_TRUE(Tap(first.first, first.second));
    ASSERT_TRUE(Tap(second.first, second.second));
    EXPECT_EQ(cube->selectedCount, 1);
    EXPECT_EQ(cube->TouchLocX0, second.first);
    EXPECT_EQ(cube->TouchLocY0, second.second);
    // The name must move along with the cell, as the selection is kept in both.
    EXPECT_EQ(cube->firstSelectedName, Tile(second.first, second.second)->name());
    // Neither attempt removes a tile, so all nine remain.
    EXPECT_EQ(round().CardAmount, 9);
  }
}

TEST_F(SelectTest, CellsWithTwoDigitsAreReadFromTheName) {
  OpenReady("", 0, 1);  // Hard board: 9 columns, 10 rows
  // Two-digit and one-digit rows are mixed with both end columns, so reading one digit too few or
  // swapping the two numbers would show.
  for (const auto& [x, y] : {std::pair{9, 10}, std::pair{1, 10}, std::pair{9, 1}}) {
    cube->selectedCount = 0;
    ASSERT_TRUE(Tap(x, y)) << x << "," << y;
    EXPECT_EQ(cube->TouchLocX0, x);
    EXPECT_EQ(cube->TouchLocY0, y);
  }
}

// Both sorts of name are refused in the same silent way for the player; they differ only in
// whether a "tap ignored" line is logged.
struct BadName {
  const char* name;
  bool reported;  // rows above the board are a rule of the game, not an error
};

class BadNameTest : public BoardViewTest, public ::testing::WithParamInterface<BadName> {};

TEST_P(BadNameTest, ATileWhoseNameNamesNoCellIsIgnored) {
  OpenReady(kRowOfFour);
  // Only the name is changed. The tile keeps its place and still catches the ray, so the refusal
  // must come from reading the name.
  Tile(1, 1)->SetName(GetParam().name);
  const long from = rt.frameCount();
  ASSERT_TRUE(Tap(1, 1));
  Step();
  EXPECT_EQ(cube->selectedCount, 0);
  EXPECT_TRUE(SoundsFrom(from).empty());
  bool reported = false;
  for (const auto& line : log.lines()) reported |= line.find("tap ignored") != std::string::npos;
  EXPECT_EQ(reported, GetParam().reported);
}

// The last two fields are column and row. The cases cover a letter, missing and empty fields, a
// column beyond the row of four, and column or row 0. Row 2 of this one-row board is refused
// without a report.
INSTANTIATE_TEST_SUITE_P(Names, BadNameTest,
                         ::testing::Values(BadName{"MJ:1:x:1", true}, BadName{"MJ:1", true},
                                           BadName{"MJ:1:1:", true}, BadName{"MJ:1:7:1", true},
                                           BadName{"MJ:1:0:1", true}, BadName{"MJ:1:2:0", true},
                                           BadName{"MJ:1:1:2", false}));

TEST_F(SelectTest, AMessageWithoutAnObjectIsIgnored) {
  OpenReady(kRowOfFour);
  // The first message carries a number, the second a null object; neither may select anything.
  rt.Find("Scripts")->SendMessage("SeledObject", 3);
  rt.Find("Scripts")->SendMessage("SeledObject", static_cast<rt::Object*>(nullptr));
  EXPECT_EQ(cube->selectedCount, 0);
  EXPECT_TRUE(log.ContainsPrefix("SeledObject: the message carries no object"));
}

}  // namespace
