// Records and the sound setting in the store: read clamps, the Best line, writes on a clear and on leaving.
#include <cmath>
#include <limits>

#include "tests/play/play_fixture.h"

namespace flowtest {
namespace {

using PlayRecords = PlayFixture;

// What is read and what is shown have separate limits. 4.999 is kept in RecordTime but shown as
// dashes, while negative, NaN, infinite and absurd values read as 0. 999999 still counts and 2e6
// does not, so the cap lies between them.
TEST_F(PlayRecords, StoredBestReadsWithClampsAndShowsFromFiveSeconds) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // The fraction is dropped and minutes are not split into hours: 125.4 gives 02:05, and 3725 = 62
  // * 60 + 5 gives 62:05.
  const struct {
    bool stored;
    float value;
    const char* bestLine;
    float readAs;
  } cases[] = {
      {false, 0, "--:--", 0},     {true, 4.0f, "--:--", 4.0f},      {true, 4.999f, "--:--", 4.999f},
      {true, 5.0f, "00:05", 5.0f}, {true, 125.4f, "02:05", 125.4f}, {true, 3725.0f, "62:05", 3725.0f},
      // Whole days stay in the minutes.
      {true, 90061.0f, "1501:01", 90061.0f},
      {true, -3.0f, "--:--", 0},  {true, nan, "--:--", 0},          {true, inf, "--:--", 0},
      // An absurd best is no record: a float this big overflows any clock conversion.
      {true, 3e38f, "--:--", 0},  {true, 2e6f, "--:--", 0},         {true, 999999.0f, "16666:39", 999999.0f},
  };
  for (const auto& c : cases) {
    store = std::make_shared<rt::MemoryStore>();
    rt.SetStore(store);
    // Stored before Load, because the controller reads its record while the scene is set up. The
    // digits in the key are difficulty and level.
    if (c.stored) store->SetFloat("RecordTime1_3", c.value);
    Load(1, 3);
    EXPECT_FLOAT_EQ(play()->RecordTime, c.readAs) << c.value;
    EXPECT_EQ(Text("MenuPanel/Canvas/TextBest"), c.bestLine) << c.value;
  }
}

// The count stops at 2000: 1999 goes to 2000, 2000 stays, and a stored 5000 is pulled down to it.
// An absent count starts from 0.
TEST_F(PlayRecords, ClearRaisesTheCountWithinItsClamp) {
  const struct {
    bool stored;
    int value, after;
  } cases[] = {{false, 0, 1}, {true, 0, 1}, {true, 41, 42}, {true, 1999, 2000}, {true, 2000, 2000}, {true, 5000, 2000}};
  for (const auto& c : cases) {
    store = std::make_shared<rt::MemoryStore>();
    rt.SetStore(store);
    if (c.stored) store->SetInt("RecordCount0_0", c.value);
    Load();
    play()->WriteRecord(0, 0);
    EXPECT_EQ(store->GetInt("RecordCount0_0"), c.after) << c.value;
  }
}

// A run becomes the best if none is stored, if it is faster, or if the stored best is under 10 s.
// So 9.9 gives way to a slower 60, while 10.0 yields to 9.5 and 40 holds against 50.
TEST_F(PlayRecords, ClearWritesTheBestOnlyByTheRule) {
  const struct {
    bool stored;
    float best, run, after;
  } cases[] = {
      {false, 0, 42.0f, 42.0f}, {true, 9.9f, 60.0f, 60.0f}, {true, 10.0f, 10.0f, 10.0f},
      {true, 10.0f, 9.5f, 9.5f}, {true, 40.0f, 40.0f, 40.0f}, {true, 40.0f, 50.0f, 40.0f},
  };
  for (const auto& c : cases) {
    store = std::make_shared<rt::MemoryStore>();
    rt.SetStore(store);
    if (c.stored) store->SetFloat("RecordTime0_1", c.best);
    Load(0, 1);
    play()->CurrentRunTime = c.run;
    play()->WriteRecord(0, 1);
    EXPECT_FLOAT_EQ(store->GetFloat("RecordTime0_1"), c.after) << c.best << " / " << c.run;
    // The record in memory is only refreshed by reading it again.
    EXPECT_FLOAT_EQ(play()->RecordTime, c.stored ? c.best : 0) << c.best;
  }
}

// The two stored bests differ, so reading the wrong key shows up as 30 instead of 80. The falling
// game's keys end in the direction, and its write must leave the classic keys alone.
TEST_F(PlayRecords, FallingTileGamesKeepTheirOwnRecords) {
  store->SetFloat("RecordTime1_1", 30.0f);
  store->SetFloat("FallRecordTime1_1_left", 80.0f);
  rt.State<game::Choice>().FallingTiles = true;
  Load(1, 1);  // R-2 falls left
  EXPECT_EQ(play()->Gravity, board::Gravity::Left);
  EXPECT_FLOAT_EQ(play()->RecordTime, 80.0f) << "the classic best is not this game's";
  play()->CurrentRunTime = 50.0f;
  play()->WriteRecord(1, 1);
  EXPECT_FLOAT_EQ(store->GetFloat("FallRecordTime1_1_left"), 50.0f);
  EXPECT_EQ(store->GetInt("FallRecordCount1_1_left"), 1);
  EXPECT_FLOAT_EQ(store->GetFloat("RecordTime1_1"), 30.0f);
  EXPECT_FALSE(store->HasKey("RecordCount1_1"));

  // --gravity none plays the classic game whatever the switch says.
  rt.State<game::Choice>().GravityOverride = static_cast<int>(board::Gravity::None);
  Load(1, 1);
  EXPECT_FLOAT_EQ(play()->RecordTime, 30.0f);
}

// The third row is a plain slower clear, where neither note appears. With undo the count still
// rises, but a first run stores no best and a faster one, 30 against 40, leaves 40.
TEST_F(PlayRecords, AClearHelpedByUndoCountsButIsNoBestAndThePanelSaysWhich) {
  const struct {
    bool undo;
    bool stored;
    float best, run;
    float after;
    bool newRecord;
  } cases[] = {
      {false, false, 0, 42.0f, 42.0f, true},   {false, true, 40.0f, 30.0f, 30.0f, true},
      {false, true, 40.0f, 50.0f, 40.0f, false}, {true, false, 0, 42.0f, 0, false},
      {true, true, 40.0f, 30.0f, 40.0f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.undo ? "undo, " : "") + std::to_string(c.run));
    store = std::make_shared<rt::MemoryStore>();
    rt.SetStore(store);
    if (c.stored) store->SetFloat("RecordTime0_0", c.best);
    StartGame();
    rt.State<game::Round>().UndoUsed = c.undo;
    play()->CurrentRunTime = c.run;
    play()->WriteRecord(0, 0);
    play()->ShowFinalPanel();
    EXPECT_EQ(store->GetInt("RecordCount0_0"), 1);
    // The default of 0 stands for no best, as in the first undo row, where 42 is not stored.
    EXPECT_FLOAT_EQ(store->GetFloat("RecordTime0_0", 0), c.after);
    EXPECT_EQ(Active("FinalPanel/FinalPass/Canvas/NoteRecord"), c.newRecord);
    EXPECT_EQ(Active("FinalPanel/FinalPass/Canvas/NoteUndo"), c.undo);
  }
}

