// The records of each board and the sound switch, kept in the runtime's store.
#include <cmath>

#include "screens/play/play_controller.h"
#include "game/state.h"
#include "engine/core/timetext.h"
#include "engine/runtime/runtime.h"

namespace play {

namespace {
constexpr int kCountReadCap = 1999;     // stored counts at or above 2000 read as this
constexpr int kCountRaiseLimit = 999998;
constexpr float kNoRecordBelow = 10.0f;  // a best under this is replaced by any clear
// Eleven days: a best above this was not played, it was edited or damaged.
constexpr float kAbsurdBest = 1.0e6f;

int StoredCount(const rt::KeyValueStore& store, const std::string& key) {
  const int count = store.GetInt(key, 0);
  return count >= 2000 ? kCountReadCap : count;
}

// A damaged value (not finite, negative or absurd) reads as none.
float StoredBest(const rt::KeyValueStore& store, const std::string& key) {
  const float best = store.GetFloat(key, 0.0f);
  return std::isfinite(best) && best >= 0 && best <= kAbsurdBest ? best : 0.0f;
}
}  // namespace

namespace {
std::string RecordKey(const char* what, int d, int l, board::Gravity g) {
  const std::string board = std::to_string(d) + "_" + std::to_string(l);
  if (g == board::Gravity::None) return what + board;
  return std::string("Fall") + what + board + "_" + board::GravityName(g);
}
}  // namespace

std::string RecordTimeKey(int d, int l, board::Gravity g) { return RecordKey("RecordTime", d, l, g); }
std::string RecordCountKey(int d, int l, board::Gravity g) { return RecordKey("RecordCount", d, l, g); }

bool ReplacesBest(float runTime, float best) { return runTime < best || best < kNoRecordBelow; }

void PlayController::ReadSetting() {
  runtime().State<game::Choice>().SelSoundFlag = runtime().store().GetInt("SelSound", 0) != 1;
}

void PlayController::WriteSetting() {
  if (!ChangeSettingFlag) return;
  runtime().store().SetInt("SelSound", runtime().State<game::Choice>().SelSoundFlag ? 0 : 1);
}

void PlayController::ReadRecord(int red, int rei) {
  const rt::KeyValueStore& store = runtime().store();
  RecordCount = StoredCount(store, RecordCountKey(red, rei, Gravity));
  RecordTime = StoredBest(store, RecordTimeKey(red, rei, Gravity));
  RecordTimeFormatted = core::TimeText(RecordTime);
}

void PlayController::WriteRecord(int red, int rei) {
  // Count and best come from the store inside the change, not from what this
  // scene read at set-up: another game on the same store may have cleared since.
  const std::string countKey = RecordCountKey(red, rei, Gravity), timeKey = RecordTimeKey(red, rei, Gravity);
  const float runTime = CurrentRunTime;
  // A game helped by undo is a clear, but not a best time.
  const bool mayBeBest = !runtime().State<game::Round>().UndoUsed;
  rt::KeyValueStore& store = runtime().store();
  newRecord_ = mayBeBest && ReplacesBest(runTime, StoredBest(store, timeKey));
  // By value: a change the file could not take is made again later.
  store.Update([countKey, timeKey, runTime, mayBeBest](rt::KeyValueStore& s) {
    int count = StoredCount(s, countKey);
    if (count <= kCountRaiseLimit) ++count;
    s.SetInt(countKey, count);
    if (mayBeBest && ReplacesBest(runTime, StoredBest(s, timeKey))) s.SetFloat(timeKey, runTime);
  });
  store.Checkpoint();
}

}  // namespace play