// Stored 1 means sound off and 0 on. Switching off and on again still writes 0, though the setting
// ends where it began; without a switch the key stays absent or keeps its odd 7.
TEST_F(PlayRecords, SoundSettingIsWrittenOnlyWhenSwitched) {
  const struct {
    int stored;  // -1: absent
    std::vector<bool> switches;
    const char* leaveBy;
    bool soundOnAtStart;
    int after;  // -1: absent
  } cases[] = {
      {-1, {}, "PbHome", true, -1},
      {1, {}, "PbHome", false, 1},
      {7, {}, "PbHome", true, 7},  // an odd value reads as on and stays
      {-1, {false}, "PbHome", true, 1},
      {1, {true}, "PbHome", false, 0},
      {-1, {false, true}, "PbHome", true, 0},
      {7, {false}, "quit", true, 1},
  };
  for (const auto& c : cases) {
    store = std::make_shared<rt::MemoryStore>();
    rt.SetStore(store);
    if (c.stored >= 0) store->SetInt("SelSound", c.stored);
    Load();
    EXPECT_EQ(rt.State<game::Choice>().SelSoundFlag, c.soundOnAtStart) << c.stored;
    EXPECT_EQ(Active("MenuPanel/Canvas/PbSoundOn"), c.soundOnAtStart);
    EXPECT_EQ(Active("MenuPanel/Canvas/PbSoundOff"), !c.soundOnAtStart);
    for (bool on : c.switches) {
      // PbSoundOn is the button shown while sound is on, so switching off means pressing it.
      Press(on ? "MenuPanel/Canvas/PbSoundOff" : "MenuPanel/Canvas/PbSoundOn");
      EXPECT_EQ(rt.State<game::Choice>().SelSoundFlag, on);
      EXPECT_EQ(Active("MenuPanel/Canvas/PbSoundOn"), on);
    }
    if (std::string(c.leaveBy) == "quit")
      play()->OnApplicationQuit();
    else
      Press("MenuPanel/Canvas/" + std::string(c.leaveBy));
    // Maps an absent key to -1, so that it cannot pass for a stored 0.
    EXPECT_EQ(store->HasKey("SelSound") ? store->GetInt("SelSound") : -1, c.after) << c.stored;
  }
}

}  // namespace
}  // namespace flowtest
